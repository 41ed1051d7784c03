/*
 * Runs the mix design screen, where the user sets a mode and then picks a mix number: set_mode()
 * only records the mode, and choose() loads the number and acts on it. The rows live in the
 * shell's shared work areas, so the cursor moves and orders set here are seen by other code too.
 * Calculation waits for one more step, Enter in the start code box, which calls
 * MixEngine::gaesan(). Printing gathers the number's tables into sibang_values() and updates its
 * MDESIGN rows first. Edits to the formula and the W/C rule go to their tables at once.
 */
#include "screens/mix/mdesign.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "screens/mix/mix_copy_dialog.h"
#include "screens/mix/mixbrow.h"
#include "screens/mix/print_sibang.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_engine.h"
#include "shell/mixdesign/mix_progress_dialog.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

// Throws when the area is not open, so callers get a reference and need no null test of their own.
// The error names both the area number and the table expected there.
Cursor& area(int n)
{
    Cursor* c = shell().areas.area(n);
    if (!c)
        throw Error(
            QStringLiteral("작업 영역 %1에 %2이(가) 열려 있지 않습니다").arg(n).arg(mix_table_of_area(n)));
    return *c;
}

// The engine is built for each use from the shell's areas and globals and is not kept by the
// screen. choose() sets msx and enter_first_code() sets start before they call this.
MixEngine engine()
{
    Shell& s = shell();
    return MixEngine(s.areas, mix_globals(s.g, s.program_folder()));
}

// A mix number is one of the entries of amsx; anything else typed into the box is refused
// before it reaches the tables.
bool valid_number(const QString& n)
{
    const QString t = n.trimmed();
    bool ok = false;
    // The parsed value is looked up, not the typed text: " 07 " gives 7 and is sought as "7".
    // "abc" fails the conversion, and 0 and 21 fall outside the range.
    const int v = t.toInt(&ok);
    return ok && v >= 1 && v <= 20 && globals().amsx.contains(QString::number(v));
}

// The first row of the number in record order (appended with MSX when `make` and none).
bool first_row_of(Cursor& c, const QString& number, bool make)
{
    select_mix_number(c, number);
    // Clearing the order makes the first row the first in record order, whatever order the screen
    // had set. The cursor is left on that row with no order, so a caller that needs one must set
    // it again.
    c.set_order({});
    c.go_top();
    if (!c.eof()) return true;
    if (!make) return false;
    c.append_blank();
    // The new row must carry the number at once, or the next search for this number would not find
    // it and would append another.
    c.set(QStringLiteral("MSX"), Value(number));
    return true;
}

}  // namespace

