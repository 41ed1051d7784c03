#include "framework/code_lookup.h"

#include <QApplication>
#include <QCompleter>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTreeView>
#include <QtMath>

#include "base/error.h"
#include "base/numtext.h"
#include "framework/commits.h"
#include "framework/fixed_places.h"
#include "framework/hman_input.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The value of a code is its leading digits.
double code_value(const QString& code)
{
    QString digits;
    for (QChar ch : code.trimmed()) {
        if (!ch.isDigit()) break;
        digits += ch;
    }
    return digits.isEmpty() ? 0 : digits.toDouble();
}

}  // namespace

QString next_code(const QStringList& codes)
{
    double highest = 0;
    for (const QString& c : codes) highest = std::max(highest, code_value(c));
    const double next = highest + 1;
    if (next > 9999) return {};
    return QStringLiteral("%1").arg(qint64(next), 4, 10, QLatin1Char('0'));
}

QString next_code_as_wide(const QStringList& codes, int max_width)
{
    double highest = 0;
    int width = 4;
    bool any = false;
    for (const QString& c : codes) {
        const double v = code_value(c);
        if (!any || v > highest) {
            highest = v;
            width = std::max(1, int(c.trimmed().size()));
            any = true;
        }
    }
    const QString next = QString::number(qint64(highest + 1));
    if (next.size() > max_width) return {};
    return next.rightJustified(std::max(width, int(next.size())), QLatin1Char('0'));
}

QString add_code_locked(Cursor& t, const std::function<QString(const QStringList& codes)>& next,
                        const QString& full_message, const QString& name_field, const QString& name)
{
    if (!t.lock_table())
        throw Error(
            QStringLiteral("다른 PC에서 %1 코드표를 쓰고 있습니다.\r잠시 후 다시 하십시오.").arg(t.table()));
    struct Unlock {
        Cursor& c;
        ~Unlock() { c.unlock(); }
    } unlock{t};
    // What the other stations stored before the lock counts: the buffer may be older.
    const int at = t.eof() ? 0 : t.recno();
    t.refresh();
    QStringList codes;
    for (t.go_top(); !t.eof(); t.skip()) codes << t.get(QStringLiteral("CODE")).to_text();
    const QString code = next(codes);
    if (code.isEmpty()) {
        if (at >= 1 && at <= t.reccount()) t.go_to(at);
        throw Error(full_message);
    }
    t.append_blank();
    t.set(QStringLiteral("CODE"), Value(code));
    if (!name_field.isEmpty()) t.set(name_field, Value(name));
    // Kept pending, the code could be taken by another station before it is stored; the
    // row goes alone, whatever else the table's buffer holds.
    if (!t.commit_row()) {
        t.delete_row();
        throw Error(
            QStringLiteral(
                "다른 PC에서 %1 코드표를 쓰고 있어 새 코드를 저장하지 못했습니다.\r잠시 후 다시 하십시오.")
                .arg(t.table()));
    }
    return code;
}

