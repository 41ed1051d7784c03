#include "legacy/code_lookups.h"

#include <QCalendarWidget>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>

#include "base/error.h"
#include "base/numtext.h"
#include "framework/commits.h"
#include "framework/document_number.h"
#include "framework/lot_header.h"
#include "framework/search_box.h"
#include "framework/services.h"
#include "legacy/older_host.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv::older {

namespace {

const QString kKindTip =
    QStringLiteral("여기에서 더블클릭을 할때마다 코드순 또는 가나다순 으로 표시 됩니다.!!!");
const QString kKindNameTip =
    QStringLiteral("여기에서 새로 입력하고 엔터키를 치면 수정,INSER=신규입력,DEL=삭제 됩니다.!!!");
const QString kLotTip = QStringLiteral("여기를 클릭 하면 로트번호에 대한 자료가 표시 됩니다.!!!");
const QString kNumberTip = QStringLiteral("신규 입력은 입력단추를 눌려야만 가능 합니다!!.");
const QString kCalendarTip = QStringLiteral("여기를 클릭하면 달력이 표시 됩니다!!");

using N = CodeLookupDef::Naming;

// A lookup as the earlier copies build it: no recompute, Enter names the row, Delete
// removes it, a double-click only flips R_마우스.
CodeLookupDef older(const QString& caption, const QString& code_box, const QString& name_box,
                    const QString& code_field, const QString& name_field, const QString& table, int area)
{
    CodeLookupDef d;
    d.caption = caption;
    d.code_box = code_box;
    d.name_box = name_box;
    d.code_field = code_field;
    d.name_field = name_field;
    d.table = table;
    d.area = area;
    d.table_name_field = table == QLatin1String("GORAE") ? QStringLiteral("GONAME") : QStringLiteral("NAME");
    d.list = QStringLiteral("older_") + code_box;
    d.naming = N::Enter;
    d.recomputes = false;
    d.rename_commits_document = false;
    d.double_click_switches = false;
    d.delete_key = true;
    return d;
}

CodeLookupDef person(const QString& caption, const QString& cls, const QString& code_field,
                     const QString& name_field)
{
    return older(caption, cls + QStringLiteral("번호"), cls, code_field, name_field, QStringLiteral("MAN"),
                 3);
}

CodeLookupDef customer(const QString& caption)
{
    CodeLookupDef d = older(caption, QStringLiteral("납품처번호"), QStringLiteral("납품처"),
                            QStringLiteral("NAP_CODE"), QStringLiteral("NAP"), QStringLiteral("GORAE"), 2);
    d.naming = N::TableBound;
    d.start_shows_name = true;
    d.width_of_last = true;
    return d;
}

CodeLookupDef place()
{
    CodeLookupDef d =
        older(QStringLiteral("채취장소"), QStringLiteral("채취장소번호"), QStringLiteral("채취장소"),
              QStringLiteral("SA_CODE"), QStringLiteral("SANJI"), QStringLiteral("SANJI"), 5);
    d.naming = N::LeaveToRow;
    return d;
}

CodeLookupDef kind(const QString& caption)
{
    return older(caption, QStringLiteral("규격번호"), QStringLiteral("규격"), QStringLiteral("J_CODE"),
                 QStringLiteral("AGG"), QStringLiteral("JONG"), 4);
}

struct Entry {
    QString cls;
    CodeLookupDef def;
};

// The lookup family; both copies hold the same classes with the same code.
QList<Entry> lookup_family()
{
    QList<Entry> e;
    CodeLookupDef checker = person(QStringLiteral("확 인 자"), QStringLiteral("확인자"),
                                   QStringLiteral("H_CODE"), QStringLiteral("HMAN"));
    checker.double_click_switches = true;
    CodeLookupDef tester = person(QStringLiteral("시 험 자"), QStringLiteral("시험자"),
                                  QStringLiteral("M_CODE"), QStringLiteral("MAN"));
    tester.double_click_switches = true;
    e.append({QStringLiteral("확인자"), checker});
    e.append({QStringLiteral("시험자"), tester});
    e.append({QStringLiteral("채취자"), person(QStringLiteral("채 취 자"), QStringLiteral("채취자"),
                                               QStringLiteral("C_CODE"), QStringLiteral("CMAN"))});
    e.append({QStringLiteral("납품처"), customer(QStringLiteral("납 품 처"))});
    e.append({QStringLiteral("채취장소"), place()});
    CodeLookupDef k = kind(QString());
    k.naming = N::Keys;
    k.adds_codes = false;
    k.list_keys = false;
    k.delete_key = false;
    k.tooltip = kKindTip;
    k.name_tooltip = kKindNameTip;
    k.not_found_message = QStringLiteral("해당코드 번호가 없습니다!!!");
    e.append({QStringLiteral("규격"), k});
    // The site lookup: the customer lookup captioned for sites, its double-click switching
    // the order; the keys its tool tip names act as the customer lookup's do.
    CodeLookupDef site = customer(QStringLiteral("현 장 명"));
    site.double_click_switches = true;
    e.append({QStringLiteral("현장명"), site});
    return e;
}

const QList<Entry>& family()
{
    static const QList<Entry> f = lookup_family();
    return f;
}

// The lot header's lookups. The oldest copy's are the family's own, with the kind's name
// box bound to the kind's row; the middle copy's recompute and commit on a choice, name on
// leaving, number every table's new codes in four digits and delete no code.
QList<Entry> header_lookups(Copy copy)
{
    QList<Entry> h;
    CodeLookupDef nap = customer(QStringLiteral("납 품 처"));
    CodeLookupDef jong = kind(QStringLiteral("규    격"));
    jong.naming = N::TableBound;
    jong.start_shows_name = true;
    CodeLookupDef tester = person(QStringLiteral("시 험 자"), QStringLiteral("시험자"),
                                  QStringLiteral("M_CODE"), QStringLiteral("MAN"));
    CodeLookupDef sampler = person(QStringLiteral("채 취 자"), QStringLiteral("채취자"),
                                   QStringLiteral("C_CODE"), QStringLiteral("CMAN"));
    CodeLookupDef checker = person(QStringLiteral("확 인 자"), QStringLiteral("확인자"),
                                   QStringLiteral("H_CODE"), QStringLiteral("HMAN"));
    CodeLookupDef sanji = place();
    QList<CodeLookupDef*> all{&nap, &jong, &tester, &sampler, &checker, &sanji};
    if (copy == Copy::Middle) {
        for (CodeLookupDef* d : all) {
            d->recomputes = true;
            d->choose_commits = true;
            d->delete_key = false;
            d->width_of_last = false;
            if (d->naming == N::Enter) d->naming = N::LeaveToRow;
        }
        nap.choose_commits = false;
        nap.leave_writes_document = true;
        nap.name_order_first = true;
        nap.double_click_switches = true;
        nap.drop_rows = 20;
        jong.leave_writes_document = true;
    }
    for (CodeLookupDef* d : all) d->list = QStringLiteral("title_") + d->code_box;
    for (CodeLookupDef* d : all) h.append({d->code_box, *d});
    return h;
}

const CodeLookupDef& find_def(const QList<Entry>& list, const QString& name)
{
    for (const Entry& e : list)
        if (e.cls == name) return e.def;
    throw Error(QStringLiteral("없는 클래스입니다: %1").arg(name));
}

}  // namespace