MdesignScreen::MdesignScreen(QWidget* parent) : MixForm(QStringLiteral("MDESIGN"), parent)
{
    setWindowTitle(QStringLiteral("시방배합설계"));
    esc_closes = false;
    PubVar& g = globals();

    auto* top = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    combo_ = mix_number_combo(this, 3);
    combo_->setObjectName(QStringLiteral("Combo1"));
    auto* title = new QLabel(QStringLiteral("번 배합 시방배합 계산"), this);
    QFont tf = title->font();
    tf.setPointSize(tf.pointSize() + 6);
    tf.setBold(true);
    title->setFont(tf);
    head->addWidget(combo_);
    head->addWidget(title);
    head->addStretch();
    top->addLayout(head);

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    // The caption doubles as the key in buttons_, inner spaces included, so the lookups below and
    // button() must spell it exactly the same.
    for (const char* cap : {"계 산", "인 쇄", "조 회", "배합삭제", "배합복사", "배합이동", "종 료"}) {
        auto* b = new QPushButton(QString::fromUtf8(cap), this);
        b->setMinimumHeight(34);
        buttons->addWidget(b);
        buttons_.insert(QString::fromUtf8(cap), b);
    }
    connect(buttons_.value(QStringLiteral("계 산")), &QPushButton::clicked, this,
            [this] { set_mode(Calculate); });
    connect(buttons_.value(QStringLiteral("인 쇄")), &QPushButton::clicked, this,
            [this] { set_mode(Print); });
    connect(buttons_.value(QStringLiteral("조 회")), &QPushButton::clicked, this, [this] { set_mode(List); });
    connect(buttons_.value(QStringLiteral("배합삭제")), &QPushButton::clicked, this,
            [this] { set_mode(Delete); });
    // Copy and move open their dialog directly and leave the mode as it is; they do not wait for a
    // number to be chosen.
    connect(buttons_.value(QStringLiteral("배합복사")), &QPushButton::clicked, this,
            [this] { open_mix_copy_dialog(MixCopyDialog::Kind::Copy, this); });
    connect(buttons_.value(QStringLiteral("배합이동")), &QPushButton::clicked, this,
            [this] { open_mix_copy_dialog(MixCopyDialog::Kind::Move, this); });
    connect(buttons_.value(QStringLiteral("종 료")), &QPushButton::clicked, this, [this] { close(); });

    auto* middle = new QHBoxLayout;
    top->addLayout(middle);
    auto* orders = new QGroupBox(QStringLiteral("정렬 / 공식"), this);
    auto* og = new QGridLayout(orders);
    code_order_ = new QCheckBox(QStringLiteral("코드순"), orders);
    spec_order_ = new QCheckBox(QStringLiteral("규격순"), orders);
    building_ = new QCheckBox(QStringLiteral("건축공식"), orders);
    civil_ = new QCheckBox(QStringLiteral("토목공식"), orders);
    building_->setToolTip(QStringLiteral("건축공식을 사용 하려면 이곳을 선택 하십시요!!"));
    civil_->setToolTip(QStringLiteral("토목공식을 사용 하려면 이곳을 선택 하십시요!!"));
    og->addWidget(code_order_, 0, 0);
    og->addWidget(spec_order_, 0, 1);
    og->addWidget(building_, 1, 0);
    og->addWidget(civil_, 1, 1);
    middle->addWidget(orders);
    // Wraps a member function as a slot that runs under guarded() with the given name. Both values
    // are captured by copy, since the slot is called long after the constructor has returned.
    auto step = [this](const char* what, auto fn) {
        return
            [this, what, fn](bool ticked) { guarded(QString::fromUtf8(what), [&] { (this->*fn)(ticked); }); };
    };
    // Qt sends clicked for the user's clicks and not for setChecked(), so handlers and the show
    // functions can set the boxes without starting each other.
    connect(code_order_, &QCheckBox::clicked, this, step("코드순.Click", &MdesignScreen::click_code_order));
    connect(spec_order_, &QCheckBox::clicked, this, step("규격순.Click", &MdesignScreen::click_spec_order));
    connect(building_, &QCheckBox::clicked, this, step("건축공식.Click", &MdesignScreen::click_building));
    connect(civil_, &QCheckBox::clicked, this, step("토목공식.Click", &MdesignScreen::click_civil));

    auto* codes = new QGroupBox(QStringLiteral("코드"), this);
    auto* cg = new QGridLayout(codes);
    start_ = new MaskEdit(QStringLiteral("99999"), codes);
    start_->setObjectName(QStringLiteral("START"));
    start_->setToolTip(QStringLiteral("첫번째 코드 번호를 입력 하고 엔터를 치세요!!"));
    start_->setFixedWidth(70);
    cg->addWidget(new QLabel(QStringLiteral("첫번째 시작코드번호"), codes), 0, 0);
    cg->addWidget(start_, 0, 1);
    from_ = new MaskEdit(QStringLiteral("99999"), codes);
    to_ = new MaskEdit(QStringLiteral("99999"), codes);
    from_->setFixedWidth(70);
    to_->setFixedWidth(70);
    cg->addWidget(new QLabel(QStringLiteral("인쇄시작코드번호"), codes), 1, 0);
    cg->addWidget(from_, 1, 1);
    cg->addWidget(new QLabel(QStringLiteral("부터"), codes), 1, 2);
    cg->addWidget(to_, 1, 3);
    cg->addWidget(new QLabel(QStringLiteral("까지"), codes), 1, 4);
    middle->addWidget(codes);
    // In calculate mode this Enter is what starts the calculation; choosing the number only brings
    // the focus here.
    connect(start_, &QLineEdit::returnPressed, this,
            [this] { guarded(QStringLiteral("START.Valid"), [this] { enter_first_code(); }); });
    from_->set_on_leave([this] { leave_range(); });
    to_->set_on_leave([this] { leave_range(); });

    // The W/C, S/A and water rule of the number (its first WCSA row).
    auto* rules = new QGroupBox(QStringLiteral("W/C비에 따른 S/A, 단위수량 보정"), this);
    auto* rg = new QGridLayout(rules);
    // The field name serves three ends: object name, key in rules_ and WCSA field to read or
    // write. show_rules() and leave_rule() depend on the key being the field itself.
    auto rule = [&](int row, int col, const char* field, const char* mask) {
        auto* e = new MaskEdit(QString::fromLatin1(mask), rules);
        e->setObjectName(QString::fromLatin1(field));
        e->setFixedWidth(56);
        const QString f = QString::fromLatin1(field);
        e->set_on_leave([this, f] { leave_rule(f); });
        rg->addWidget(e, row, col);
        rules_.insert(f, e);
    };
    auto word = [&](int row, int col, const char* text) {
        rg->addWidget(new QLabel(QString::fromUtf8(text), rules), row, col);
    };
    // Each row reads across as one sentence with boxes in it: when W/C is above WC1, an S/A
    // increase of SA1 % goes with WA1 kg more water. The second row says the same for W/C below
    // WC2 and an S/A decrease.
    word(0, 0, "W/C비가");
    rule(0, 1, "WC1", "99.9");
    word(0, 2, "보다 클때 S/A");
    rule(0, 3, "SA1", "99.9");
    word(0, 4, "% 증가시 단위수량");
    rule(0, 5, "WA1", "99.9");
    word(0, 6, "Kg 증가");
    word(1, 0, "W/C비가");
    rule(1, 1, "WC2", "99.9");
    word(1, 2, "보다작을때S/A");
    rule(1, 3, "SA2", "99.9");
    word(1, 4, "% 감소시 단위수량");
    rule(1, 5, "WA2", "99.9");
    word(1, 6, "Kg 증가");
    word(2, 0, "슬럼프 1Cm 증가시 S/A");
    // The box skips to column 3 so that SLSA stands under SA1 and SA2, the other S/A percentages.
    rule(2, 3, "SLSA", "99.99");
    word(2, 4, "% 증가");
    top->addWidget(rules);
    top->addStretch();

    connect(combo_, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("Combo1.InteractiveChange"), [&] { choose(combo_->itemText(i)); });
    });
    connect(combo_->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { guarded(QStringLiteral("Combo1.Valid"), [&] { choose(combo_->currentText()); }); });

    // Opening.
    g.finame = QStringLiteral("MDESIGN");
    set_mode(Calculate);
    first_ = 0;
    const QString msx = g.msx.trimmed();
    // An msx that is not a valid number falls back to 1, so the screen opens on a number that the
    // list can hold. Opening does not pass through choose(), and therefore no mode action is run.
    const QString n = valid_number(msx) && text_value(msx) > 1 ? QString::number(int(text_value(msx)))
                                                               : QStringLiteral("1");
    combo_->setCurrentText(n);
    guarded(QStringLiteral("MDESIGN.Init"), [&] {
        engine().db_mix(n);
        // The order has to be set before show_codes(), which reads it through apply_order() to
        // find the first row.
        g.코드순 = 1;
        규격순 = 0;
        code_order_->setChecked(true);
        spec_order_->setChecked(false);
        show_formula();
        show_codes(true);
        show_rules();
    });
}