const CodeLookupDef& code_lookup_def(LookupKind kind)
{
    auto make = [](QString caption, QString code_box, QString name_box, QString code_field,
                   QString name_field, QString table, int area, QString name_in_table, QString list) {
        CodeLookupDef d;
        d.caption = std::move(caption);
        d.code_box = std::move(code_box);
        d.name_box = std::move(name_box);
        d.code_field = std::move(code_field);
        d.name_field = std::move(name_field);
        d.table = std::move(table);
        d.area = area;
        d.table_name_field = std::move(name_in_table);
        d.list = std::move(list);
        return d;
    };
    static const QHash<int, CodeLookupDef> defs = [&] {
        QHash<int, CodeLookupDef> h;
        auto gorae = [&](const QString& caption) {
            CodeLookupDef d =
                make(caption, "납품처번호", "납품처", "NAP_CODE", "NAP", "GORAE", 2, "GONAME", "tmpResult");
            d.drop_rows = 20;
            d.gorae = true;
            return d;
        };
        auto man = [&](const QString& caption, const QString& code_box, const QString& name_box,
                       const QString& code_field, const QString& name_field) {
            return make(caption, code_box, name_box, code_field, name_field, "MAN", 3, "NAME", "tmpResult1");
        };
        h[int(LookupKind::Supplier)] = gorae("납 품 처");
        CodeLookupDef s1 = gorae("납 품 처");
        s1.bordered = true;
        h[int(LookupKind::Supplier1)] = s1;
        CodeLookupDef site = gorae("현 장 명");
        site.name_order_first = true;
        h[int(LookupKind::Site)] = site;
        h[int(LookupKind::SiteOrg)] = gorae("현 장 명");
        h[int(LookupKind::Tester)] = man("시 험 자", "시험자번호", "시험자", "M_CODE", "MAN");
        h[int(LookupKind::Sampler)] = man("채 취 자", "채취자번호", "채취자", "C_CODE", "CMAN");
        h[int(LookupKind::Checker)] = man("확 인 자", "확인자번호", "확인자", "H_CODE", "HMAN");
        CodeLookupDef sup = man("공정관리자", "공정관리자번호", "공정관리자", "H_CODE", "HMAN");
        sup.rename_writes_code = true;
        h[int(LookupKind::Supervisor)] = sup;
        CodeLookupDef place = make("채취장소", "채취장소번호", "채취장소", "SA_CODE", "SANJI", "SANJI", 5,
                                   "NAME", "tmpResult2");
        place.rename_resets_boxes = true;
        h[int(LookupKind::Place)] = place;
        CodeLookupDef jong =
            make(QString(), "규격번호", "규격", "J_CODE", "AGG", "JONG", 4, "NAME", "tmpResult3");
        jong.start_name_as_stored = true;
        h[int(LookupKind::Kind)] = jong;
        h[int(LookupKind::Admixture)] =
            make("혼화제종류", "혼화번호", "혼화제", "HW_CODE", "BIGO", "HONHWA", 8, "NAME", "tmpResult4");
        // The certificates keep the admixture's name in AD; the first certificate adds no code.
        CodeLookupDef named =
            make("혼화제종류", "혼화번호", "혼화제", "HW_CODE", "AD", "HONHWA", 8, "NAME", "tmpResult4");
        h[int(LookupKind::AdmixtureName)] = named;
        named.adds_codes = false;
        h[int(LookupKind::AdmixtureName1)] = named;
        return h;
    }();
    return defs.find(int(kind)).value();
}

namespace {

const QString kTooltip =
    QStringLiteral("좌측더블클릭: 코드순 /가나다순 ,우측클릭/Ins=삽입,현장명공란/Del=삭제!!");

QString rtrim(QString t)
{
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

// The characters a code box is wide enough for.
constexpr int kMinimumCodeLength = 4;

// A completer over no list, never shown. A line box with a completer is given no other by
// the combo box; this one attaches to whichever code box has the focus.
QCompleter* idle_completer()
{
    static QPointer<QCompleter> shared;
    if (!shared) {
        shared = new QCompleter(qApp);
        shared->setCompletionMode(QCompleter::InlineCompletion);
    }
    return shared;
}

}  // namespace

// --- CodeBox ---

CodeBox::CodeBox(LookupKind kind, QWidget* parent) : CodeBox(code_lookup_def(kind), parent) {}

CodeBox::CodeBox(const CodeLookupDef& def, QWidget* parent) : QComboBox(parent), def_(def)
{
    setObjectName(def_.code_box);
    setToolTip(def_.tooltip.isEmpty() ? kTooltip : def_.tooltip);
    model_ = new QStandardItemModel(0, 2, this);
    setModel(model_);
    // A screen holds many of these boxes and seldom drops one down. setEditable, a change of
    // the size policy and setModelColumn would each build the drop-down list at once; the
    // line box handed over here leaves it to the first drop-down, and the size hint below
    // stands in for the size policy. The box takes no typing, so a completer of its own
    // would never complete anything: the line box shares one idle completer instead, which
    // keeps the combo box from making one for every box.
    auto* edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(idle_completer());
    setLineEdit(edit);
    // A list whose keys are the combo box's own takes a typed code too.
    edit->setReadOnly(def_.list_keys);
    edit->installEventFilter(this);
    setInsertPolicy(QComboBox::NoInsert);
    if (def_.drop_rows > 0) setMaxVisibleItems(def_.drop_rows);
    setMinimumContentsLength(kMinimumCodeLength);
    QObject::connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
        guarded(QStringLiteral("CLICK ") + def_.code_box, [this] { choose(); });
    });
}

