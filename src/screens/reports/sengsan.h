#pragma once
// SENGSAN: the plant's production daily report and the material stock ledger that follows
// from it. A document is one production day, one row per mix produced; each row's issues
// are its field mix times its volume, and the day's opening stock, receipts, issues and
// closing stock, the sums to date and the production per running hour and power per m³
// of the day, the month and the year are worked out for the printed report. The same
// screen builds the monthly summary and prints both reports.
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <functional>
#include <optional>

#include "base/value.h"
#include "calc/production/ledger.h"
#include "framework/base_form.h"
#include "table/table.h"

namespace kv {

class ActionBar;
class RecordList;
class SearchBox;
class NumberBox;
class MixLookup;
class SurfaceWaterPanel;
class GradingRatioPanel;
class ValueBox;
struct PrintRequest;

// The 16 materials of the ledger: G1-G4, S1-S3, C1-C3, A1-A6; the first 14 are shown.
namespace ledger {
constexpr int count = production::kMaterials;
constexpr int shown = 14;
constexpr int aggregates = production::kAggregates;  // counted in m³ of bulk volume; the rest in kg
// The row fields of material m (0-based).
QString receipt(int m);
QString opening(int m);
QString issue(int m);
QString closing(int m);
QString unit_mass(int m);  // empty for binders and admixtures
// The screen's caption of material m ("G1" ... "A6") and the suffix of its report values
// ("25", "40", "19", "13", "S1" ... "A4").
QString caption(int m);
QString suffix(int m);
}  // namespace ledger

// The ledger's arithmetic is calc/production's; the screen reads the rows and writes results.
using production::Amounts;
using production::production_issues;
using production::ratio_text;

TableDef sengsan_table();
// The monthly summary work table PDBF\MPAN.
TableDef mpan_table();

class SengsanScreen : public BaseForm {
public:
    explicit SengsanScreen(QWidget* parent = nullptr);
    ~SengsanScreen() override;

    void 화면계산표시() override;
    QStringList computed_fields() const override;
    // The issue step over the rows of the document ddocuno.
    // 생산일보수정: the earlier recompute, which no control runs: receipts on the document's
    // first row only, issues as the issue step takes them, stock and the totals to date
    // (NH, NW stored on the first row; NPH, NWP shown).
    void 생산일보수정();
    void 소모량계산();
    // The monthly summary of the year and month in "년월".
    void 생산월보();
    // "연속입력": one more row of the current document.
    void 연속입력();
    // "생산월보" button: the summary, the monthly print dialog, a refresh.
    void monthly_button();

    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    MixLookup* 배합명 = nullptr;
    SurfaceWaterPanel* 표면수1 = nullptr;
    GradingRatioPanel* 입도율1 = nullptr;
    ValueBox* 년월 = nullptr;
    QPushButton* 연속입력단추 = nullptr;
    QPushButton* 생산월보단추 = nullptr;
    QLabel* 경고 = nullptr;
    std::array<ValueBox*, ledger::aggregates> 단위질량{};
    std::array<ValueBox*, ledger::shown> 금일입고{}, 전일재고{}, 금일출고{}, 금일재고{};
    std::array<QLineEdit*, ledger::shown> 입고누계{}, 출고누계{};

    // A report value by name (IB25, JEA4, mh, ...).
    std::optional<Value> report_value(const QString& name) const;

private:
    struct LedgerRows;
    static constexpr int kThirdSand = 6;  // S3 in the ledger's order
    // 소모량계산 over the rows of `table` (the recompute's), which it keeps up to date, or
    // over the document's rows found through the number index when there is none.
    void issue_step(LedgerRows* table, const QList<int>* records = nullptr);
    // The recompute over the rows as stored, read through the storage without reading every
    // row: false (nothing done) where the rows cannot be read so.
    bool recompute_stored(int here, QString no);
    // Steps 4 to 10 of the recompute: the day's figures shown, the closing stock stored on
    // the row `here` that was current; `first` the document's first record.
    void show_day(const production::DayLedger& day, int here, int first);
    void build();
    void install_values();
    void set_value(const QString& name, const Value& v) { values_.insert(name.toUpper(), v); }
    void put_group(const char* prefix, const Amounts& a);

    QHash<QString, Value> values_;
};

// prt_seng: the monthly report from PDBF\MPAN on the layout MSENGSAN (mode 2 previews).
void prt_seng(int mode, const PrintRequest& req);

void register_sengsan_screen();

// Rows the last recompute read to add up its runs; the rest came from the sums kept beside
// the table.
int sengsan_rows_summed();

// The questions of the ledger's rules answered as a recompute answers them of the stored rows
// of `c` (RecordRuns::serves): positions are record numbers, found through the table's date
// indexes, and runs are added up from the sums kept beside it. `ask` runs in one reading.
void ask_stored_ledger(Cursor& c, const std::function<void(const production::LedgerRows&)>& ask);

}  // namespace kv