// Finds a check box by its visible caption, so changing a caption changes what callers must ask
// for. An unknown caption gives null.
QCheckBox* MdesignScreen::box(const QString& caption) const
{
    for (QCheckBox* b : {code_order_, spec_order_, building_, civil_})
        if (b->text() == caption) return b;
    return nullptr;
}

QPushButton* MdesignScreen::button(const QString& caption) const { return buttons_.value(caption); }

// This is the text as it stands in the editable combo, trimmed but not checked. Code that stores
// it or passes it to the engine tests it with valid_number() and converts it first, so that "07"
// is used as "7".
QString MdesignScreen::number() const { return combo_->currentText().trimmed(); }

// Nothing is calculated, printed or deleted here; the focus goes to the number combo because the
// next choice there triggers the action. The mode stays set afterwards, so a second number gets
// the same treatment. but_chk is 1 in calculate mode and 0 in the others.
void MdesignScreen::set_mode(int mode)
{
    mode_ = mode;
    globals().but_chk = Value(mode == Calculate ? 1 : 0);
    combo_->setFocus();
}

// Only GUN in the first DEWCIP row decides: 1 shows the building formula, and another value or no
// row at all shows the civil one. The row is not created just for display.
void MdesignScreen::show_formula()
{
    Cursor& d = area(mix_area::DEWCIP);
    const bool has = first_row_of(d, number(), false);
    const bool building = has && d.get(QStringLiteral("GUN")).to_number() == 1;
    building_->setChecked(building);
    civil_->setChecked(!building);
}

