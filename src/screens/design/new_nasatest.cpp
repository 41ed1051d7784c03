#include "screens/design/new_nasatest.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QTabWidget>

#include "base/numtext.h"
#include "framework/commits.h"
#include "framework/generated_mark.h"
#include "framework/screen_teardown.h"
#include "screens/design/new_nasatest_tables.h"
#include "screens/fresh/fresh_chart.h"
#include "shell/design/design_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

using design::Num;

namespace {

const QString kDocuno = QStringLiteral("docuno");

}  // namespace

NewNasatestScreen::NewNasatestScreen(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("new_nasatest"));
    setWindowTitle(QStringLiteral("콘크리트 배합설계"));
    setAttribute(Qt::WA_DeleteOnClose);
    random = [] { return QRandomGenerator::global()->generateDouble(); };
    open_tables();
    build_frame();
    // The newest document in entry order is shown first; showing it stores nothing.
    guarded(QStringLiteral("new_nasatest.Init"), [this] {
        design_basis().go_bottom();
        take_current();
        배합강도결정(false);
        회기분석(false);
    });
    store();
    refresh_all();
}

NewNasatestScreen::~NewNasatestScreen()
{
    // Deleted without being closed: the box being typed into is left and what is pending
    // stored, as closing does, while the tables are still open; then nothing of the screen
    // runs while its controls are destroyed.
    begin_teardown(this, Leaving::Handlers);
    if (!closed_) store_pending();
}

// ---- Tables ----

void NewNasatestScreen::open_tables()
{
    Shell& s = shell();
    db_ = open_nasatest_database(s);
    auto open = [&](const QString& t) {
        auto c = std::make_unique<Cursor>(db_, t, t);
        c->set_buffering(Buffering::Table);
        if (t != nasa::설계기준자료) {
            // Each child table shows the rows of the current document, in entry order.
            c->set_filter([this](const Cursor& r) { return r.get(kDocuno).to_text().trimmed() == docuno_; });
        }
        cursors_[t] = std::move(c);
    };
    open(nasa::설계기준자료);
    for (const QString& t : nasatest_child_tables()) open(t);
    chart_ = std::make_unique<Cursor>(s.open_free_table(kChartTablePath), QStringLiteral("GRAPHWC"),
                                      QStringLiteral("graphwc"));
    chart_->set_buffering(Buffering::Table);
}

Cursor& NewNasatestScreen::table(const QString& name)
{
    auto it = cursors_.find(name);
    if (it == cursors_.end()) throw Error(QStringLiteral("배합설계 표가 없습니다: ") + name);
    return *it->second;
}

Cursor& NewNasatestScreen::chart_table() { return *chart_; }

Cursor& NewNasatestScreen::design_basis() { return table(nasa::설계기준자료); }

QStringList NewNasatestScreen::design_tables() const { return nasatest_child_tables(); }

void NewNasatestScreen::take_current()
{
    Cursor& b = design_basis();
    docuno_ = b.eof() ? QString() : b.get(kDocuno).to_text().trimmed();
    globals().ddocuno = Value(docuno_);
    for (auto& [name, c] : cursors_)
        if (name != nasa::설계기준자료) c->go_top();
}

bool NewNasatestScreen::go_first(Cursor& c)
{
    c.go_top();
    return !c.eof() && !docuno_.isEmpty();
}

bool NewNasatestScreen::go_row(Cursor& c, int index)
{
    if (!go_first(c)) return false;
    for (int i = 0; i < index; ++i) {
        c.skip(1);
        if (c.eof()) return false;
    }
    return true;
}

Cursor& NewNasatestScreen::row_of(const QString& t, int index)
{
    Cursor& c = table(t);
    go_row(c, index);
    return c;
}

void NewNasatestScreen::store()
{
    for (auto& [name, c] : cursors_)
        if (c->has_changes()) commit_or_keep(*c);
    if (chart_ && chart_->has_changes()) commit_or_keep(*chart_);
}