QStringList older_lookup_classes(Copy copy)
{
    (void)copy;
    QStringList out;
    for (const Entry& e : family()) out << e.cls;
    return out;
}

const CodeLookupDef& older_lookup_def(Copy copy, const QString& cls)
{
    (void)copy;
    return find_def(family(), cls);
}

const CodeLookupDef& older_header_def(Copy copy, const QString& code_box)
{
    static const QList<Entry> middle = header_lookups(Copy::Middle);
    static const QList<Entry> oldest = header_lookups(Copy::Oldest);
    return find_def(copy == Copy::Middle ? middle : oldest, code_box);
}

ClassFactory code_family(Copy copy, const QString& cls)
{
    return [copy, cls](QWidget* parent) -> QWidget* {
        if (cls == QLatin1String("title")) return new OlderLotHeader(copy, parent);
        if (cls == QStringLiteral("로트번호")) return new OlderLotNumber(parent);
        if (cls == QStringLiteral("시험번호")) return new OlderTestNumber(parent);
        if (cls == QStringLiteral("시료번호")) return new OlderSampleNumber(parent);
        for (const PlainNameDef& d : plain_name_defs())
            if (d.cls == cls) return new PlainNameField(cls, parent);
        return new OlderCodeLookup(copy, cls, parent);
    };
}