// A number without a WCSA row shows zeros. The row is made later by leave_rule(), when a box is
// left.
void MdesignScreen::show_rules()
{
    Cursor& w = area(mix_area::WCSA);
    const bool has = first_row_of(w, number(), false);
    for (auto it = rules_.begin(); it != rules_.end(); ++it)
        it.value()->set_number(has ? w.get(it.key()).to_number() : 0);
}

// The orders are defined before one is chosen by name, and the cursor ends on the first row of
// that order, which show_codes() reads next.
void MdesignScreen::apply_order()
{
    Cursor& m = area(mix_area::MDESIGN);
    define_mdesign_orders(m);
    m.set_order(globals().코드순 == 1 ? QStringLiteral("코드순") : QStringLiteral("규격순"));
    m.go_top();
}

void MdesignScreen::show_codes(bool range_too)
{
    Cursor& m = area(mix_area::MDESIGN);
    select_mix_number(m, number());
    apply_order();
    // The start code is that of the first row in the current order, so in specification order it
    // need not be the lowest code. With no rows it is 0.
    start_code_ = m.eof() ? 0 : int(m.get(QStringLiteral("CODE")).to_number());
    start_->setText(QString::number(start_code_));
    globals().start = start_code_;
    // Opening and a finished calculation ask for the range; a change of order does not, so a range
    // typed by hand survives it.
    if (range_too) {
        // The range boxes always show the first and the last code in code order.
        define_mdesign_orders(m);
        // Code order is borrowed only to find the two ends and then handed back. With codes 150,
        // 101 and 205 the boxes get 101 and 205, whatever order the list is shown in.
        const QString keep = m.order();
        m.set_order(QStringLiteral("코드순"));
        m.go_top();
        first_ = m.eof() ? 0 : int(m.get(QStringLiteral("CODE")).to_number());
        m.go_bottom();
        last_ = m.eof() ? 0 : int(m.get(QStringLiteral("CODE")).to_number());
        m.set_order(keep);
        m.go_top();
        from_->setText(QString::number(first_));
        to_->setText(QString::number(last_));
        // The range is also put into the shared print values, in the same way as leave_range()
        // does for a typed one.
        sibang_values().set(QStringLiteral("START_CODE"), first_);
        sibang_values().set(QStringLiteral("LAST_CODE"), last_);
    }
}

