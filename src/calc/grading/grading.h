#pragma once
#include <QString>
#include <vector>

#include "calc/common/verdict.h"

// Sieve analysis of an aggregate sample: passing masses and percentages, fineness
// modulus and the verdict against the grading limits of the sample's kind. Coarse
// aggregate and sand share this one computation; what differs between them is the
// data of their sieve series.
namespace kv::grading {

// One sieve of a series, in the order the sieves are stacked (coarsest first).
struct SieveRow {
    double size_mm = 0;          // the curve table's 체크기
    QString axis_label;          // under the on-screen curve
    QString axis_label_crushed;  // the same for a crushed kind ("부순" in AGG); empty: as axis_label
    // Its cumulative retained percentage enters the fineness modulus when the row is in use.
    bool fm_counted = false;
    // Not measured for the kind (not in use): taken as retaining the whole sample in the
    // fineness modulus, as every sieve below the sample's finest measured one does.
    bool fm_full_when_unused = false;
    // For a kind whose name begins with the number 25: when this row is not in use, the
    // cumulative retained percentage of that row (index) stands in for it in the fineness
    // modulus, and this row is left out of the printed chart. -1: none.
    int fm_stand_in = -1;
};

struct FmRange {
    double low = 0;
    double high = 0;
};

struct Series {
    std::vector<SieveRow> rows;  // the sieves; the pan follows them and has no row
    // Sand: every sieve is computed, judged and plotted whatever its limits. Coarse: a
    // sieve is in use only when its upper plus lower limit is above 0.
    bool every_row_in_use = false;
    // The first sieve (50 mm of the coarse series) is left off the on-screen curve.
    bool plot_first_row = true;
    // Vertical scale of the on-screen curve. Sand: from the passing of the first sieve to
    // that of the last. Coarse, whose sieves out of use hold 0: from the first passing
    // above 0 to the last later one above 0 and below it (or 0).
    bool scale_skips_zero = false;
    // Cumulative retained percentages added to the fineness modulus for the standard
    // sieves finer than the series' finest (0.6, 0.3 and 0.15 mm for coarse aggregate).
    double fm_fixed_addend = 0;
    FmRange fm_natural;  // range of the fineness modulus of a natural kind
    FmRange fm_crushed;  // of a crushed kind ("부순" in the document's AGG)

    int sieve_count() const { return int(rows.size()); }
    int mass_count() const { return int(rows.size()) + 1; }  // the pan included
};

// 50, 40, 25, 20, 13, 10, 5, 2.5, 1.25 mm and the pan (JR1-JR10, SA1-SA9 / HA1-HA9).
const Series& coarse_series();
// 10, 5, 2.5, 1.2, 0.6, 0.3, 0.15 mm and the pan (JR1-JR8, SA1-SA7 / HA1-HA7).
const Series& sand_series();

struct GradingInput {
    std::vector<double> retained;  // JR1 ... the pan last; missing entries read 0
    std::vector<double> upper;     // SA1 ... of the kind; missing (no kind row) read 0
    std::vector<double> lower;     // HA1 ...
    QString kind_name;             // NAME of the kind's JONG row; empty when there is none
    QString agg;                   // the document's AGG
};

struct SieveResult {
    double size_mm = 0;
    bool in_use = false;
    QString passing_mass_text;  // t_i: width 7, one decimal
    double passing_mass = 0;    // the value of that text; the next sieve starts from it
    double passing = 0;         // j_i: percentage, one decimal
    double retained_cum = 0;    // p_i: 100 - j_i
    double stored_passing = 0;  // the curve table's 통과율 and the sheet's passing cell: j_i in use, else 0
    double upper = 0;
    double lower = 0;
    bool within_limits = true;  // a sieve not in use is not judged
};

struct Grading {
    double total = 0;  // 시료량, the pan included
    // A sample was weighed (a total above 0): without one there is no passing, no fineness
    // modulus and no verdict to show.
    bool measured = false;
    // The kind names grading limits (a sieve with an upper or lower limit above 0): a kind
    // typed rather than chosen from the list names none, and the grading is not judged.
    bool has_limits = false;
    // What the grading came to: no reading, no reference (no limits), pass or fail.
    Judged state = Judged::NoReading;
    std::vector<SieveResult> rows;
    double fm_sum = 0;     // cumulative retained percentages of the counted sieves
    double fm_addend = 0;  // 조립율가산수: the sieves taken as fully retained
    QString fm_text;       // fm: width 4, two decimals; blanks while there is none
    double fm = 0;         // the value of fm_text, which is what is judged
    FmRange fm_range;
    bool fm_in_range = false;
    bool within_limits = false;  // every judged sieve inside its limits, and at least one judged
    bool passes = false;         // judged, fm_in_range && within_limits
    QString caption;             // jjong
};

Grading compute(const Series& series, const GradingInput& input);

// "부순" anywhere in the kind text marks a crushed aggregate.
bool is_crushed(const QString& agg);
// The value of the first two characters of the trimmed kind name (25 for "25mm").
double kind_size(const QString& kind_name);
// jjong: the kind's name followed by "굵은 골재" for a kind named by its size, else the
// spaced caption of sand.
QString kind_caption(const QString& kind_name);
// The label under the curve of a row, "15" in place of "13" for a crushed kind.
QString axis_label(const Series& series, int row, const QString& agg);

// Grading verdict of the grading-test documents ("합  격" / "불합격"); empty while the
// grading is not judged (no sample weighed, a kind without limits).
QString grading_verdict(const Grading& g);
// The note a screen shows for a grading that cannot be judged; empty otherwise.
QString grading_note(const Grading& g);
// Overall verdict of an acceptance report from its number of failed judgements
// ("합    격" / "불 합 격").
QString overall_verdict(int failures);

}  // namespace kv::grading