QSize CodeBox::sizeHint() const
{
    // What the combo box gives under AdjustToMinimumContentsLengthWithIcon: room for four
    // characters and an icon, however long the names of the list are.
    const QFontMetrics& fm = fontMetrics();
    const QSize icon = iconSize();
    QSize sh(kMinimumCodeLength * fm.horizontalAdvance(QLatin1Char('X')) + icon.width() + 4,
             std::max(std::max(qCeil(QFontMetricsF(fm).height()), 14) + 2, icon.height() + 2));
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, sh, this);
}

QSize CodeBox::minimumSizeHint() const { return sizeHint(); }

void CodeBox::showPopup()
{
    // The list drops down with the code and the name side by side. A screen holds several
    // of these boxes and most are never dropped down: the view is made when first needed.
    if (!has_columns_view_) {
        has_columns_view_ = true;
        auto* view = new QTreeView(this);
        view->setHeaderHidden(true);
        view->setRootIsDecorated(false);
        view->setItemsExpandable(false);
        view->setAllColumnsShowFocus(true);
        view->setUniformRowHeights(true);
        setView(view);
        view->header()->setStretchLastSection(true);
        view->setMinimumWidth(260);
    }
    QComboBox::showPopup();
}

Cursor* CodeBox::table() const { return has_shell() ? shell().areas.area(def_.area) : nullptr; }

QString CodeBox::code() const { return currentText().trimmed(); }

void CodeBox::load_list(bool by_name)
{
    by_name_ = by_name;
    const QString keep = currentText();
    model_->removeRows(0, model_->rowCount());
    Cursor* t = table();
    if (!t) return;
    const QString sql =
        QStringLiteral("SELECT CODE, %1 FROM %2 ORDER BY %3")
            .arg(def_.table_name_field, def_.table, by_name ? def_.table_name_field : QStringLiteral("CODE"));
    std::unique_ptr<Cursor> rows = Query::select(t->database(), sql, {}, def_.list);
    for (rows->go_top(); !rows->eof(); rows->skip()) {
        auto* code = new QStandardItem(rows->get(1).to_text().trimmed());
        auto* name = new QStandardItem(rtrim(rows->get(2).to_text()));
        code->setEditable(false);
        name->setEditable(false);
        model_->appendRow({code, name});
    }
    // Reloading does not change the code the box shows.
    show_code(keep);
}

void CodeBox::show_code(const QString& code)
{
    // The list row of the code is made current too, so that the combo box itself never
    // takes the text for a new pick.
    const int row = findText(code, Qt::MatchExactly);
    setCurrentIndex(row);
    if (row < 0) setEditText(code);
}

QStringList CodeBox::list_codes() const
{
    QStringList out;
    for (int r = 0; r < model_->rowCount(); ++r) out << model_->item(r, 0)->text();
    return out;
}

QStringList CodeBox::list_names() const
{
    QStringList out;
    for (int r = 0; r < model_->rowCount(); ++r) out << model_->item(r, 1)->text();
    return out;
}

bool CodeBox::find_row(const QString& code) const
{
    Cursor* t = table();
    if (!t) return false;
    const QString want = code.trimmed();
    return t->locate(
        [&want](const Cursor& c) { return c.get(QStringLiteral("CODE")).to_text().trimmed() == want; });
}

QString CodeBox::table_name(const QString& code, bool trimmed) const
{
    if (!find_row(code)) return {};
    const QString n = table()->get(def_.table_name_field).to_text();
    return trimmed ? n.trimmed() : n;
}

