#pragma once
// The sieve sheets, blended-grading panels and grading-rate panel of the two older copies
// of the class library. They are the current library's grading sheet (grading_sheet.h)
// described by data: each class of each copy is a SheetSpec whose differences from the
// current sheets (captions, bindings, which events call which method) are fields, so the
// current sheets stay as they are. Their events name the screen method or shared procedure
// they call and hand the name to the hosting screen's caller, which records and runs it.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "legacy/catalogue.h"
#include "screens/aggregate/grading_sheet.h"

namespace kv {

class Cursor;
class FieldEdit;
class ImpurityPanel;

namespace grading {
struct Series;
}

namespace older {

// Calls, for a class placed on a screen, the screen's method or the shared procedure of
// that name (골재그래프표시, GA_HAP, ga_grade25 ...), through the older copies' call helpers.
void call_by_name(QWidget* from, const QString& name);

// Which entries of a sheet call what.
struct SheetEvents {
    QString mass_method = QStringLiteral("골재그래프표시");  // leaving a retained mass
    bool mass_click_all = true;                              // a click into any retained mass
    QList<int> mass_click_rows;                              // ... else into these rows (from 1)
    bool mass_change_all = true;                             // each keystroke in any ...
    QList<int> mass_change_rows;
    QMap<int, QString> mass_change_method;  // rows whose keystrokes call another method
    QString passing_method;                 // a click into or leaving a passing box
    bool pan_passing_refreshes = false;     // the pan's passing box then refreshes too
    QStringList no_click;                   // property members a click runs nothing on
};

struct SheetSpec {
    QString cls;  // the class name (ipdo1, newgr25, hap ...)
    Copy copy = Copy::Oldest;
    QString host_member;  // the member the hosting screen places it under
    SheetVariant variant;
    SheetEvents events;
    const grading::Series* series = nullptr;
    bool coarse = false;   // sieves without limits show 0; the 13 mm caption follows AGG
    bool organic = false;  // the sand acceptance sheet's organic-impurity row
    QString tip_head;      // the column head that carries the click tip
};

// The sheet classes of a copy: ipdo1, ipdo2, newgr25, newgr5, hap, hap1.
const SheetSpec& sheet_spec(const QString& cls, Copy copy);
QStringList sheet_classes();

class OlderSheet : public GradingSheet {
public:
    OlderSheet(const SheetSpec& spec, QWidget* parent);
    const SheetSpec& spec() const { return spec_; }
    ImpurityPanel* 유기불순물1 = nullptr;
    QLabel* 유기판 = nullptr;

    // What the last refresh showed: a back-calculation works masses back only when the
    // user changed a passing or the sample mass since.
    std::vector<double> shown_passing;
    double shown_total = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void wire();
    void call(const QString& name) { call_by_name(this, name); }
    const SheetSpec& spec_;
};

// What a hosting screen's grading method does for a sheet: the sample mass, passing
// masses and percentages, retained percentages and fineness modulus from the stored
// retained masses of `doc`, against the kind's limits in `jong` (null: none); the document
// is committed. With no sample mass the computed boxes stay blank: nothing is divided by 0.
void refresh_sheet(OlderSheet& sheet, Cursor& doc, Cursor* jong);

// The back-calculation of retained masses from the sheet's sample mass and passing
// percentages. Nothing is worked back when neither changed since the last refresh (weighed
// masses keep their fractions), nor when a passing is above 100 or above the larger sieve
// in use, nor without a sample mass: the user is told why. The kind's limits only decide
// which sieves take part; the shared kinds table keeps them as typed. True when masses
// were written (the caller then refreshes).
bool back_calculate(OlderSheet& sheet, Cursor& doc, Cursor* jong);

// The grading-rate panel 입도율: surface water and cross-grading shares of two sands and
// four gravels. The member names put the two materials the other way round from their
// fields (the member G1S1 shows S1G1). Leaving any box recomputes the document.
struct RateBox {
    QString member, field;
};
class GradingRatePanel : public QWidget {
public:
    explicit GradingRatePanel(QWidget* parent);
    static const QList<RateBox>& boxes();
    FieldEdit* box(const QString& member) const;  // case-insensitive

private:
    QList<FieldEdit*> boxes_;
};
using 입도율 = GradingRatePanel;

// The kind row of the document's J_CODE in work area 4, or null.
Cursor* kind_of(Cursor& doc);

// Gives the catalogue's rows of these classes, in both copies, their factories.
void register_sieve_families();

}  // namespace older
}  // namespace kv