void MdesignScreen::choose(const QString& typed)
{
    if (!valid_number(typed)) {
        messages().warn(QStringLiteral("배합번호는 1 부터 20 까지 입니다: %1").arg(typed.trimmed()));
        return;
    }
    // From here on the number is in plain form, so the combo, the globals and the table searches
    // all use the same text: " 07" becomes "7". The globals are set before engine() is built from
    // them.
    const QString n = QString::number(typed.trimmed().toInt());
    PubVar& g = globals();
    combo_->setCurrentText(n);
    g.msx = n;
    g.mmsx = n;
    engine().db_mix(n);
    show_rules();
    show_codes(false);
    show_formula();
    // The number is loaded and shown in every mode; only what follows differs. Calculate merely
    // moves the focus to the start code and leaves the work to enter_first_code().
    switch (mode_) {
        case Calculate:
            start_->setFocus();
            break;
        case Print:
            시방배합인쇄();
            break;
        case List: {
            Cursor& m = area(mix_area::MDESIGN);
            select_mix_number(m, n);
            // MDESIGN is made the current work area, with this number selected, before the list
            // opens.
            shell().areas.select(mix_area::MDESIGN);
            mixbrow(this);
            break;
        }
        case Delete: {
            // A refusal returns before anything is deleted, with the number already loaded and
            // shown.
            if (!messages().ask(n + QStringLiteral("번 배합을 모두 삭제 합니까?"),
                                QStringLiteral("종료 확인")))
                return;
            Cursor& m = area(mix_area::MDESIGN);
            select_mix_number(m, n);
            m.go_top();
            // The condition accepts any row it is given, so the selection of number n just above
            // is the one thing that confines the deletion to this mix. It must stay directly
            // before the call.
            m.delete_where([](const Cursor&) { return true; });
            commit_or_keep(m);
            m.go_top();
            break;
        }
        default:
            break;
    }
}

// Enter in the start box does nothing outside calculate mode. The number is tested again because
// the combo can be edited after choose() accepted it.
void MdesignScreen::enter_first_code()
{
    if (mode_ != Calculate) return;
    if (!valid_number(number())) {
        messages().warn(QStringLiteral("배합번호는 1 부터 20 까지 입니다: %1").arg(number()));
        return;
    }
    start_code_ = int(start_->number());
    globals().start = start_code_;
    MixEngine e = engine();
    DialogMixProgress progress(this);
    e.gaesan(QString::number(number().toInt()), start_code_, &progress);
    // The calculation may have changed the rows, so the start code and the print range are read
    // again from the table.
    show_codes(true);
}

// Unticking the other box does not run its handler, so the order is set once per click. Unticking
// this one means the order is no longer by code.
void MdesignScreen::click_code_order(bool ticked)
{
    if (ticked) spec_order_->setChecked(false);
    set_list_order(ticked);
}

void MdesignScreen::click_spec_order(bool ticked)
{
    if (ticked) code_order_->setChecked(false);
    set_list_order(!ticked);
}

// The list in code order or in specification order; the two boxes exclude each other.
void MdesignScreen::set_list_order(bool by_code)
{
    // The global and the member always take opposite values, and apply_order() reads the global
    // alone. The list is then put in the new order and the start code follows its new first row.
    globals().코드순 = by_code ? 1 : 0;
    규격순 = by_code ? 0 : 1;
    show_codes(false);
}

// The two formula boxes are kept as opposites, and so are the two tables: ticking building writes
// GUN 1 and TOM 0, unticking it writes GUN 0 and TOM 1. Only the first row of the number is
// changed, and a table with no row for it is left without one.
void MdesignScreen::click_building(bool ticked)
{
    civil_->setChecked(!ticked);
    building_->setChecked(ticked);
    Cursor& d = area(mix_area::DEWCIP);
    if (first_row_of(d, number(), false)) {
        d.set(QStringLiteral("GUN"), Value(ticked ? 1 : 0));
        commit_or_keep(d);
    }
    Cursor& t = area(mix_area::TEWCIP);
    if (first_row_of(t, number(), false)) {
        t.set(QStringLiteral("TOM"), Value(ticked ? 0 : 1));
        commit_or_keep(t);
    }
}

// Ticking civil is the same as unticking building, so one function does the writing for both
// boxes.
void MdesignScreen::click_civil(bool ticked) { click_building(!ticked); }