void CodeBox::start()
{
    started_ = true;
    globals().R_마우스 = Value(1);
    load_list(def_.name_order_first);
    refresh();
    // A name shown at the start is only shown: the document keeps its own copy.
    if (name_ && (def_.gorae || def_.start_shows_name || def_.start_name_as_stored)) {
        const QString code = document_field(this, def_.code_field).to_text();
        name_->setText(table_name(code, !def_.start_name_as_stored));
    }
}

void CodeBox::refresh() { show_code(document_field(this, def_.code_field).to_text().trimmed()); }

int CodeBox::document_row() const
{
    Cursor* doc = document_cursor(const_cast<CodeBox*>(this));
    return doc && !doc->eof() ? doc->recno() : 0;
}

void CodeBox::take_own(const QString& code)
{
    own_code_ = code;
    own_document_ = document_row();
}

QString CodeBox::own_code() const
{
    // A row chosen or added on one document is no business of the next one: there the
    // lookup names the code that document carries.
    if (!own_code_.isEmpty() && own_document_ == document_row()) return own_code_;
    const QString shown = document_field(const_cast<CodeBox*>(this), def_.code_field).to_text().trimmed();
    return shown.isEmpty() ? code() : shown;
}

void CodeBox::recompute_and_refresh()
{
    recompute_screen(this);
    refresh_screen(this);
}

void CodeBox::choose()
{
    const QString code = this->code();
    const QString name = table_name(code, true);
    take_own(code);
    show_code(code);
    if (name_) name_->setText(name);
    select_document(this);
    set_document_field(this, def_.name_field, Value(name));
    set_document_field(this, def_.code_field, Value(code));
    if (def_.gorae || def_.choose_commits) commit_document_now(this);
    if (def_.recomputes)
        recompute_and_refresh();
    else
        refresh_screen(this);
    if (!def_.not_found_message.isEmpty() && !find_row(code)) {
        messages().warn(def_.not_found_message);
        setFocus(Qt::OtherFocusReason);
    }
}

void CodeBox::pick_row(int row)
{
    if (row < 0 || row >= model_->rowCount()) return;
    setCurrentIndex(row);
    choose();
}

