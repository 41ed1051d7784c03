#pragma once
// The state a chart family's screens share while its document screen is open: the
// current document's period, limits, coefficients, kind and grouping, and what the last
// statistics step left. The document screen owns it; the statistics screen, the chart
// prints and the print dialog read and set it.
#include <QDate>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "calc/spc/spc.h"
#include "screens/chart/chart_tables.h"

namespace kv {

class Cursor;

struct ChartState {
    explicit ChartState(const ChartFamily& f) : family(&f), areas(std::make_shared<WorkAreas>()) {}
    const ChartFamily* family;

    // The family's work areas 7 to 16 (chart_area), its own: another screen's tables never
    // stand in them. They live as long as the document screen.
    std::shared_ptr<WorkAreas> areas;
    // The current chart document: the document screen's row of work area 1, taken back
    // from another screen first when that one holds the area.
    std::function<Cursor&()> header;
    // The cursor of one of the family's areas; throws kv::Error when it is not open.
    Cursor& area(int n) const;

    // The current document (화면계산표시).
    QString ddocuno;
    QDate START_DATE, END_DATE;
    QString GGY, PPJ, CCJ, MMAN, HHMAN, ttno, ggi;
    double UUL = 0, LLL = 0, EED = 0, 계수1 = 0, 계수2 = 0;
    // Kind and grouping: NUM 4 and NUM1 6 until a document says otherwise.
    int NUM = 4, NUM1 = 6, NUM2 = 0, KK1 = 0, gan = 0, J = 1;
    QString kind_caption, grouping_caption;

    // The last statistics step.
    int 구간수 = 0;
    spc::Statistics stats;
    spc::Histogram hist;
    spc::Capability cap;
    int his_gra = 0;  // what the chart print dialog prints: 0 chart pages, 1 histogram

    const spc::FamilyRules& rules() const { return family->rules(); }
};

// The stored readings that an edited chart value of `kind` and `grouping` goes back to;
// empty where the chart values are not readings (strength as a rate of its nominal).
QStringList edited_reading_fields(const spc::FamilyRules& r, int kind, int grouping);

// 작업선택: the kind NUM and grouping NUM1 into the current header (not committed) and
// their captions, "작업이 불가능!!!" where no chart can be made.
void 작업선택(ChartState& st, Cursor& header);

// 데이타정리: removes the data rows that belong to no document, derives the chart values
// of the rows of ddocuno, commits the data rows and fills the working copy with the
// document's rows in stored order, numbered 1 to n.
void 데이타정리(ChartState& st, Cursor& rows, Cursor& working);

// The working copy filled again from the stored rows of ddocuno (no derivation).
void reload_working(const ChartState& st, Cursor& rows, Cursor& working);

enum class ImportSource { RCHK, RCHK2, RCHK3 };
// Replaces the document's data rows by the inspection records of its period (the grouping's
// filter on the X–Rs imports of the product inspections); returns the rows taken.
int import_rows(ChartState& st, ImportSource source, Cursor& rows);

// Whether the working copy holds generated rows that were never stored (a series made by
// the generator and not transferred): it then is no copy of the document's rows.
bool holds_unstored_series(Cursor& working);

// The working copy written back into the data rows: the stored rows of ddocuno are
// replaced by the working rows (with their NO, XXAVE, RR and mark); chart values that are
// readings go to their readings too, so the next derivation keeps what was typed. Writes
// nothing and returns false when the working copy holds an unstored series: generated
// values reach the document only by the generator's transfer. Committed by the caller.
bool write_back(const ChartState& st, Cursor& working, Cursor& rows);
// One working row appended to the data rows as write_back writes it.
void write_row_back(const ChartState& st, const Cursor& working, Cursor& rows);

// Statistics step (히스토_데이타 with recount, 히스토_데이타1 without) over the working
// copy's real points; the class-count table gets one row per class. Messages for blank
// results and the rows left out are returned, joined.
QString statistics_step(ChartState& st, Cursor& header, Cursor& working, Cursor& classes, bool recount);

// Chart step's row recompute: NO 1..n, XXAVE = X, RR = the moving or subgroup range; a row
// without values gets a blank X and range.
void recompute_points(const ChartState& st, Cursor& working);
// The points of the working copy's rows as its X and values stand (statistics, prints).
std::vector<spc::ChartPoint> chart_points_of(const ChartState& st, Cursor& working);

// The histogram's data text into the histogram chart table.
QString histogram_data(const ChartState& st, Cursor& working);

}  // namespace kv