void NewNasatestScreen::act(const QString& step, const std::function<void()>& fn, bool on_document)
{
    ++depth_;
    if (depth_ == 1) {
        notes_.clear();
        lookup_messages_.clear();
    }
    if (depth_ == 1 && on_document && document_gone()) {
        --depth_;
        const QString gone = docuno_;
        messages().warn(QStringLiteral("다른 컴퓨터에서 이 배합설계 서류를 삭제했습니다.\r서류번호: %1\r\r"
                                       "방금 입력하거나 바꾼 내용은 저장하지 않았습니다. 마지막 서류를 "
                                       "보여 드립니다.")
                            .arg(gone));
        show_document(QString());
        return;
    }
    {
        WidthReport widths;
        guarded(step, fn);
    }
    --depth_;
    if (depth_ > 0) return;
    tell_lookups();
    store();
    refresh_all();
}

bool NewNasatestScreen::document_gone()
{
    // A document this screen made and has not stored yet is no other PC's delete.
    if (docuno_.isEmpty() || design_basis().has_changes()) return false;
    Cursor probe(db_, nasa::설계기준자료, QStringLiteral("probe"));
    return !probe.locate_indexed(QStringLiteral("docuno = ?"), {Value(docuno_)}, [this](const Cursor& r) {
        return r.get(kDocuno).to_text().trimmed() == docuno_;
    });
}

void NewNasatestScreen::leave_bound(BoundEdit* b, const std::function<void()>& changed, bool always)
{
    Cursor* c = b->cursor_fn();
    if (!c) return;
    const BoundShown shown = bound_shown_.value(b);
    if (b->text() == shown.text) {
        // Nothing typed: the value another PC may have stored meanwhile stays.
        if (always && changed) changed();
        return;
    }
    QString field = b->field();  // as the table names it, for the question
    for (const Binding& x : std::as_const(bindings_))
        if (x.box == b) field = x.field;
    if (!c->has_changes()) {
        // The row as stored now: another PC may have changed it since the box showed it.
        if (c == &design_basis()) c->refresh();
        const Value theirs = c->get(field);
        if (!(theirs == shown.value) && !ask_keep_mine(docuno_, {field})) {
            b->refresh();
            bound_shown_[b] = {b->text(), theirs};
            if (changed) changed();
            return;
        }
    }
    const Value before = c->get(field);
    b->write();
    const bool did = !(c->get(field) == before);
    if ((did || always) && changed) changed();
}

bool NewNasatestScreen::grid_cell_writable(const QString& grid, const QString& t, int recno,
                                           const QString& field)
{
    Cursor& c = table(t);
    // A change of this PC's still pending is brought together with the other's by its commit.
    if (c.has_changes()) return true;
    const auto cells = grid_shown_.constFind(grid);
    if (cells == grid_shown_.constEnd() || !cells->contains({recno, field})) return true;
    const Value shown = cells->value({recno, field});
    const int at = c.eof() ? 0 : c.recno();
    c.go_to(recno);
    const Value theirs = c.committed(field);  // as stored now, by whichever PC
    if (at) c.go_to(at);
    if (theirs == shown) return true;
    const bool mine = ask_keep_mine(docuno_, {field});
    // The row as stored now, so that the commit asks nothing more: the user has answered.
    // Kept, the other PC's value is shown from now on.
    c.refresh();
    if (!mine) grid_shown_[grid][{recno, field}] = theirs;
    return mine;
}

void NewNasatestScreen::note_grid_shown(const QString& grid, CursorGrid* g)
{
    auto& shown = grid_shown_[grid];
    shown.clear();
    if (grid == QLatin1String("list")) return;  // the document list is not edited
    Cursor& c = table(grid_tables_.value(grid));
    const CursorGridModel* m = g->grid_model();
    for (int row = 0; row < m->rowCount(); ++row) {
        const int recno = m->recno_of(row);
        if (recno <= 0) continue;
        c.go_to(recno);
        for (const GridColumn& col : m->columns())
            if (col.editable && c.structure().position(col.field))
                shown.insert({recno, col.field}, c.get(col.field));
    }
}