void CodeBox::new_code()
{
    Cursor* t = table();
    if (!t) return;
    if (!def_.adds_codes) {
        if (name_) name_->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Structure& st = t->structure();
    const int code_pos = st.position(QStringLiteral("CODE"));
    const int field_width = code_pos ? st.field(code_pos).width : 4;
    const bool as_wide = def_.width_of_last;
    QString code;
    try {
        code = add_code_locked(
            *t,
            [as_wide, field_width](const QStringList& codes) {
                return as_wide ? next_code_as_wide(codes, field_width) : next_code(codes);
            },
            as_wide
                ? QStringLiteral("%1 코드가 %2자리를 넘어 새 코드를 만들 수 없습니다.")
                      .arg(def_.table)
                      .arg(field_width)
                : QStringLiteral("%1 코드가 9999까지 모두 쓰여 새 코드를 만들 수 없습니다.").arg(def_.table));
    } catch (const Error& e) {
        messages().warn(e.message());
        return;
    }
    // The earlier copies name the added row next; this copy names the code shown.
    if (def_.naming != CodeLookupDef::Naming::Leave) take_own(code);
    load_list(false);
    if (name_) name_->setFocus(Qt::OtherFocusReason);
}

void CodeBox::delete_code()
{
    Cursor* t = table();
    const QString code = own_code();
    if (!t || code.isEmpty() || !find_row(code)) return;
    // The code tables are shared by every station: only the lookup's own row goes, asked
    // first, and it is stored at once; the table is never compacted under the others.
    if (!messages().ask(QStringLiteral("%1 코드 %2 (%3)을(를) 지우겠습니까?")
                            .arg(def_.table, code, t->get(def_.table_name_field).to_text().trimmed())))
        return;
    // The deletion is stored alone: whatever else the table's buffer holds waits for its
    // own commit.
    t->delete_row();
    if (!t->commit_row()) {
        t->recall();
        messages().warn(
            QStringLiteral(
                "다른 PC에서 %1 코드표를 쓰고 있어 코드를 지우지 못했습니다.\r잠시 후 다시 하십시오.")
                .arg(def_.table));
        return;
    }
    own_code_.clear();
    load_list(by_name_);
    select_document(this);
}

void CodeBox::name_left()
{
    using N = CodeLookupDef::Naming;
    if (!name_) return;
    switch (def_.naming) {
        case N::Leave:
            // A name passed through unchanged renames nothing: it may be this document's
            // old copy of a name the table has since changed.
            if (name_->changed_on_leave()) rename(name_->text());
            return;
        case N::Enter:
        case N::Keys:
            // The box's binding has stored the document's copy; the row is named by Enter.
            if (def_.recomputes) recompute_and_refresh();
            return;
        case N::LeaveToRow:
        case N::TableBound: {
            if (!name_->changed_on_leave()) {
                select_document(this);
                return;
            }
            Cursor* t = table();
            const QString code = own_code();
            const bool found = t && !code.isEmpty() && find_row(code);
            if (found) {
                t->set(def_.table_name_field, Value(name_->text()));
                commit_or_keep(*t);
            }
            select_document(this);
            if (def_.naming == N::LeaveToRow && found) {
                set_document_field(this, def_.code_field, Value(code));
                set_document_field(this, def_.name_field, Value(name_->text()));
                show_code(code);
            } else if (def_.leave_writes_document) {
                set_document_field(this, def_.name_field, Value(name_->text()));
            }
            load_list(by_name_);
            if (def_.recomputes)
                recompute_and_refresh();
            else
                refresh_screen(this);
            return;
        }
    }
}

void CodeBox::name_key(int key)
{
    using N = CodeLookupDef::Naming;
    if (def_.naming == N::Enter && key == Qt::Key_Return) {
        Cursor* t = table();
        const QString code = own_code();
        if (t && !code.isEmpty() && find_row(code)) {
            t->set(def_.table_name_field, Value(name_->text()));
            commit_or_keep(*t);
            load_list(by_name_);
        }
        select_document(this);
        return;
    }
    if (def_.naming != N::Keys) return;
    if (key == Qt::Key_Delete) {
        // "0000" and "0001" stay, as the name-box handler keeps them: documents fall back to them.
        if (text_value(own_code()) > 1) delete_code();
        return;
    }
    const int code = key == Qt::Key_Return ? hman_key::Enter : key == Qt::Key_Insert ? hman_key::Insert : 0;
    if (code == 0) return;
    Cursor* t = table();
    if (!t) return;
    // The handler is given this lookup's own row and box, whatever else the screen holds.
    if (!own_code().isEmpty()) find_row(own_code());
    shell().areas.select(def_.area);
    try {
        hman_apply(*t, code, name_->text(), def_.table_name_field);
    } catch (const Error& e) {
        messages().warn(e.message());
        select_document(this);
        return;
    }
    {
        if (code == hman_key::Insert) take_own(t->get(QStringLiteral("CODE")).to_text().trimmed());
        commit_or_keep(*t);
        load_list(by_name_);
    }
    select_document(this);
}

void CodeBox::toggle_order()
{
    PubVar& g = globals();
    if (!def_.double_click_switches) {
        g.R_마우스 = Value(g.R_마우스.to_number() == 1 ? 0 : 1);
        return;
    }
    if (g.R_마우스.to_number() == 1) {
        load_list(false);
        g.R_마우스 = Value(0);
    } else {
        load_list(true);
        g.R_마우스 = Value(1);
    }
}

void CodeBox::rename(const QString& text)
{
    Cursor* t = table();
    const QString shown = code();
    const bool found = find_row(shown);
    QString row_code;
    if (found) {
        t->set(def_.table_name_field, Value(text));
        // Another station may have renamed the same code meanwhile: resolved, not dropped.
        commit_or_keep(*t);
        row_code = t->get(QStringLiteral("CODE")).to_text().trimmed();
    }
    load_list(false);
    select_document(this);
    if (def_.rename_writes_code) set_document_field(this, def_.code_field, Value(row_code));
    // A code that no row has shows an empty name; passing through the box without typing
    // keeps the document's own copy of the name instead of emptying it.
    const bool untouched_blank = !found && text.trimmed().isEmpty() && name_ && !name_->isModified();
    if (!untouched_blank) set_document_field(this, def_.name_field, Value(text));
    commit_document_now(this);
    if (def_.rename_resets_boxes && found && find_row(row_code)) {
        show_code(row_code);
        if (name_) name_->setText(rtrim(t->get(def_.table_name_field).to_text()));
    }
    recompute_and_refresh();
}

void CodeBox::keyPressEvent(QKeyEvent* e)
{
    const int key = e->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        QComboBox::keyPressEvent(e);
        return;
    }
    if (!def_.list_keys) {
        // The arrows move through the list (each move a choice) and a code may be typed:
        // leaving the box then chooses it, or says that no row has it.
        QComboBox::keyPressEvent(e);
        return;
    }
    e->accept();
    if (key == Qt::Key_Insert) {
        guarded(QStringLiteral("KEYPRESS ") + def_.code_box, [this] { new_code(); });
        if (def_.naming == CodeLookupDef::Naming::Leave) return;
    } else if (key == Qt::Key_Delete && def_.delete_key) {
        guarded(QStringLiteral("KEYPRESS ") + def_.code_box, [this] { delete_code(); });
    }
    // The box takes no typing: codes are picked from the list.
    if (name_) name_->setFocus(Qt::TabFocusReason);
}

void CodeBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    guarded(QStringLiteral("VALID ") + def_.code_box, [this] { choose(); });
}

bool CodeBox::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == name_ && e->type() == QEvent::KeyPress && def_.naming != CodeLookupDef::Naming::Leave) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int k = key == Qt::Key_Enter ? int(Qt::Key_Return) : key;
        if (k == Qt::Key_Return || k == Qt::Key_Insert || k == Qt::Key_Delete)
            guarded(QStringLiteral("KEYPRESS ") + def_.name_box, [this, k] { name_key(k); });
        // Enter still moves on, and the other keys still type.
        return false;
    }
    if (watched == lineEdit()) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            guarded(QStringLiteral("DBLCLICK ") + def_.code_box, [this] { toggle_order(); });
            return true;
        }
        if (e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            guarded(QStringLiteral("RIGHTCLICK ") + def_.code_box, [this] { new_code(); });
            return true;
        }
        if (e->type() == QEvent::ContextMenu) return true;
    }
    return QComboBox::eventFilter(watched, e);
}

// --- NameBox ---

NameBox::NameBox(CodeBox* code, QWidget* parent) : ValueBox(code->def().name_field, parent), code_(code)
{
    setObjectName(code->def().name_box);
    code->set_name_box(this);
    const CodeLookupDef& d = code->def();
    if (d.naming == CodeLookupDef::Naming::TableBound) set_writes(false);
    if (!d.name_tooltip.isEmpty()) setToolTip(d.name_tooltip);
    if (d.naming != CodeLookupDef::Naming::Leave) installEventFilter(code);
    set_on_leave([this] { code_->name_left(); });
}

// --- CodeLookup ---

CodeLookup::CodeLookup(LookupKind kind, QWidget* parent) : CodeLookup(code_lookup_def(kind), parent) {}

CodeLookup::CodeLookup(const CodeLookupDef& def, QWidget* parent)
    : QFrame(parent), code_(new CodeBox(def, this)), name_(new NameBox(code_, this))
{
    const CodeLookupDef& d = code_->def();
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(d.bordered ? 2 : 0, d.bordered ? 2 : 0, d.bordered ? 2 : 0, d.bordered ? 2 : 0);
    lay->setSpacing(4);
    if (!d.caption.isEmpty()) {
        label_ = new QLabel(d.caption, this);
        label_->setMinimumWidth(drawn_metrics(label_).horizontalAdvance(d.caption) + 6);
        lay->addWidget(label_);
    }
    code_->setFixedWidth(drawn_metrics(code_).horizontalAdvance(QStringLiteral("00000")) + 34);
    lay->addWidget(code_);
    lay->addWidget(name_, 1);
    setFrameShape(d.bordered ? QFrame::Box : QFrame::NoFrame);
    code_->start();
}

}  // namespace kv
