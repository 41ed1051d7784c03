#include "framework/code_lookup.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

#include "base/numtext.h"
#include "framework/commits.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

QString next_code(const QStringList& codes)
{
    double highest = 0;
    for (const QString& c : codes) {
        // The value of a code is its leading digits.
        QString digits;
        for (QChar ch : c.trimmed()) {
            if (!ch.isDigit()) break;
            digits += ch;
        }
        const double v = digits.isEmpty() ? 0 : digits.toDouble();
        if (v > highest) highest = v;
    }
    const double next = highest + 1;
    if (next > 9999) return {};
    return QStringLiteral("%1").arg(qint64(next), 4, 10, QLatin1Char('0'));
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

}  // namespace

// --- CodeBox ---

CodeBox::CodeBox(LookupKind kind, QWidget* parent) : QComboBox(parent), def_(code_lookup_def(kind))
{
    setObjectName(def_.code_box);
    setToolTip(kTooltip);
    setEditable(true);
    lineEdit()->setReadOnly(true);
    lineEdit()->installEventFilter(this);
    setInsertPolicy(QComboBox::NoInsert);
    model_ = new QStandardItemModel(0, 2, this);
    setModel(model_);
    setModelColumn(0);
    if (def_.drop_rows > 0) setMaxVisibleItems(def_.drop_rows);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(4);
    QObject::connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) {
        guarded(QStringLiteral("CLICK ") + def_.code_box, [this] { choose(); });
    });
}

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
    if (name_ && (def_.gorae || def_.start_name_as_stored)) {
        const QString code = document_field(this, def_.code_field).to_text();
        name_->setText(table_name(code, !def_.start_name_as_stored));
    }
}

void CodeBox::refresh() { show_code(document_field(this, def_.code_field).to_text().trimmed()); }

void CodeBox::recompute_and_refresh()
{
    recompute_screen(this);
    refresh_screen(this);
}

void CodeBox::choose()
{
    const QString code = this->code();
    const QString name = table_name(code, true);
    show_code(code);
    if (name_) name_->setText(name);
    select_document(this);
    set_document_field(this, def_.name_field, Value(name));
    set_document_field(this, def_.code_field, Value(code));
    if (def_.gorae) commit_document_now(this);
    recompute_and_refresh();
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
    // The highest code is read and the new one stored under the table's lock, so two
    // stations never add the same code.
    if (!t->lock_table()) {
        messages().warn(
            QStringLiteral("다른 PC에서 %1 코드표를 쓰고 있습니다.\r잠시 후 다시 하십시오.").arg(def_.table));
        return;
    }
    struct Unlock {
        Cursor* c;
        ~Unlock() { c->unlock(); }
    } unlock{t};
    t->refresh();
    QStringList codes;
    for (t->go_top(); !t->eof(); t->skip()) codes << t->get(QStringLiteral("CODE")).to_text();
    const QString code = next_code(codes);
    if (code.isEmpty()) {
        messages().warn(
            QStringLiteral("%1 코드가 9999까지 모두 쓰여 새 코드를 만들 수 없습니다.").arg(def_.table));
        return;
    }
    t->append_blank();
    t->set(QStringLiteral("CODE"), Value(code));
    // Kept pending, the blank code could be taken by another station before it is stored.
    if (!t->commit_all()) {
        t->revert_all();
        messages().warn(
            QStringLiteral(
                "다른 PC에서 %1 코드표를 쓰고 있어 새 코드를 저장하지 못했습니다.\r잠시 후 다시 하십시오.")
                .arg(def_.table));
        return;
    }
    load_list(false);
    if (name_) name_->setFocus(Qt::OtherFocusReason);
}

void CodeBox::toggle_order()
{
    PubVar& g = globals();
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
    e->accept();
    if (key == Qt::Key_Insert) {
        guarded(QStringLiteral("KEYPRESS ") + def_.code_box, [this] { new_code(); });
        return;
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
    set_on_leave([this] { code_->rename(text()); });
}

// --- CodeLookup ---

CodeLookup::CodeLookup(LookupKind kind, QWidget* parent)
    : QFrame(parent), code_(new CodeBox(kind, this)), name_(new NameBox(code_, this))
{
    const CodeLookupDef& d = code_->def();
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(d.bordered ? 2 : 0, d.bordered ? 2 : 0, d.bordered ? 2 : 0, d.bordered ? 2 : 0);
    lay->setSpacing(4);
    if (!d.caption.isEmpty()) {
        label_ = new QLabel(d.caption, this);
        label_->setMinimumWidth(label_->fontMetrics().horizontalAdvance(d.caption) + 6);
        lay->addWidget(label_);
    }
    code_->setFixedWidth(code_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 34);
    lay->addWidget(code_);
    lay->addWidget(name_, 1);
    setFrameShape(d.bordered ? QFrame::Box : QFrame::NoFrame);
    code_->start();
}

}  // namespace kv