void NewNasatestScreen::note(const QStringList& lines)
{
    for (const QString& l : lines)
        if (!notes_.contains(l)) notes_ << l;
}

void NewNasatestScreen::tell_lookups()
{
    if (lookup_messages_.isEmpty()) return;
    const QStringList lines = lookup_messages_;
    lookup_messages_.clear();
    messages().info(lines.join(QLatin1Char('\r')));
}

// ---- The button bar's host ----

void NewNasatestScreen::신규데이타입력(const QString& fi_name, const QString& DDOCUNO,
                                       const QString& OLD_DOCU)
{
    Cursor target(db_, fi_name, QStringLiteral("copy_to"));
    target.set_buffering(Buffering::Table);
    const QString number = DDOCUNO.trimmed(), source = OLD_DOCU.trimmed();
    auto of = [](const QString& n) {
        return [n](const Cursor& r) { return r.get(kDocuno).to_text().trimmed() == n; };
    };
    if (target.locate_indexed(QStringLiteral("docuno = ?"), {Value(number)}, of(number)))
        throw Error(QStringLiteral("'%1' 표에 서류번호 %2 의 자료가 이미 있어 복사하지 않습니다")
                        .arg(fi_name, number));
    // The source document's own rows, each once, in entry order.
    std::unique_ptr<Cursor> rows =
        Query::select(db_, QStringLiteral("SELECT * FROM \"%1\" WHERE docuno = ?").arg(fi_name),
                      {Value(source)}, QStringLiteral("copy_from"));
    const Structure& st = target.structure();
    for (rows->go_top(); !rows->eof(); rows->skip(1)) {
        target.append_blank();
        for (int p = 1; p <= st.count(); ++p) {
            const QString& f = st.field(p).name;
            if (f.compare(kDocuno, Qt::CaseInsensitive) == 0 || rows->structure().position(f) == 0) continue;
            target.set(p, rows->get(f));
        }
        target.set(kDocuno, number);
    }
    if (!target.commit_all())
        throw Error(QStringLiteral("다른 컴퓨터가 '%1' 표를 쓰고 있습니다").arg(fi_name));
}

void NewNasatestScreen::데이타삭제(const QString& fi_name, const QString& DDOCUNO)
{
    Cursor c(db_, fi_name, QStringLiteral("delete_from"));
    c.set_buffering(Buffering::Table);
    const QString number = DDOCUNO.trimmed();
    const auto pred = [number](const Cursor& r) { return r.get(kDocuno).to_text().trimmed() == number; };
    while (c.locate_indexed(QStringLiteral("docuno = ?"), {Value(number)}, pred)) c.delete_row();
    if (!c.commit_all()) throw Error(QStringLiteral("다른 컴퓨터가 '%1' 표를 쓰고 있습니다").arg(fi_name));
}

bool NewNasatestScreen::in_one_transaction(const std::function<void()>& work)
{
    // What the screen holds is stored first; a change another PC's lock keeps out would be
    // lost with a rollback, so nothing is made while one is pending.
    store();
    for (auto& [name, c] : cursors_) {
        if (!c->has_changes()) continue;
        messages().warn(QStringLiteral("'%1' 표에 아직 저장하지 못한 내용이 있어 지금은 할 수 없습니다.\r"
                                       "잠시 후 다시 하십시오.")
                            .arg(name));
        return false;
    }
    bool ok = false;
    try {
        DatabaseTransaction tx(*db_);
        work();
        for (auto& [name, c] : cursors_)
            if (c->has_changes() && !c->commit_all())
                throw Error(QStringLiteral("다른 컴퓨터가 '%1' 표를 쓰고 있습니다").arg(name));
        tx.commit();
        ok = true;
    } catch (const Error& e) {
        messages().warn(QStringLiteral("배합설계 서류를 저장하지 못했습니다. 자료는 바뀌지 않았습니다.\r") +
                        e.message());
    }
    for (auto& [name, c] : cursors_) {
        if (!ok) c->revert_all();
        c->refresh();
    }
    return ok;
}