// Saves the box just left and no other. The row is made if the number has none, even when the box
// was only passed through. With an invalid number in the combo nothing is written.
void MdesignScreen::leave_rule(const QString& field)
{
    if (!valid_number(number())) return;
    Cursor& w = area(mix_area::WCSA);
    first_row_of(w, QString::number(number().toInt()), true);
    w.set(field, Value(rules_.value(field)->number()));
    commit_or_keep(w);
}

// Both ends are read whichever box was left, so the members and the print values always match what
// is on the screen.
void MdesignScreen::leave_range()
{
    first_ = int(from_->number());
    last_ = int(to_->number());
    sibang_values().set(QStringLiteral("START_CODE"), first_);
    sibang_values().set(QStringLiteral("LAST_CODE"), last_);
}

void MdesignScreen::시방배합인쇄()
{
    Shell& s = shell();
    PubVar& g = s.g;
    ValueMap& v = sibang_values();
    const QString n = number();

    Cursor& mdata = area(mix_area::MDATA);
    const bool has_mdata = first_row_of(mdata, n, false);
    // A number without an MDATA row still sets both values, to a blank date and an empty text, so
    // that nothing from an earlier print remains in the shared map.
    v.set(QStringLiteral("SSDATE"), has_mdata ? mdata.get(QStringLiteral("SDATE")) : Value::blank_date());
    v.set(QStringLiteral("ssman"), has_mdata ? mdata.get(QStringLiteral("S_MAN")) : Value(QString()));

    // The print arrays: element i is the i-th row of the number (1..5) in record order.
    struct Arr {
        const char* name;
        const char* field;
    };
    // Loads fields of one table into print arrays of a fixed size. A number with no rows gets null
    // in each element; with some rows, the elements past the last one get 0. Two rows and size 5
    // give two field values followed by three zeros.
    auto fill = [&](int a, std::initializer_list<Arr> arrays, int size) {
        Cursor& c = area(a);
        select_mix_number(c, n);
        CursorPlace keep(c);
        c.set_order({});
        c.go_top();
        QList<int> rows;
        // The record numbers are noted once, at most five, so that each array can revisit the same
        // rows in the same sequence.
        for (int i = 0; i < 5 && !c.eof(); ++i, c.skip(1)) rows << c.recno();
        for (const Arr& x : arrays) {
            QList<QList<Value>> elems;
            for (int i = 0; i < size; ++i) {
                if (rows.isEmpty()) {
                    elems << QList<Value>{Value()};
                } else if (i < rows.size()) {
                    c.go_to(rows[i]);
                    elems << QList<Value>{c.get(QString::fromLatin1(x.field))};
                } else {
                    elems << QList<Value>{Value(0)};
                }
            }
            v.set_array(QString::fromUtf8(x.name), elems);
        }
        return rows;
    };
    // These arrays have 15 elements but rows stops at five, so elements 6 to 15 hold 0, or null if
    // the number has no rows.
    fill(mix_area::MIXDATA,
         {{"IIHGD", "IHGD"}, {"MMHGD", "MHGD"}, {"SSIZE", "SIZE"}, {"PPWC", "PWC"}, {"PPFM", "PFM"},
          {"PPSL", "PSL"},   {"SSSJ", "SSJ"},   {"SSS", "SS"},     {"MMFM", "MFM"}, {"AAIR1", "AIR1"},
          {"AAIR", "AIR"},   {"MMUL", "MUL"},   {"JJAN", "JAN"},   {"NNC1", "NC1"}, {"NNC", "NC"},
          {"SSC1", "SC1"},   {"SSC", "SC"},     {"KKC1", "KC1"},   {"KKC", "KC"},   {"PPSA", "PSA"},
          {"PPWA", "PWA"}},
         15);
    fill(mix_area::FLY, {{"FLY1", "FLYC2"}, {"FLY2", "FLYC3"}}, 5);
    fill(mix_area::DEWCIP, {{"GUNWCK", "CC"}, {"GUNWCBMO", "AA"}, {"GUNWCBJA", "BB"}}, 5);
    fill(mix_area::TEWCIP, {{"TOMWCBMO", "AA"}, {"TOMWCBJA", "BB"}}, 5);
    fill(mix_area::DESLW2, {{"SLUMP", "AA"}}, 5);
    fill(mix_area::DEAIRON, {{"AIR", "AA"}, {"VOL", "BB"}}, 5);
    fill(mix_area::TEAIRON, {{"ONDO", "AA"}}, 5);
    {
        // The printed G4 share is what the three others leave of 100.
        Cursor& c = area(mix_area::TESLW2);
        // The three shares must be loaded before the loop below, which reads them back from the
        // print values. Shares of 40, 30 and 20 leave 10 for G4, and a null G1PRO gives a null
        // G4PRO.
        fill(mix_area::TESLW2, {{"G1PRO", "AA"}, {"G2PRO", "BB"}, {"G3PRO", "CC"}}, 5);
        QList<QList<Value>> g4;
        for (int i = 1; i <= 5; ++i) {
            const std::optional<Value> a = v.get(QStringLiteral("G1PRO"), {i});
            if (!a || a->is_null()) {
                g4 << QList<Value>{Value()};
                continue;
            }
            g4 << QList<Value>{
                Value(100 - (a->to_number() + v.get(QStringLiteral("G2PRO"), {i})->to_number() +
                             v.get(QStringLiteral("G3PRO"), {i})->to_number()))};
        }
        Q_UNUSED(c);
        v.set_array(QStringLiteral("G4PRO"), g4);
    }
    {
        Cursor& d = area(mix_area::DEWCIP);
        v.set(QStringLiteral("GGUN"), first_row_of(d, n, false) ? d.get(QStringLiteral("GUN")) : Value(0));
        Cursor& t = area(mix_area::TEWCIP);
        v.set(QStringLiteral("TTOM"), first_row_of(t, n, false) ? t.get(QStringLiteral("TOM")) : Value(0));
        // The formula name follows GGUN alone, as the check boxes do on the screen: without a
        // DEWCIP row GGUN is 0 and the civil formula is named.
        v.set(QStringLiteral("WC_FORMULA"), v.get(QStringLiteral("GGUN"))->to_number() == 1
                                                ? QStringLiteral("건축공식")
                                                : QStringLiteral("토목공식"));
    }
    v.set(QStringLiteral("MSX_NO"), Value(n));

    // Every specified row: gravel slots into GOL1..GOL4, slump in mm, the type text.
    Cursor& m = area(mix_area::MDESIGN);
    select_mix_number(m, n);
    // The four chg globals and the table's structure settle which field feeds which slot: gf[0] is
    // copied to GOL1 and gf[3] to GOL4.
    const std::array<QString, 4> gf = gravel_fields(
        m.structure(),
        {int(g.chg1.to_number()), int(g.chg2.to_number()), int(g.chg3.to_number()), int(g.chg4.to_number())});
    // The loop writes to the rows it walks through. In record order, changing a field cannot move
    // the current row and make the walk skip or repeat one.
    m.set_order({});
    for (m.go_top(); !m.eof(); m.skip(1)) {
        for (int i = 0; i < 4; ++i) m.set(QStringLiteral("GOL%1").arg(i + 1), m.get(gf[i]));
        double sl = m.get(QStringLiteral("SLMP")).to_number();
        // A slump under 25 is taken as centimetres: 12 is stored as 120, and a stored 120 is left
        // alone at the next print.
        if (sl < 25) {
            sl *= 10;
            m.set(QStringLiteral("SLMP"), Value(sl));
        }
        // The text uses sl after the conversion, so a slump entered as 12 appears as 120, after
        // the aggregate size and the strength.
        const QString type = m.get(QStringLiteral("GMAX")).to_text().trimmed() + QLatin1Char('-') +
                             num_to_text(m.get(QStringLiteral("HCGD")).to_number(), 4, 1) + QLatin1Char('-') +
                             num_to_text(sl, 4, 0);
        m.set(QStringLiteral("TYPE"), Value(type));
    }
    // The walk cleared the order and ended past the last row, so the user's order and the first
    // row are restored before printing.
    apply_order();
    g.finame = QStringLiteral("MDESIGN");
    인쇄_시방(this);
}

}  // namespace kv
