/*
 * Puts together a data entry form for document rows: a search header and list on the left, a
 * column of bound fields on the right and an action bar below. The constructor prepares the
 * tables, builds the widgets and then starts the base form. A recompute derives both test dates
 * from CDATE and stores them with the row, so they cannot be kept independently of it. Printing
 * copies the rows of the current document number into a work cursor, and a button adds a further
 * row through the base form.
 */
#include "screens/specimen/gcre2.h"

#include <QLabel>

#include "calc/specimen/specimen.h"
#include "framework/action_bar.h"
#include "framework/code_lookup.h"
#include "framework/commits.h"
#include "framework/document_services.h"
#include "framework/field_edit.h"
#include "framework/lot_header.h"
#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "screens/fieldmix/form_header.h"
#include "screens/specimen/specimen_register.h"
#include "shell/error_handler.h"
#include "shell/print/document_rows.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {
// The base form, the caption and heading lookup, the print table and the screen registry all take
// this one key, so a change here has to fit each of them.
const QString kName = QStringLiteral("GCRE2");
}

// The order counts: area 1 is selected after the print table is opened and before build() and
// init(), so both start with that area current.
Gcre2Screen::Gcre2Screen(QWidget* parent) : BaseForm(kName, parent)
{
    load(2, 2);
    setWindowTitle(specimen_variant(kName).caption);
    set_window_kind(Window::Modeless);
    open_specimen_print_table(kName);
    shell().areas.select(1);
    build();
    init();
}

// Lays out by a running y: each row is placed at y, which then moves on by 32, 36 or 44. The rows
// start at 70, 102, 134 and so on to 410 for the button, so a new row needs its own step and
// shifts everything after it.
void Gcre2Screen::build()
{
    build_form_header(this, specimen_variant(kName).heading, QRect(4, 70, 330, 570), search, number, list);
    const int x = 344, lw = 150, h = 26;
    int y = 70;
    auto label = [this, x, lw, h](const QString& text, int at) {
        auto* l = new QLabel(text, this);
        l->setGeometry(x, at, lw, h);
        l->setFrameShape(QFrame::Panel);
        return l;
    };
    // The field name is plain Latin-1, while the object name may be Korean and has to be decoded
    // as UTF-8. Boxes start at 344 + 150 + 4 = 498, just right of the labels.
    auto box = [this, x, lw, h](const char* field, const char* name, int at, int w,
                                const QString& mask = {}) {
        auto* e = new FieldEdit(QString::fromLatin1(field), this, 1, mask);
        e->setObjectName(QString::fromUtf8(name));
        e->setGeometry(x + lw + 4, at, w, h);
        return e;
    };

    label(QStringLiteral(" 공시체번호(로트NO)"), y);
    공시체번호 = box("GONGNO", "공시체번호", y, 160);
    y += 32;
    auto* 로트 = new LotNumberField(this);
    로트->setObjectName(QStringLiteral("로트번호"));
    로트->setGeometry(x, y, 420, h);
    y += 32;
    label(QStringLiteral(" 제     작     일"), y);
    auto* 제작일칸 = new MadeDateField(this);
    제작일칸->setObjectName(QStringLiteral("제작일"));
    제작일칸->setGeometry(x + lw + 4, y, 160, h);
    y += 32;
    label(QStringLiteral(" 7 일    강    도"), y);
    day7 = box("DAY7", "day7", y, 160);
    y += 32;
    label(QStringLiteral(" 28 일   강    도"), y);
    day28 = box("DAY28", "day28", y, 160);
    y += 32;
    label(QStringLiteral(" 규       격"), y);
    auto* 배합명칸 = new MixLookup(this);
    배합명칸->setObjectName(QStringLiteral("배합명"));
    배합명칸->setGeometry(x + lw + 4, y, 520, h + 4);
    y += 36;
    label(QStringLiteral(" 공 시 체 수 량(개)"), y);
    공시체수량 = box("NUMBER", "공시체수량", y, 80, QStringLiteral("999"));
    y += 32;
    label(QStringLiteral(" 로 트  크 기 (㎥)"), y);
    로트크기 = box("LOT", "로트크기", y, 120);
    y += 32;
    auto* 현장명칸 = new SiteLookup(this);
    현장명칸->setObjectName(QStringLiteral("현장명"));
    현장명칸->setGeometry(x, y, 560, h + 4);
    y += 36;
    auto* 채취자칸 = new SamplerLookup(this);
    채취자칸->setObjectName(QStringLiteral("채취자"));
    채취자칸->setGeometry(x, y, 420, h + 4);
    y += 44;

    연속입력단추 = new QPushButton(QStringLiteral("연속입력"), this);
    연속입력단추->setObjectName(QStringLiteral("연속입력"));
    연속입력단추->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
    연속입력단추->setGeometry(x, y, 120, 32);
    connect(연속입력단추, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("연속입력.Click"), [this] { 연속입력(); }); });

    bar = new ActionBar(this);
    bar->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
}

// These names must stay the same as the fields that 화면계산표시 sets.
QStringList Gcre2Screen::computed_fields() const { return {QStringLiteral("DAY7"), QStringLiteral("DAY28")}; }

// With no current row it only refreshes the display and stores nothing. Otherwise both dates are
// set before store_and_show(), so the stored row already carries them.
void Gcre2Screen::화면계산표시()
{
    Cursor& c = doc();
    if (c.eof()) {
        show_current();
        return;
    }
    globals().현레코드위치 = c.recno();
    // A date typed into a test-date box is replaced here: the dates follow the making date.
    const specimen::TestDates d = specimen::test_dates(c.get(QStringLiteral("CDATE")).to_date());
    set_field(c, QStringLiteral("DAY7"), Value(d.day7));
    set_field(c, QStringLiteral("DAY28"), Value(d.day28));
    store_and_show();
}

// Walks the document's record numbers with the form's own cursor, then puts that cursor back. The
// document number comes from the globals, not from the current row; when no row matches, the
// emptied work cursor stays empty.
void Gcre2Screen::fill_print_rows(Cursor& work)
{
    Cursor& c = doc();
    const QString no = globals().ddocuno.to_text().trimmed();
    const int here = c.recno();
    work.zap();
    for (int r : document_rows(c, no)) {
        c.go_to(r);
        append_print_row(c, work);
    }
    c.go_to_or_last(here);
}

// Does nothing without a current row. The focus moves to the document list afterwards, if the form
// has one.
void Gcre2Screen::연속입력()
{
    if (doc().eof()) return;
    yun_input();
    if (DocumentList* l = document_list()) l->take_focus();
}

void register_gcre2_screen()
{
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new Gcre2Screen(parent); });
}

}  // namespace kv