OlderCodeLookup::OlderCodeLookup(Copy copy, const QString& cls, QWidget* parent)
    : CodeLookup(older_lookup_def(copy, cls), parent)
{
    setObjectName(cls);
}

const QList<PlainNameDef>& plain_name_defs()
{
    static const QList<PlainNameDef> d{
        {QStringLiteral("검사원"), QStringLiteral("검  사  원"), QStringLiteral("man"),
         QStringLiteral("XXXXXXXXXXXX")},
        {QStringLiteral("공정관리자"), QStringLiteral("공정관리자"), QStringLiteral("goman"), QString()},
    };
    return d;
}

PlainNameField::PlainNameField(const QString& cls, QWidget* parent) : QWidget(parent)
{
    const PlainNameDef* def = nullptr;
    for (const PlainNameDef& d : plain_name_defs())
        if (d.cls == cls) def = &d;
    if (!def) throw Error(QStringLiteral("없는 클래스입니다: %1").arg(cls));
    setObjectName(cls);
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    label_ = new QLabel(def->caption, this);
    box_ = new ValueBox(def->field, this, def->mask);
    box_->setObjectName(cls);
    lay->addWidget(label_);
    lay->addWidget(box_, 1);
}

const QList<HeaderDate>& middle_header_dates()
{
    static const QList<HeaderDate> d{
        {QStringLiteral("채취일자"), QStringLiteral("CDATE"), QStringLiteral("Command1"),
         QStringLiteral("d2")},
        {QStringLiteral("입고일자1"), QStringLiteral("NDATE"), QStringLiteral("Command2"),
         QStringLiteral("D3")},
        {QStringLiteral("입고일자2"), QStringLiteral("NDATE1"), QStringLiteral("Command3"),
         QStringLiteral("D4")},
        {QStringLiteral("시험일자"), QStringLiteral("TDATE"), QStringLiteral("Command4"),
         QStringLiteral("DAY1")},
    };
    return d;
}

// --- The lot header ---