void NewNasatestScreen::show_document(const QString& docuno)
{
    act(
        QStringLiteral("new_nasatest.show"),
        [&] {
            for (auto& [name, c] : cursors_) c->refresh();
            Cursor& b = design_basis();
            b.go_bottom();
            if (!docuno.isEmpty())
                b.locate([&](const Cursor& r) { return r.get(kDocuno).to_text().trimmed() == docuno; });
            if (b.eof()) b.go_bottom();
            take_current();
            배합강도결정(false);
            회기분석(false);
        },
        false);
    if (CursorGrid* list = grid(QStringLiteral("list"))) list->setFocus();
}

void NewNasatestScreen::close_screen() { close(); }

void NewNasatestScreen::closeEvent(QCloseEvent* e)
{
    // The box being left stores its value first; then every pending row, offered again
    // until stored while another PC holds a table.
    if (auto* b = qobject_cast<BoundEdit*>(focusWidget())) b->write();
    store_pending();
    closed_ = true;
    e->accept();
}

void NewNasatestScreen::store_pending()
{
    for (auto& [name, c] : cursors_)
        guarded(QStringLiteral("new_nasatest.Unload"),
                [&] { (void)commit_document(*c, CommitKind::Closing); });
    if (chart_)
        guarded(QStringLiteral("new_nasatest.Unload"),
                [&] { (void)commit_document(*chart_, CommitKind::Closing); });
}

// ---- Events ----

void NewNasatestScreen::page_clicked(int page)
{
    act(QStringLiteral("PageFrame1.Page%1.Click").arg(page), [&] {
        switch (page) {
            case 2:
                wc계산(false);
                break;
            case 3:
                보정량계산();
                break;
            case 4:
                s2계산();
                배치시험3_w_sa구하기();
                break;
            case 5:
                시방배합산출(false);
                break;
            case 6:
                wc계산(false);
                그래프표시();
                엑셀();
                s2계산();
                break;
            default:
                break;
        }
    });
}

void NewNasatestScreen::list_moved(int row)
{
    act(
        QStringLiteral("grid1.AfterRowColChange"),
        [&] {
            CursorGrid* list = grid(QStringLiteral("list"));
            const int recno = list ? list->grid_model()->recno_of(row) : 0;
            if (recno <= 0) return;
            Cursor& b = design_basis();
            if (b.recno() == recno && !b.eof()) return;
            b.go_to(recno);
            take_current();
            배합강도결정(false);
            회기분석(false);
        },
        false);
}

void NewNasatestScreen::draw_batch_air()
{
    act(QStringLiteral("공기량생성.Click"), [&] {
        if (!go_row(table(nasa::배치시험결과), 1)) {
            note({QStringLiteral("제2 시험배치가 없어 공기량을 생성하지 않았습니다")});
            return;
        }
        Cursor& b2 = table(nasa::배치시험결과);
        set_field(b2, QStringLiteral("gen_air"), design::draw_batch_air(random));
        mark_generated(b2, nasa::kMark);
        배치시험데이타입력();
    });
}

void NewNasatestScreen::draw_series()
{
    act(QStringLiteral("시방배합생성.Click"), [&] {
        if (typed_strengths_exist()) {
            messages().warn(
                QStringLiteral("입력한 강도가 있어 시방배합을 다시 생성하지 않습니다.\r"
                               "강도는 지금의 물시멘트비에서 시험한 값입니다."));
            return;
        }
        시방배합산출(true);
    });
}

void NewNasatestScreen::apply_to_batch1()
{
    act(QStringLiteral("제1시험배치적용.Click"), [&] { 보정량계산(true); });
}

void NewNasatestScreen::strength_check_clicked()
{
    act(QStringLiteral("강도생성.Click"), [&] {
        강도생성();
        그래프표시();
        엑셀();
        배치시험3_w_sa구하기();
    });
}

// ---- Boxes ----

Num NewNasatestScreen::box_num(MaskEdit* b) const
{
    if (!b) return Num();
    const QString t = b->text().trimmed();
    return t.isEmpty() ? Num() : Num(text_value(t));
}