namespace {

// A click on the number box of `from`: it shows the document's number, ready to be typed over.
void open_number_box(QWidget* from, QLineEdit* box)
{
    box->setText(document_field(from, QStringLiteral("DOCUNO")).to_text().trimmed());
    box->setEnabled(true);
    box->setFocus(Qt::OtherFocusReason);
    refresh_screen(from);
}

ValueBox* header_box(const QString& name, const QString& field, QWidget* parent)
{
    auto* b = new ValueBox(field, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

OlderLotHeader::OlderLotHeader(Copy copy, QWidget* parent) : QFrame(parent), copy_(copy)
{
    setObjectName(QStringLiteral("TITLE1"));
    setFrameShape(QFrame::NoFrame);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);

    // Column 1: the document and its dates.
    서류번호 = new QLineEdit(this);
    서류번호->setObjectName(QStringLiteral("서류번호"));
    서류번호->setToolTip(kNumberTip);
    서류번호->setMaxLength(10);
    서류번호->installEventFilter(this);
    g->addWidget(header_caption(QStringLiteral("서류번호"), this), 0, 0);
    g->addWidget(서류번호, 0, 1);
    const QList<std::pair<QString, QString>> dates{{QStringLiteral("시험일자"), QStringLiteral("TDATE")},
                                                   {QStringLiteral("입고일자1"), QStringLiteral("NDATE")},
                                                   {QStringLiteral("입고일자2"), QStringLiteral("NDATE1")},
                                                   {QStringLiteral("채취일자"), QStringLiteral("CDATE")}};
    const QStringList date_captions{QStringLiteral("시험일자"), QStringLiteral("입고일자"), QString(),
                                    QStringLiteral("채취일자")};
    for (int i = 0; i < dates.size(); ++i) {
        ValueBox* b = header_box(dates[i].first, dates[i].second, this);
        b->setFixedWidth(96);
        boxes_.append(b);
        g->addWidget(header_caption(date_captions[i], this), i + 1, 0);
        auto* row = new QHBoxLayout;
        row->setSpacing(2);
        row->addWidget(b);
        if (copy == Copy::Middle) {
            for (const HeaderDate& d : middle_header_dates()) {
                if (d.box != dates[i].first) continue;
                auto* button = new QToolButton(this);
                button->setObjectName(d.button);
                button->setToolTip(kCalendarTip);
                const QString picture =
                    QDir(resources_folder()).filePath(QStringLiteral("bmpico/image1.gif"));
                if (QFile::exists(picture)) button->setIcon(QIcon(picture));
                button->setFixedSize(20, 20);
                const QString box = d.box;
                connect(button, &QToolButton::clicked, this, [this, box] {
                    guarded(QStringLiteral("CLICK ") + box, [&] { calendar_button(box); });
                });
                auto* cal = new QCalendarWidget(this);
                cal->setObjectName(d.calendar);
                cal->setProperty("box", d.box);
                cal->hide();
                connect(cal, &QCalendarWidget::clicked, this, [this, box](const QDate& day) {
                    guarded(QStringLiteral("CLICK ") + box, [&] { calendar_day(box, day); });
                });
                // A double-click closes the calendar as its button does.
                connect(cal, &QCalendarWidget::activated, this, [this, box](const QDate&) {
                    guarded(QStringLiteral("DBLCLICK ") + box, [&] {
                        if (b_code) calendar_button(box);
                    });
                });
                calendars_.append(cal);
                row->addWidget(button);
            }
        }
        row->addStretch(1);
        g->addLayout(row, i + 1, 1);
    }

    // Column 2: lot, customer and kind.
    ValueBox* lot = header_box(QStringLiteral("로트번호"), QStringLiteral("TNO"), this);
    lot->setToolTip(kLotTip);
    lot->installEventFilter(this);
    boxes_.append(lot);
    g->addWidget(header_caption(QStringLiteral("로트번호"), this), 0, 2);
    g->addWidget(lot, 0, 3, 1, 2);
    ValueBox* size = header_box(QStringLiteral("로트크기"), QStringLiteral("LOT"), this);
    boxes_.append(size);
    g->addWidget(header_caption(QStringLiteral("로트크기"), this), 1, 2);
    g->addWidget(size, 1, 3, 1, 2);
    auto pair = [&](const QString& code_box, int row, int col) {
        const CodeLookupDef& d = older_header_def(copy, code_box);
        auto* code = new CodeBox(d, this);
        code->setFixedWidth(code->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 34);
        auto* name = new NameBox(code, this);
        name->setMinimumWidth(100);
        g->addWidget(header_caption(d.caption, this), row, col);
        g->addWidget(code, row, col + 1);
        g->addWidget(name, row, col + 2);
        codes_.append(code);
    };
    pair(QStringLiteral("납품처번호"), 2, 2);
    pair(QStringLiteral("규격번호"), 3, 2);
    // Column 3: the people and the place.
    pair(QStringLiteral("시험자번호"), 0, 5);
    pair(QStringLiteral("채취자번호"), 1, 5);
    pair(QStringLiteral("확인자번호"), 2, 5);
    pair(QStringLiteral("채취장소번호"), 3, 5);
    g->setColumnStretch(4, 1);
    g->setColumnStretch(7, 1);

    // Creation, in the copies' order: the customer, the people, the place, the document
    // number (the last document becomes current), the kind. No code table is purged: they
    // are shared with every other screen and station.
    for (const QString& n :
         {QStringLiteral("납품처번호"), QStringLiteral("시험자번호"), QStringLiteral("채취자번호"),
          QStringLiteral("확인자번호"), QStringLiteral("채취장소번호")})
        code_box(n)->start();
    if (Cursor* doc = select_document(this)) {
        const int last = doc->reccount();
        if (last > 0) {
            doc->go_to_or_last(last);
            if (doc->eof()) doc->go_top();
        }
        if (!doc->eof()) {
            globals().ddocuno = doc->get(QStringLiteral("DOCUNO"));
            서류번호->setText(doc->get(QStringLiteral("DOCUNO")).to_text().trimmed());
        }
    }
    code_box(QStringLiteral("규격번호"))->start();
    select_document(this);
    if (copy == Copy::Middle) lower();
}

CodeBox* OlderLotHeader::code_box(const QString& name) const
{
    for (CodeBox* c : codes_)
        if (c->objectName() == name) return c;
    return nullptr;
}

NameBox* OlderLotHeader::name_box(const QString& name) const
{
    for (CodeBox* c : codes_)
        if (c->name_box() && c->name_box()->objectName() == name) return c->name_box();
    return nullptr;
}

ValueBox* OlderLotHeader::box(const QString& name) const
{
    for (ValueBox* b : boxes_)
        if (b->objectName() == name) return b;
    return nullptr;
}

bool take_confirmed_lot(QWidget* from, const QString& list)
{
    open_dialog(from, list, [&list] { open_screen(list, Window::Modal); });
    Cursor* lot = has_shell() ? shell().areas.area(6) : nullptr;
    if (!lot || lot->eof()) return false;
    // The list has no choice of its own: closing it is a choice only when the user says so.
    if (!messages().ask(QStringLiteral("로트 %1의 자료를 가져오겠습니까?")
                            .arg(lot->get(QStringLiteral("TNO")).to_text().trimmed())))
        return false;
    bool copied = false;
    run_procedure(from, QStringLiteral("lot_input"), [&] { copied = lot_input(from); });
    if (!copied) return false;
    refresh_screen(from);
    return true;
}

bool OlderLotHeader::take_lot() { return take_confirmed_lot(this, kIncomingLotList); }

bool refuse_malformed_number(const QString& number)
{
    if (valid_document_number(number.trimmed())) return false;
    messages().warn(malformed_number_message());
    return true;
}

bool renumber_document(QWidget* from, const QString& number, bool store)
{
    Cursor* doc = select_document(from);
    if (!doc || doc->eof()) return false;
    if (refuse_malformed_number(number)) return false;
    const auto number_of = [](const Cursor& c) {
        return c.get(QStringLiteral("DOCUNO")).to_text().trimmed();
    };
    const QString old = number_of(*doc);
    const double want = text_value(number);
    const int at = doc->recno();
    doc->go_top();
    if (doc->locate([&](const Cursor& c) { return text_value(number_of(c)) == want; })) {
        doc->go_to(at);
        messages().warn(QStringLiteral("같은 서류 번호가 있습니다!"));
        return false;
    }
    const double was = text_value(old);
    for (doc->go_top(); !doc->eof(); doc->skip())
        if (text_value(number_of(*doc)) == was) doc->set(QStringLiteral("DOCUNO"), Value(number));
    if (store) commit_or_keep(*doc);
    doc->go_to(at);
    refresh_screen(from);
    return true;
}

OlderLotNumber::OlderLotNumber(QWidget* parent)
    : QWidget(parent), 로트번호(new ValueBox(QStringLiteral("tno"), this))
{
    setObjectName(QStringLiteral("로트번호"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    로트번호->setObjectName(QStringLiteral("로트번호"));
    로트번호->setToolTip(kLotTip);
    로트번호->installEventFilter(this);
    lay->addWidget(header_caption(QStringLiteral("로트번호"), this));
    lay->addWidget(로트번호, 1);
}

bool OlderLotNumber::take_lot()
{
    const bool incoming =
        has_shell() && globals().검사종류.type() == ValueType::Number && globals().검사종류.to_number() == 1;
    return take_confirmed_lot(this, incoming ? kIncomingLotList : kProductLotList);
}

bool OlderLotNumber::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == 로트번호 && e->type() == QEvent::MouseButtonPress)
        guarded(QStringLiteral("CLICK 로트번호"), [this] { take_lot(); });
    return QWidget::eventFilter(watched, e);
}

OlderTestNumber::OlderTestNumber(QWidget* parent) : QWidget(parent), 시험번호(new QLineEdit(this))
{
    setObjectName(QStringLiteral("시험번호"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(4);
    시험번호->setObjectName(QStringLiteral("시험번호"));
    시험번호->setMaxLength(10);
    시험번호->setToolTip(QStringLiteral(
        "신규 입력은 입력단추를 눌려야만 가능 합니다!!. 입력후 저장 버튼을 눌러야 저장 됩니다!!."));
    시험번호->installEventFilter(this);
    lay->addWidget(header_caption(QStringLiteral("시험번호"), this));
    lay->addWidget(시험번호, 1);
    // The start makes the last document the current one.
    if (Cursor* doc = has_shell() ? select_document(this) : nullptr) {
        doc->go_bottom();
        if (!doc->eof()) {
            globals().ddocuno = doc->get(QStringLiteral("DOCUNO"));
            시험번호->setText(doc->get(QStringLiteral("DOCUNO")).to_text().trimmed());
        }
    }
}

void OlderTestNumber::clicked() { open_number_box(this, 시험번호); }

void OlderTestNumber::left()
{
    const QString typed = 시험번호->text().trimmed();
    const QString current = document_field(this, QStringLiteral("DOCUNO")).to_text().trimmed();
    if (typed == current) return;
    // Every row of the document takes the number (one row alone would split it off into a
    // document of its own); the change waits for the screen's commit.
    if (!renumber_document(this, typed, false)) 시험번호->setText(current);
}

bool OlderTestNumber::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == 시험번호) {
        if (e->type() == QEvent::MouseButtonPress)
            guarded(QStringLiteral("CLICK 시험번호"), [this] { clicked(); });
        else if (e->type() == QEvent::FocusOut)
            guarded(QStringLiteral("VALID 시험번호"), [this] { left(); });
    }
    return QWidget::eventFilter(watched, e);
}

OlderSampleNumber::OlderSampleNumber(QWidget* parent)
    : QWidget(parent), 번호(new ValueBox(QStringLiteral("cno"), this))
{
    setObjectName(QStringLiteral("시료번호"));
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(2);
    번호->setObjectName(QStringLiteral("번호"));
    g->addWidget(header_caption(QStringLiteral("시료 번호"), this), 0, 0);
    g->addWidget(번호, 0, 1);
    for (int i = 0; i < 4; ++i) {
        auto* note = new QLineEdit(this);
        note->setInputMask(QStringLiteral("XXXXXXXXXX"));
        note->setObjectName(i == 0 ? QStringLiteral("시료번호") : QStringLiteral("시료번호%1").arg(i + 1));
        notes.append(note);
        g->addWidget(header_caption(QStringLiteral("시 료 번 호"), this), i + 1, 0);
        g->addWidget(note, i + 1, 1);
    }
}

void OlderLotHeader::number_clicked() { open_number_box(this, 서류번호); }

void OlderLotHeader::number_left()
{
    const QString typed = 서류번호->text().trimmed();
    globals().ddocuno = Value(typed);
    Cursor* doc = select_document(this);
    if (!doc) return;
    const auto number_of = [](const Cursor& c) {
        return c.get(QStringLiteral("DOCUNO")).to_text().trimmed();
    };
    if (copy_ == Copy::Middle) {
        // A number that is no document number renumbers nothing and moves nowhere.
        const QString current = document_field(this, QStringLiteral("DOCUNO")).to_text().trimmed();
        if (typed != current && refuse_malformed_number(typed)) {
            서류번호->setText(current);
            globals().ddocuno = Value(current);
            refresh_screen(this);
            return;
        }
        if (typed != current) renumber_document(this, typed);
    }
    // To the first document whose number begins with the text; none keeps the current one.
    const int at = doc->recno();
    doc->go_top();
    if (!doc->locate([&](const Cursor& c) { return number_of(c).startsWith(typed); })) doc->go_to(at);
    focus_list(this);
    refresh_screen(this);
}

QCalendarWidget* OlderLotHeader::calendar(const QString& box) const
{
    for (QCalendarWidget* c : calendars_)
        if (c->property("box").toString() == box) return c;
    return nullptr;
}

void OlderLotHeader::calendar_button(const QString& box)
{
    QCalendarWidget* cal = calendar(box);
    if (!cal) return;
    if (!b_code) {
        cal->setSelectedDate(fw_today());
        // Over the whole screen, not clipped by the header.
        QWidget* top = window();
        if (cal->parentWidget() != top) cal->setParent(top);
        if (ValueBox* b = this->box(box)) cal->move(b->mapTo(top, QPoint(0, b->height())));
        cal->show();
        cal->raise();
        raise();
        b_code = true;
        return;
    }
    // One flag serves the four calendars: the press closes this button's own.
    cal->hide();
    b_code = false;
    if (ValueBox* b = this->box(box)) b->setFocus(Qt::OtherFocusReason);
    lower();
}

void OlderLotHeader::calendar_day(const QString& box, const QDate& day)
{
    ValueBox* b = this->box(box);
    if (!b) return;
    select_document(this);
    set_document_field(this, b->field(), Value(day));
    b->refresh();
}

bool OlderLotHeader::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == 서류번호) {
        if (e->type() == QEvent::MouseButtonPress)
            guarded(QStringLiteral("CLICK 서류번호"), [this] { number_clicked(); });
        else if (e->type() == QEvent::FocusOut)
            guarded(QStringLiteral("LOSTFOCUS 서류번호"), [this] { number_left(); });
    } else if (watched == box(QStringLiteral("로트번호")) && e->type() == QEvent::MouseButtonPress) {
        guarded(QStringLiteral("CLICK 로트번호"), [this] { take_lot(); });
        return true;
    }
    return QFrame::eventFilter(watched, e);
}

}  // namespace kv::older