void NewNasatestScreen::set_box(MaskEdit* b, Num v, int decimals)
{
    if (!b) return;
    const int d = decimals >= 0 ? decimals : std::max(0, mask_decimals(b->mask()));
    b->setText(v.ok() ? num_to_text(v.value(), 20, d).trimmed() : QString());
    shown_[b] = b->text();
}

BoundEdit* NewNasatestScreen::bound(const QString& t, const QString& field, int nth) const
{
    for (const Binding& b : bindings_)
        if (b.table == t && b.field.compare(field, Qt::CaseInsensitive) == 0 && nth-- == 0) return b.box;
    return nullptr;
}

bool NewNasatestScreen::typed_strengths_exist()
{
    Cursor& s = table(nasa::강도시험결과);
    for (bool ok = go_first(s); ok; s.skip(1), ok = !s.eof()) {
        const double mark = s.get(nasa::kMark).to_number();
        const bool any = !s.get(QStringLiteral("강도1")).is_null() ||
                         !s.get(QStringLiteral("강도2")).is_null() ||
                         !s.get(QStringLiteral("강도3")).is_null();
        bool nonzero = false;
        for (const char* f : {"강도1", "강도2", "강도3"})
            nonzero = nonzero || s.get(QString::fromUtf8(f)).to_number() != 0;
        // A measured row (no mark) with a strength, or a generated row the user typed into.
        if ((!generated::is_marked(mark) && any && nonzero) || mark > generated::kMade) return true;
    }
    return false;
}

void NewNasatestScreen::show_marks()
{
    auto any_marked = [&](const QString& t, const QString& mark) {
        Cursor& c = table(t);
        for (bool ok = go_first(c); ok; c.skip(1), ok = !c.eof())
            if (is_generated(c, mark)) return true;
        return false;
    };
    const bool p4 = any_marked(nasa::배치시험결과, nasa::kMark);
    const bool p5 = any_marked(nasa::시방배합산출결과, nasa::kMark);
    const bool p6 =
        any_marked(nasa::강도시험결과, nasa::kMark) || any_marked(nasa::강도시험결과, nasa::kMixMark);
    show_simulated(simulated_.value(4), p4);
    show_simulated(simulated_.value(5), p5);
    show_simulated(simulated_.value(6), p6);
}

void NewNasatestScreen::refresh_all()
{
    for (const Binding& b : bindings_) {
        // The design basis stands on the current document; the others on its first row.
        if (b.table != nasa::설계기준자료) go_first(table(b.table));
        b.box->refresh();
        const Cursor* c = b.box->cursor_fn();
        bound_shown_[b.box] = {b.box->text(), c ? c->get(b.box->field()) : Value()};
    }
    for (auto it = grids_.constBegin(); it != grids_.constEnd(); ++it) {
        CursorGrid* g = it.value();
        g->grid_model()->reset();
        note_grid_shown(it.key(), g);
        if (it.key() == QLatin1String("list")) {
            const int row = g->grid_model()->row_of(design_basis().recno());
            if (row >= 0) {
                const QSignalBlocker block(g->selectionModel());
                g->selectRow(row);
            }
        }
    }
    if (minus_a_) {
        Cursor& s = table(nasa::배합강도결정);
        const bool has = go_first(s);
        set_box(minus_a_, has ? Num(-text_value(s.get(QStringLiteral("토목a")).to_text())) : Num());
    }
    for (const auto& refresh : refreshers_) refresh();
    for (auto& [name, c] : cursors_)
        if (name != nasa::설계기준자료) c->go_top();
    show_marks();
    if (notes_label_) notes_label_->setText(notes_.join(QLatin1Char('\n')));
    if (chart_view_) chart_view_->show_chart(*chart_, QStringLiteral("GEN1"));
}

// ---- Registration ----

void register_new_nasatest_screen()
{
    declare_nasatest_tables(Schemas::instance());
    ScreenRegistry::add(QStringLiteral("new_nasatest"),
                        [](QWidget* parent) -> QWidget* { return new NewNasatestScreen(parent); });
}

}  // namespace kv
