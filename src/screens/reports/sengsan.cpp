#include "screens/reports/sengsan.h"

#include <QFont>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <algorithm>
#include <deque>

#include "base/error.h"
#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/commits.h"
#include "framework/date_picker.h"
#include "framework/document_number.h"
#include "framework/document_services.h"
#include "framework/mix_lookup.h"
#include "framework/panels.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "framework/value_fields.h"
#include "report/render.h"
#include "report/source.h"
#include "screens/fieldmix/form_header.h"
#include "screens/fieldmix/grading_ratio_panel.h"
#include "screens/reports/report_widgets.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/print/document_rows.h"
#include "shell/print/print_dialog.h"
#include "shell/print/print_output.h"
#include "shell/print/prt_docu.h"
#include "shell/schemas.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"
#include "table/record_runs.h"
#include "table/row_mirror.h"

namespace kv {

namespace ledger {
namespace {
const char* const kReceipt[count] = {"I5",  "I4",  "I19", "I13", "IS",  "IS1", "IS2", "IC",
                                     "IC1", "IC2", "IA",  "IA1", "IA2", "IA3", "IA4", "IA5"};
const char* const kOpening[count] = {"J5",  "J4",  "J19", "J13", "JS",  "JS1", "JS2", "JC",
                                     "JC1", "JC2", "JA",  "JA1", "JA2", "JA3", "JA4", "JA5"};
const char* const kIssue[count] = {"OJ", "SJ",  "M19", "M13", "MJ",  "MS",  "MS1", "CJ",
                                   "CS", "CC2", "AJ",  "BJ",  "CA3", "CA4", "CA5", "CA6"};
const char* const kClosing[count] = {"B51", "B41", "B19", "B13", "BM1", "BM2", "BM3", "BC1",
                                     "BC2", "BC3", "BA1", "BA2", "BA3", "BA4", "BA5", "BA6"};
const char* const kUnit[aggregates] = {"U2", "U4", "U19", "U13", "US", "US1", "US2"};
const char* const kCaption[count] = {"G1", "G2", "G3", "G4", "S1", "S2", "S3", "C1",
                                     "C2", "C3", "A1", "A2", "A3", "A4", "A5", "A6"};
const char* const kSuffix[count] = {"25", "40", "19", "13", "S1", "S2", "S3", "C1",
                                    "C2", "C3", "A1", "A2", "A3", "A4", "A5", "A6"};
}  // namespace
QString receipt(int m) { return QString::fromLatin1(kReceipt[m]); }
QString opening(int m) { return QString::fromLatin1(kOpening[m]); }
QString issue(int m) { return QString::fromLatin1(kIssue[m]); }
QString closing(int m) { return QString::fromLatin1(kClosing[m]); }
QString unit_mass(int m) { return m < aggregates ? QString::fromLatin1(kUnit[m]) : QString(); }
QString caption(int m) { return QString::fromLatin1(kCaption[m]); }
QString suffix(int m) { return QString::fromLatin1(kSuffix[m]); }
}  // namespace ledger

namespace {

const QString kName = QStringLiteral("SENGSAN");
const QString kPrintTable = QStringLiteral("PDBF\\SENGSAN");
const QString kPrintAlias = QStringLiteral("SENGSAN_PRT");
const QString kMonthTable = QStringLiteral("PDBF\\IMPAN");
const QString kSummaryTable = QStringLiteral("PDBF\\MPAN");
constexpr int kPrintArea = 7;
constexpr int kMonthArea = 10;
constexpr int kSummaryArea = 11;
constexpr double kDefaultUnitMass = 1500;

QString docuno_of(const Cursor& c) { return c.get(QStringLiteral("DOCUNO")).to_text().trimmed(); }
QDate date_of(const Cursor& c) { return c.get(QStringLiteral("TDATE")).to_date(); }

Amounts read(const Cursor& c, QString (*field)(int))
{
    Amounts a{};
    for (int m = 0; m < ledger::count; ++m) a[m] = c.get(field(m)).to_number();
    return a;
}
void write(Cursor& c, QString (*field)(int), const Amounts& a)
{
    for (int m = 0; m < ledger::count; ++m) set_field(c, field(m), a[m]);
}
void add(Amounts& to, const Amounts& a)
{
    for (int m = 0; m < ledger::count; ++m) to[m] += a[m];
}

// Positions of the fields the ledger reads of a few rows only.
struct LedgerFields {
    int docuno = 0;
    std::array<int, ledger::count> issue{}, opening{}, closing{};
    explicit LedgerFields(const Structure& s) : docuno(s.position(QStringLiteral("DOCUNO")))
    {
        for (int m = 0; m < ledger::count; ++m) {
            issue[m] = s.position(ledger::issue(m));
            opening[m] = s.position(ledger::opening(m));
            closing[m] = s.position(ledger::closing(m));
        }
    }
};

Amounts read_amounts(const Cursor& c, const std::array<int, ledger::count>& pos)
{
    Amounts a{};
    for (int m = 0; m < ledger::count; ++m) a[m] = c.get(pos[m]).to_number();
    return a;
}

// What the ledger reads of every row, in the order ledger_row() takes them: the date, the
// receipts, the issues, the volume, the running time and the power.
QStringList ledger_row_fields()
{
    QStringList f{QStringLiteral("TDATE")};
    for (int m = 0; m < ledger::count; ++m) f << ledger::receipt(m);
    for (int m = 0; m < ledger::count; ++m) f << ledger::issue(m);
    return f << QStringLiteral("M3") << QStringLiteral("H") << QStringLiteral("V");
}

void ledger_row(const MirrorValues& v, production::LedgerRow& r)
{
    r.date = v.get(0).to_date();
    for (int m = 0; m < ledger::count; ++m) {
        r.receipt[m] = v.get(1 + m).to_number();
        r.issue[m] = v.get(1 + ledger::count + m).to_number();
    }
    r.m3 = v.get(1 + 2 * ledger::count).to_number();
    r.hours = v.get(2 + 2 * ledger::count).to_number();
    r.power = v.get(3 + 2 * ledger::count).to_number();
}

// The ledger's fields of every row of the production table, kept while the program runs:
// each opening of the screen is a new screen, and each recompute reads only the rows written
// since the last one; with the sums of the rows that stayed as they were.
struct LedgerCache {
    RowMirror<production::LedgerRow> mirror{ledger_row_fields(), ledger_row};
    production::LedgerTable table;
    std::deque<production::LedgerRow> changed;  // rows a recompute rewrote, until the next
};

LedgerCache& ledger_cache()
{
    static LedgerCache cache;
    return cache;
}

// The fields the runs add up, in the order of LedgerSums: receipts, issues, volume, running
// time and power.
QStringList ledger_sum_fields()
{
    QStringList f;
    for (int m = 0; m < ledger::count; ++m) f << ledger::receipt(m);
    for (int m = 0; m < ledger::count; ++m) f << ledger::issue(m);
    return f << QStringLiteral("M3") << QStringLiteral("H") << QStringLiteral("V");
}

// The sums of the production table's runs, kept beside the table from one program run to
// the next, so that a recompute, the first of a program run too, reads the rows near the
// ends of its runs only, whatever the size of the table.
RecordRuns& ledger_runs()
{
    static RecordRuns runs(QStringLiteral("ledger"), ledger_sum_fields());
    return runs;
}

// The dates of the production table as its indexes hold them: the day by the date's text, the
// month by its first seven characters, the year by its first four; a row without a date holds
// '' in each. The rows of one value stand in record order in its index, so that the first row
// after a record among those of a value is one search, and a set of dates, cut into as few
// days, months and years as it takes, is searched once for each value present, not row by row.
enum class Grain { Day, Month, Year };

QString key_expression(Grain g)
{
    switch (g) {
        case Grain::Day:
            return QStringLiteral("TDATE");
        case Grain::Month:
            return QStringLiteral("substr(TDATE, 1, 7)");
        case Grain::Year:
            break;
    }
    return QStringLiteral("substr(TDATE, 1, 4)");
}

QString year_key(int year) { return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')); }

QString key_of(Grain g, const QDate& d)
{
    switch (g) {
        case Grain::Day:
            return d.toString(QStringLiteral("yyyy-MM-dd"));
        case Grain::Month:
            return d.toString(QStringLiteral("yyyy-MM"));
        case Grain::Year:
            break;
    }
    return year_key(d.year());
}

// A date as the storage compares it: the text of its day.
Value day_text(qint64 day) { return Value(key_of(Grain::Day, QDate::fromJulianDay(day))); }

// The values from `lo` to `hi` of one grain.
struct KeyRange {
    Grain grain;
    QString lo, hi;
};
using DateSet = QList<KeyRange>;

// The days from `from` to `to`: whole years and months where they fit, days at the ends.
DateSet dated(const QDate& from, const QDate& to)
{
    DateSet out;
    auto put = [&out](Grain g, const QString& key) {
        if (!out.isEmpty() && out.back().grain == g)
            out.back().hi = key;  // the value after the last one of the same grain
        else
            out.append({g, key, key});
    };
    for (QDate d = from; d.isValid() && d <= to;) {
        const QDate year_end(d.year(), 12, 31);
        const QDate month_end(d.year(), d.month(), d.daysInMonth());
        if (d.dayOfYear() == 1 && year_end <= to) {
            put(Grain::Year, key_of(Grain::Year, d));
            d = year_end.addDays(1);
        } else if (d.day() == 1 && month_end <= to) {
            put(Grain::Month, key_of(Grain::Month, d));
            d = month_end.addDays(1);
        } else {
            put(Grain::Day, key_of(Grain::Day, d));
            d = d.addDays(1);
        }
    }
    return out;
}
DateSet dated(qint64 from, qint64 to) { return dated(QDate::fromJulianDay(from), QDate::fromJulianDay(to)); }

// No date, or one before `day`: '' sorts before every year.
DateSet before(qint64 day)
{
    const QDate d = QDate::fromJulianDay(day);
    DateSet out{{Grain::Year, QString(), year_key(d.year() - 1)}};
    return out << dated(QDate(d.year(), 1, 1), d.addDays(-1));
}

// A date after `day`.
DateSet after(qint64 day)
{
    const QDate d = QDate::fromJulianDay(day);
    DateSet out = dated(d.addDays(1), QDate(d.year(), 12, 31));
    return out << KeyRange{Grain::Year, year_key(d.year() + 1), QStringLiteral("9999")};
}

const DateSet kUndated{{Grain::Day, QString(), QString()}};
const DateSet kAnyDate{{Grain::Year, QStringLiteral("0000"), QStringLiteral("9999")}};

// The rows of the production table as stored, by record number, answered by the storage:
// dates through the table's date indexes, runs through the sums kept beside it. Between
// RecordRuns::begin() and finish().
class StoredLedger : public production::LedgerRows {
public:
    explicit StoredLedger(RecordRuns& runs) : runs_(runs) {}
    int begin() const override { return 1; }
    int end() const override { return runs_.max_recno() + 1; }
    qint64 day(int pos) const override
    {
        qint64 d = production::kNoDay;
        runs_.read(pos, pos + 1, {QStringLiteral("TDATE")}, [&](int, const QList<Value>& v) {
            const QDate date = v[0].to_date();
            if (date.isValid()) d = date.toJulianDay();
        });
        return d;
    }
    int first_after(qint64 day) const override { return or_end(first_of(after(day), 0)); }
    int first_between(qint64 from, qint64 to) const override
    {
        return or_end(first_of(from == production::kNoDay ? kUndated : dated(from, to), 0));
    }
    int run_end(int from, qint64 lo, qint64 hi) const override
    {
        // The first row from `from` on whose date is outside the run's: the earliest of the
        // first undated or earlier one and the first later one.
        if (lo == production::kNoDay) return or_end(first_of(kAnyDate, from - 1));
        const int early = first_of(before(lo), from - 1);
        const int late = first_of(after(hi), from - 1);
        return or_end(early > 0 && (late <= 0 || early < late) ? early : late);
    }
    int last_of_latest_before(qint64 day) const override
    {
        const QDate latest = runs_
                                 .max_where(QStringLiteral("TDATE"),
                                            QStringLiteral("TDATE > '' AND TDATE < ?1"), {day_text(day)})
                                 .to_date();
        if (!latest.isValid()) return -1;
        const Value key = day_text(latest.toJulianDay());
        const int r = runs_.last_keyed(INT_MAX, key_expression(Grain::Day), key, key);
        return r > 0 ? r : -1;
    }
    QList<int> rows_between(int from, int to) const override
    {
        QList<int> out;
        for (int r : runs_.records(from + 1, to)) out << r;
        return out;
    }
    production::LedgerSums sums(int from, int to) const override
    {
        const std::vector<double> v = runs_.sums(from, to);
        production::LedgerSums s;
        for (int m = 0; m < ledger::count; ++m) {
            s.in[m] = v[size_t(m)];
            s.out[m] = v[size_t(ledger::count + m)];
        }
        s.totals.m3 = v[2 * ledger::count];
        s.totals.hours = v[2 * ledger::count + 1];
        s.totals.power = v[2 * ledger::count + 2];
        return s;
    }
    production::Totals totals(const QList<int>& rows) const override
    {
        production::Totals t;
        for (int r : rows)
            runs_.read(r, r + 1, {QStringLiteral("M3"), QStringLiteral("H"), QStringLiteral("V")},
                       [&](int, const QList<Value>& v) {
                           t.hours += v[1].to_number();
                           t.power += v[2].to_number();
                           t.m3 += v[0].to_number();
                       });
        return t;
    }

private:
    int or_end(int r) const { return r > 0 ? r : end(); }
    // The first record after `after` dated in `set`, 0 when none.
    int first_of(const DateSet& set, int after) const
    {
        int first = 0;
        for (const KeyRange& k : set)
            if (const int r = runs_.first_keyed(after, key_expression(k.grain), Value(k.lo), Value(k.hi));
                r > 0 && (first == 0 || r < first))
                first = r;
        return first;
    }
    RecordRuns& runs_;
};

// Reading the stored rows through the runs, ended (and what it worked out kept) however
// the reading ends.
class StoredReading {
public:
    explicit StoredReading(Cursor& c) { ledger_runs().begin(c); }
    ~StoredReading() { ledger_runs().finish(); }
    StoredReading(const StoredReading&) = delete;
    StoredReading& operator=(const StoredReading&) = delete;
};

// Of the day's later rows, whose opening stock is to be zero, those where it is not stored as
// zero already, read in one pass between RecordRuns::begin() and finish(): only those need
// the pointer moved to them and a write, so a recompute of a day of many rows reads them once
// instead of moving to each.
QList<int> openings_to_clear(const Cursor& c, const QList<int>& cleared)
{
    if (cleared.isEmpty()) return {};
    QStringList fields;
    std::vector<FieldDef> defs;
    for (int m = 0; m < ledger::count; ++m) {
        fields << ledger::opening(m);
        defs.push_back(c.structure().field(c.structure().position(ledger::opening(m))));
    }
    std::vector<Value> zero;
    for (const FieldDef& f : defs) zero.push_back(store_form(f, Value(0.0)));
    const QSet<int> wanted(cleared.begin(), cleared.end());
    QList<int> out;
    ledger_runs().read(*std::min_element(cleared.begin(), cleared.end()),
                       *std::max_element(cleared.begin(), cleared.end()) + 1, fields,
                       [&](int recno, const QList<Value>& v) {
                           if (!wanted.contains(recno)) return;
                           for (size_t m = 0; m < defs.size(); ++m)
                               if (!(store_form(defs[m], v[int(m)]) == zero[m])) {
                                   out << recno;
                                   return;
                               }
                       });
    return out;
}

}  // namespace

// The visible rows of the table in table order as the ledger reads them, and their record
// numbers, as of the start of a recompute. A step that rewrites rows reads those rows back
// (reread_issues, clear_receipts), so that the rows the next step reads are those a fresh
// walk would give.
struct SengsanScreen::LedgerRows {
    LedgerFields f;
    production::LedgerTable& table;
    const std::vector<int>& recnos;
    QList<int> document;  // positions of the document's rows, ascending

    explicit LedgerRows(Cursor& c) : LedgerRows(c, ledger_cache().mirror.view(c)) {}
    LedgerRows(Cursor& c, const RowMirror<production::LedgerRow>::View& view)
        : f(c.structure()), table(ledger_cache().table), recnos(view.recnos)
    {
        ledger_cache().changed.clear();
        table.assign(view.rows, view.unchanged);
        sorted_ = view.in_record_order;
    }
    int size() const { return int(recnos.size()); }
    // Position of record `recno`, -1 when it is not among the rows.
    int position(int recno)
    {
        if (sorted_) {
            auto it = std::lower_bound(recnos.begin(), recnos.end(), recno);
            return it != recnos.end() && *it == recno ? int(it - recnos.begin()) : -1;
        }
        if (positions_.isEmpty())
            for (int i = 0; i < size(); ++i) positions_.insert(recnos[size_t(i)], i);
        return positions_.value(recno, -1);
    }
    // The rows of document `no`, found through the number index. Rows without a number are
    // what the index cannot narrow: their numbers are read instead.
    void mark_document(Cursor& c, const QString& no)
    {
        document.clear();
        if (no.isEmpty()) {
            int i = 0;
            c.visit(0, false, [&](const Cursor& r) {
                if (r.get(f.docuno).to_text().trimmed().isEmpty()) document << i;
                return ++i < size();
            });
            return;
        }
        for (int r : document_rows(c, no))
            if (const int i = position(r); i >= 0) document << i;
        std::sort(document.begin(), document.end());
    }
    // The opening or the closing stock of row i, which the ledger reads of a few rows only;
    // `c` ends on the row.
    Amounts opening(Cursor& c, int i)
    {
        c.go_to(recnos[size_t(i)]);
        return read_amounts(c, f.opening);
    }
    Amounts closing(Cursor& c, int i)
    {
        c.go_to(recnos[size_t(i)]);
        return read_amounts(c, f.closing);
    }
    // The issues of row i as stored, after the issue step wrote them (the cursor on the row).
    void reread_issues(const Cursor& c, int i) { changed(i).issue = read_amounts(c, f.issue); }
    // Row i without its receipts, as 생산일보수정 stores it.
    void clear_receipts(int i) { changed(i).receipt = Amounts{}; }

private:
    production::LedgerRow& changed(int i)
    {
        std::deque<production::LedgerRow>& own = ledger_cache().changed;
        own.push_back(table.row(i));
        table.replace(size_t(i), &own.back());
        return own.back();
    }
    bool sorted_ = true;
    QHash<int, int> positions_;
};

TableDef sengsan_table()
{
    QList<FieldDef> f{{"DOCUNO", 'C', 10, 0}, {"USE_CHK", 'N', 1, 0}, {"TDATE", 'D', 8, 0},
                      {"NAP", 'C', 40, 0},    {"TYPE", 'C', 20, 0},   {"H", 'N', 6, 2},
                      {"V", 'N', 10, 1},      {"NH", 'N', 10, 2},     {"NW", 'N', 12, 1},
                      {"MM1", 'C', 6, 0}};
    for (FieldDef d : field_mix_input_fields()) {
        // A day's production runs to hundreds of m³, beyond a batch's width.
        if (d.name == QLatin1String("M3")) d = {"M3", 'N', 8, 2};
        f.append(d);
    }
    for (int m = 0; m < ledger::aggregates; ++m) f.append({ledger::unit_mass(m), 'N', 6, 0});
    for (auto field : {&ledger::receipt, &ledger::opening, &ledger::issue, &ledger::closing})
        for (int m = 0; m < ledger::count; ++m) f.append({field(m), 'N', 12, m >= 7 && m < 10 ? 0 : 2});
    TableDef def{kName, f};
    // The ledger finds the first and last rows of a day, a month and a year by their dates,
    // and where a run of them ends: by the day, the month and the year (StoredLedger).
    def.indexes = {{QStringLiteral("TDATE")}, {key_expression(Grain::Month)}, {key_expression(Grain::Year)}};
    return def;
}

TableDef mpan_table()
{
    QList<FieldDef> f{{"DOCUNO", 'C', 10, 0}, {"TDATE", 'D', 8, 0}, {"MSX", 'C', 2, 0},
                      {"SNO", 'N', 4, 0},     {"TYPE", 'C', 20, 0}, {"M3", 'N', 10, 2}};
    for (int m = 0; m < ledger::count; ++m) f.append({ledger::issue(m), 'N', 12, 2});
    return {QStringLiteral("MPAN"), f};
}

SengsanScreen::SengsanScreen(QWidget* parent) : BaseForm(kName, parent)
{
    PubVar& g = globals();
    g.입도계산안함 = 0;
    g.특별양식 = 0;
    load(2, 2);
    setWindowTitle(QStringLiteral("생산일보/월보"));
    set_window_kind(Window::Modeless);
    maximized = true;
    struct WorkTable {
        int area;
        QString path, alias;
        bool empty;
    };
    for (const WorkTable& w : {WorkTable{kPrintArea, kPrintTable, kPrintAlias, true},
                               WorkTable{kMonthArea, kMonthTable, QStringLiteral("IMPAN"), true},
                               WorkTable{kSummaryArea, kSummaryTable, QStringLiteral("MPAN"), false}}) {
        guarded(QStringLiteral("USE %1 IN %2 EXCLUSIVE").arg(w.path).arg(w.area), [&w] {
            const QString table = w.path.mid(w.path.lastIndexOf(QLatin1Char('\\')) + 1);
            Cursor& c = shell().areas.use(w.area, shell().open_free_table(w.path), table, w.alias,
                                          OpenMode::Exclusive);
            c.set_buffering(Buffering::None);
            if (w.empty) c.zap();
        });
    }
    shell().areas.select(1);
    build();
    install_values();
    init();
}

SengsanScreen::~SengsanScreen() { release_screen_values(this); }

void SengsanScreen::build()
{
    build_form_header(this, QStringLiteral("생산일보 / 생산월보"), QRect(4, 70, 270, 250), search, number,
                      list);
    입도율1 = new GradingRatioPanel(this);
    입도율1->setObjectName(QStringLiteral("입도율1"));
    입도율1->setGeometry(4, 326, 340, 314);

    const int x = 280, h = 24;
    report_label(this, QStringLiteral("일 자"), QRect(x, 70, 50, h));
    auto* 일자 = new DateBox(this);
    일자->setObjectName(QStringLiteral("일자"));
    일자->bind_field(QStringLiteral("TDATE"));
    일자->setGeometry(x + 50, 70, 110, h);
    일자->set_on_leave([this] { recompute(); });
    report_label(this, QStringLiteral("생 산 량"), QRect(x + 166, 70, 56, h));
    report_box(this, QStringLiteral("생산량"), QStringLiteral("M3"), QRect(x + 222, 70, 70, h),
               QStringLiteral("99999.99"));
    report_label(this, QStringLiteral("운전시간"), QRect(x + 298, 70, 56, h));
    report_box(this, QStringLiteral("운전시간"), QStringLiteral("H"), QRect(x + 354, 70, 60, h),
               QStringLiteral("999.99"));
    report_label(this, QStringLiteral("소비전력"), QRect(x + 420, 70, 56, h));
    report_box(this, QStringLiteral("소비전력"), QStringLiteral("V"), QRect(x + 476, 70, 80, h),
               QStringLiteral("99999999.9"));
    report_label(this, QStringLiteral("년월"), QRect(x + 562, 70, 34, h));
    년월 = report_box(this, QStringLiteral("년월"), QStringLiteral("MM1"), QRect(x + 596, 70, 70, h),
                      QStringLiteral("999999"));

    배합명 = new MixLookup(this);
    배합명->setGeometry(x, 100, 500, 26);
    표면수1 = new SurfaceWaterPanel(this);
    표면수1->setObjectName(QStringLiteral("표면수1"));
    표면수1->setGeometry(x + 510, 100, 250, 26);

    연속입력단추 = new QPushButton(QStringLiteral("연속입력"), this);
    연속입력단추->setToolTip(QStringLiteral("여기를 누르면 계속 입력 됩니다.!!"));
    연속입력단추->setGeometry(360, 356, 100, 28);
    connect(연속입력단추, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("연속입력.Click"), [this] { 연속입력(); }); });
    생산월보단추 = new QPushButton(QStringLiteral("생산월보"), this);
    생산월보단추->setGeometry(466, 356, 100, 28);
    connect(생산월보단추, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("생산월보.Click"), [this] { monthly_button(); }); });

    // The ledger: a caption column and one column per material.
    const int cap_w = 66, col_w = 50, y0 = 128, row_h = 24;
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() - 1);
    QLabel* unit_caption =
        report_label(this, QStringLiteral("단위질량(kg/㎥)"), QRect(x, y0 + row_h, cap_w, row_h - 2));
    unit_caption->setFont(small);
    unit_caption->setWordWrap(true);
    const char* blocks[] = {"금일입고", "전일재고", "금일출고", "입고누계", "출고누계", "금일재고"};
    for (int b = 0; b < 6; ++b)
        report_label(this, QString::fromUtf8(blocks[b]), QRect(x, y0 + (b + 2) * row_h, cap_w, row_h - 2));
    for (int m = 0; m < ledger::shown; ++m) {
        const int bx = x + cap_w + m * col_w;
        report_label(this, ledger::caption(m), QRect(bx, y0, col_w - 2, row_h - 2));
        auto place = [&](QLineEdit* e, int row) {
            e->setFont(small);
            e->setTextMargins(0, 0, 0, 0);
            e->setGeometry(bx, y0 + row * row_h, col_w - 2, row_h - 2);
        };
        if (m < ledger::aggregates) {
            단위질량[m] =
                report_box(this, QStringLiteral("단위") + ledger::caption(m), ledger::unit_mass(m), {});
            place(단위질량[m], 1);
        }
        금일입고[m] = report_box(this, QStringLiteral("입고") + ledger::caption(m), ledger::receipt(m), {});
        place(금일입고[m], 2);
        // The opening stock leaves the current work area as it is.
        전일재고[m] = new ValueBox(ledger::opening(m), this);
        전일재고[m]->setObjectName(QStringLiteral("전일") + ledger::caption(m));
        전일재고[m]->set_on_leave([this] { recompute(); });
        place(전일재고[m], 3);
        금일출고[m] = report_box(this, QStringLiteral("출고") + ledger::caption(m), ledger::issue(m), {});
        place(금일출고[m], 4);
        입고누계[m] = shown_box(this, QStringLiteral("입고누계") + ledger::caption(m), {});
        place(입고누계[m], 5);
        출고누계[m] = shown_box(this, QStringLiteral("출고누계") + ledger::caption(m), {});
        place(출고누계[m], 6);
        금일재고[m] = report_box(this, QStringLiteral("재고") + ledger::caption(m), ledger::closing(m), {});
        place(금일재고[m], 7);
    }

    경고 = new QLabel(this);
    경고->setObjectName(QStringLiteral("경고"));
    경고->setStyleSheet(QStringLiteral("color: rgb(200,0,0);"));
    경고->setWordWrap(true);
    경고->setGeometry(360, 390, 686, 60);

    bar = new ActionBar(this);
    bar->setGeometry(4, 646, 1042, 50);
    resize(1050, 700);
}

QStringList SengsanScreen::computed_fields() const
{
    QStringList f{QStringLiteral("WC"), QStringLiteral("SA")};
    for (int m = 0; m < ledger::count; ++m) f << ledger::issue(m) << ledger::closing(m);
    return f;
}

void SengsanScreen::put_group(const char* prefix, const Amounts& a)
{
    for (int m = 0; m < ledger::shown; ++m) set_value(QString::fromLatin1(prefix) + ledger::suffix(m), a[m]);
}

void SengsanScreen::소모량계산() { issue_step(nullptr); }

void SengsanScreen::issue_step(LedgerRows* table, const QList<int>* records)
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor& c = doc();
    const QString no = g.ddocuno.to_text().trimmed();
    double CHSR = 0, H1 = 0, V1 = 0;
    QStringList failures;
    // The document's rows in table order: from the recompute's rows where it read them,
    // else through the number index rather than a walk of the table.
    QList<int> at;
    QList<int> rows;
    if (table) {
        at = table->document;
        for (int i : at) rows << table->recnos[size_t(i)];
    } else if (records) {
        rows = *records;
    } else {
        rows = document_rows(c, no);
    }
    for (int k = 0; k < rows.size(); ++k) {
        const int r = rows[k];
        c.go_to(r);
        std::array<double, ledger::aggregates> unit{};
        for (int m = 0; m < ledger::aggregates; ++m) {
            if (c.get(ledger::unit_mass(m)).to_number() == 0)
                set_field(c, ledger::unit_mass(m), kDefaultUnitMass);
            unit[m] = c.get(ledger::unit_mass(m)).to_number();
        }
        // No recovered water and the record's own cross-grading on this screen.
        g.ssusu = 0;
        g.sslug = 0;
        Amounts per_m3{};
        try {
            const FieldMixState st = run_field_mix(s.areas, DriverSettings{0, 0, 0, 0});
            for (int m = 0; m < ledger::aggregates; ++m) per_m3[m] = st.H1_Sibang[m];
            for (int m = 7; m < 10; ++m) per_m3[m] = st.O_Sibang[m];
            // Admixtures: the specified quantity divided by its dilution multiplier. The
            // specified admixtures of the mix design already carry the design's dilution
            // factor, so the quotient is the product that leaves the stock.
            for (int m = 10; m < ledger::count; ++m) {
                const double mult = st.HMULT[m - 10];
                const double spec = st.O_Sibang[slot::AD1 + (m - 10)];
                per_m3[m] = mult > 0 ? spec / mult : spec;
            }
        } catch (const Error& e) {
            // No field mix for this row: it issues nothing rather than another row's values.
            failures << QStringLiteral("%1: %2").arg(c.get(QStringLiteral("TYPE")).to_text().trimmed(),
                                                     e.message());
        }
        s.areas.select(1);
        c.go_to(r);
        const double m3 = c.get(QStringLiteral("M3")).to_number();
        CHSR += m3;
        H1 += c.get(QStringLiteral("H")).to_number();
        V1 += c.get(QStringLiteral("V")).to_number();
        write(c, &ledger::issue, production_issues(per_m3, m3, unit));
        if (table) table->reread_issues(c, at[k]);
    }
    commit_document_now(this);
    if (!rows.isEmpty()) c.go_to(rows.first());
    set_value(QStringLiteral("CHSR"), CHSR);
    set_value(QStringLiteral("H1"), H1);
    set_value(QStringLiteral("V1"), V1);
    경고->setText(failures.join(QStringLiteral("\n")));
}

void SengsanScreen::생산일보수정()
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor& c = doc();
    if (c.eof()) return;
    QString no = g.ddocuno.to_text().trimmed();
    if (no.isEmpty()) no = docuno_of(c);
    g.ddocuno = no;
    LedgerRows table(c);
    table.mark_document(c, no);
    const std::vector<int>& rows = table.recnos;
    const int first = production::first_row_of(table.document);
    if (first < 0) return;
    const QList<int> own = table.document;
    // The first row opens with the stock of the day before (the third sand as typed);
    // receipts count on a document's first row only.
    Amounts opening = table.opening(c, first);
    const production::Opening before = production::opening_stock(table.table, first);
    if (before.previous >= 0) {
        const Amounts stock = table.closing(c, before.previous);
        for (int m = 0; m < ledger::count; ++m)
            if (m != kThirdSand) opening[m] = stock[m];
        c.go_to(rows[size_t(first)]);
        write(c, &ledger::opening, opening);
    }
    for (int i = 1; i < own.size(); ++i) {
        c.go_to(rows[size_t(own[i])]);
        write(c, &ledger::receipt, Amounts{});
        table.clear_receipts(own[i]);
    }
    // Issues as the production daily's own issue step takes them.
    issue_step(&table);
    // Everything dated on or before the document's date.
    const production::DayLedger day = production::day_ledger(table.table, first, table.document, opening);
    Amounts stock{};
    for (int m = 0; m < ledger::count; ++m)
        stock[m] = round_half_away(day.in_to_date[m] - day.out_to_date[m] + opening[m], 2);
    put_group("JE", stock);  // shown, not stored
    const production::Totals to_date = production::totals_up_to(table.table, table.table.row(first).date);
    const double h = to_date.hours, v = to_date.power, m3 = to_date.m3;
    c.go_to(rows[size_t(first)]);
    set_field(c, QStringLiteral("NH"), h);
    set_field(c, QStringLiteral("NW"), v);
    set_value(QStringLiteral("NPH"), h == 0 ? QString() : num_to_text(m3 / h, 6, 2));
    set_value(QStringLiteral("NWP"), m3 == 0 ? QString() : num_to_text(v / m3, 8, 3));
    commit_document_now(this);
    c.go_to(rows[size_t(first)]);
    show_current();
}

bool SengsanScreen::recompute_stored(int here, QString no)
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor& c = doc();
    // Rows without a number are found by walking the table: the rows in memory do that.
    if (no.isEmpty() || !RecordRuns::serves(c)) return false;
    StoredLedger stored(ledger_runs());

    // 1. The document's rows (record numbers, ascending) and its first row.
    QList<int> document = document_rows(c, no);
    std::sort(document.begin(), document.end());
    production::Opening opening;
    int first = -1;
    {
        StoredReading reading(c);
        if (document.isEmpty()) {
            // The current row's own document, when the row is there.
            if (here < 1 || stored.rows_between(here - 1, here + 1).isEmpty()) return false;
            c.go_to(here);
            no = docuno_of(c);
            if (no.isEmpty()) return false;
            document = document_rows(c, no);
            std::sort(document.begin(), document.end());
            if (document.isEmpty()) return false;
            first = here;
        } else {
            first = document.first();
        }
        // 2. Opening stock: the closing stock of the last row of the latest earlier day, or
        // the first row's own; the stock of that one row only is read.
        opening = production::opening_stock(stored, first);
        opening.cleared = openings_to_clear(c, opening.cleared);
    }
    g.ddocuno = no;
    Amounts stock{};
    if (opening.previous >= 0) {
        const LedgerFields f(c.structure());
        c.go_to(opening.previous);
        stock = read_amounts(c, f.closing);
        c.go_to(first);
        write(c, &ledger::opening, stock);
    } else {
        c.go_to(first);
        stock = read(c, &ledger::opening);
    }
    put_group("JU", stock);
    for (int r : opening.cleared) {
        c.go_to(r);
        write(c, &ledger::opening, Amounts{});
    }

    // 3. The issues of the document's rows, stored.
    issue_step(nullptr, &document);

    // 4. To date; 5. the day; 6. closing stock, on the row that was current. From the rows as
    // stored now; rows a failed store left in the cursor are read with them.
    production::DayLedger day;
    if (RecordRuns::serves(c)) {
        StoredReading reading(c);
        day = production::day_ledger(stored, first, document, stock);
    } else {
        LedgerRows table(c);
        table.mark_document(c, no);
        day = production::day_ledger(table.table, std::max(table.position(first), 0), table.document, stock);
    }
    show_day(day, here, first);
    return true;
}

void SengsanScreen::show_day(const production::DayLedger& day, int here, int first)
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor& c = doc();
    put_group("IB", day.in_to_date);
    put_group("CU", day.out_to_date);
    put_group("DI", day.in_day);
    put_group("DO", day.out_day);
    for (int m = 0; m < ledger::shown; ++m) {
        const int dec = production::amount_decimals(m);
        입고누계[m]->setText(num_to_text(day.in_to_date[m], 12, dec).trimmed());
        출고누계[m]->setText(num_to_text(day.out_to_date[m], 12, dec).trimmed());
    }
    c.go_to(here);
    write(c, &ledger::closing, day.closing);
    put_group("JE", day.closing);

    // 7. The day's figures.
    const double P = shown_value(day.document.m3, 8, 2);
    set_value(QStringLiteral("CHSR"), day.document.m3);
    set_value(QStringLiteral("H1"), day.document.hours);
    set_value(QStringLiteral("V1"), day.document.power);
    set_value(QStringLiteral("mh"), ratio_text(P, day.document.hours));
    set_value(QStringLiteral("wh"), ratio_text(day.document.power, P));

    // 8. Month to date; 9. year to date, both up to the document's date.
    set_value(QStringLiteral("hh"), day.month.hours);
    set_value(QStringLiteral("vv"), day.month.power);
    set_value(QStringLiteral("mm3"), day.month.m3);
    set_value(QStringLiteral("mmh"), ratio_text(day.month.m3, day.month.hours));
    set_value(QStringLiteral("wwh"), ratio_text(day.month.power, day.month.m3));
    set_value(QStringLiteral("yh"), day.year.hours);
    set_value(QStringLiteral("yv"), day.year.power);
    set_value(QStringLiteral("ym3"), day.year.m3);
    set_value(QStringLiteral("ymh"), ratio_text(day.year.m3, day.year.hours));
    set_value(QStringLiteral("ywh"), ratio_text(day.year.power, day.year.m3));
    c.go_to(first);
    const QDate date = date_of(c);
    set_value(QStringLiteral("DOC_DATE"), date.isValid() ? Value(date) : Value());

    // 10. The row that was current, stored and shown.
    s.areas.select(1);
    c.go_to(here);
    g.현레코드위치 = here;
    set_field(c, QStringLiteral("USE_CHK"), 1);
    commit_document_now(this);
    c.go_to(here);
    show_current();
}

void SengsanScreen::화면계산표시()
{
    Shell& s = shell();
    PubVar& g = s.g;
    Cursor& c = doc();
    const int at = int(g.현레코드위치.to_number());
    if (at >= 1 && at <= c.reccount() && at != c.recno()) c.go_to(at);
    if (c.eof()) {
        show_current();
        return;
    }
    const int here = c.recno();
    QString no = g.ddocuno.to_text().trimmed();
    if (no.isEmpty()) no = docuno_of(c);
    if (recompute_stored(here, no)) return;
    LedgerRows table(c);
    table.mark_document(c, no);
    const std::vector<int>& rows = table.recnos;

    // 1. The document's first row and date.
    int first = production::first_row_of(table.document);
    if (first < 0) {
        first = table.position(here);
        c.go_to(here);
        no = docuno_of(c);
        if (first >= 0) table.mark_document(c, no);
    }
    g.ddocuno = no;
    if (first < 0) {
        // The current row is not among the visible ones: nothing to work out.
        show_current();
        return;
    }

    // 2. Opening stock: the closing stock of the last row of the latest earlier day, or the
    // first row's own; the stock of that one row only is read.
    const production::Opening opening = production::opening_stock(table.table, first);
    Amounts stock{};
    if (opening.previous >= 0) {
        stock = table.closing(c, opening.previous);
        c.go_to(rows[size_t(first)]);
        write(c, &ledger::opening, stock);
    } else {
        stock = table.opening(c, first);
    }
    put_group("JU", stock);
    for (int i : opening.cleared) {
        c.go_to(rows[size_t(i)]);
        write(c, &ledger::opening, Amounts{});
    }

    // 3. The issues of the document's rows.
    issue_step(&table);

    // 4. To date; 5. the day; 6. closing stock, on the row that was current.
    const production::DayLedger day = production::day_ledger(table.table, first, table.document, stock);
    show_day(day, here, rows[size_t(first)]);
}

void SengsanScreen::생산월보()
{
    Shell& s = shell();
    Cursor& c = doc();
    const int here = c.recno();
    const QString ym = c.eof() ? 년월->text() : c.get(QStringLiteral("MM1")).to_text().trimmed();
    const int year = int(text_value(ym.left(4)));
    const int mo = int(text_value(ym.size() >= 2 ? ym.right(2) : QString()));
    set_value(QStringLiteral("MO"), mo);
    set_value(QStringLiteral("YY"), year);
    // The month's opening stock is its first row's. The month's rows, wherever they stand,
    // in table order: from the stored rows through the month's index where they can be read
    // so, else from the rows in memory.
    production::MonthLedger ml;
    std::vector<int> month_recnos;
    if (RecordRuns::serves(c)) {
        StoredLedger stored(ledger_runs());
        StoredReading reading(c);
        const int first = production::first_of_month(stored, year, mo);
        Amounts opening{};
        if (first >= 0) {
            c.go_to(first);
            opening = read(c, &ledger::opening);
        }
        ml = production::month_ledger(stored, year, mo, opening);
        if (QDate(year, mo, 1).isValid())
            month_recnos = ledger_runs().rows_where(key_expression(Grain::Month) + QStringLiteral(" = ?1"),
                                                    {Value(key_of(Grain::Month, QDate(year, mo, 1)))});
    } else {
        auto in_month = [&](const QDate& d) { return d.isValid() && d.year() == year && d.month() == mo; };
        LedgerRows table(c);
        const int first = production::first_of_month(table.table, year, mo);
        const Amounts opening = first >= 0 ? table.opening(c, first) : Amounts{};
        ml = production::month_ledger(table.table, year, mo, opening);
        for (int i = 0; i < table.size(); ++i)
            if (in_month(table.table.row(i).date)) month_recnos.push_back(table.recnos[size_t(i)]);
    }
    put_group("JU", ml.opening);
    put_group("IB", ml.in);
    put_group("CU", ml.out);
    put_group("JE", ml.closing);
    set_value(QStringLiteral("hh"), ml.totals.hours);
    set_value(QStringLiteral("vv"), ml.totals.power);
    set_value(QStringLiteral("mm3"), ml.totals.m3);
    set_value(QStringLiteral("mmh"), ratio_text(ml.totals.m3, ml.totals.hours));
    set_value(QStringLiteral("wwh"), ratio_text(ml.totals.power, ml.totals.m3));

    // The month's rows, walked in S.NO order (rows of equal S.NO in table order, whatever
    // their mix number); each run of rows of one type gives one summary row, dated by the
    // run's last row.
    Cursor* month = s.areas.area(kMonthArea);
    Cursor* summary = s.areas.area(kSummaryArea);
    if (!month || !summary) throw Error(QStringLiteral("생산월보 작업 테이블이 열려 있지 않습니다"));
    month->zap();
    summary->zap();
    struct MonthRow {
        double sno = 0;
        QString type;
        QDate date;
        double m3 = 0;
        Amounts issues{};
    };
    QList<MonthRow> month_rows;
    for (int r : month_recnos) {
        c.go_to(r);
        month->append_blank();
        for (const FieldDef& f : c.structure().fields())
            if (month->structure().position(f.name)) month->set(f.name, c.get(f.name));
        month_rows.append({c.get(QStringLiteral("SNO")).to_number(),
                           c.get(QStringLiteral("TYPE")).to_text().trimmed(), date_of(c),
                           c.get(QStringLiteral("M3")).to_number(), read(c, &ledger::issue)});
    }
    std::stable_sort(month_rows.begin(), month_rows.end(),
                     [](const MonthRow& a, const MonthRow& b) { return a.sno < b.sno; });
    double m3 = 0;
    Amounts issues{};
    for (int i = 0; i < month_rows.size(); ++i) {
        const MonthRow& row = month_rows[i];
        m3 += row.m3;
        add(issues, row.issues);
        if (i + 1 < month_rows.size() && month_rows[i + 1].type == row.type) continue;
        summary->append_blank();
        summary->set(QStringLiteral("TDATE"), Value(row.date));
        summary->set(QStringLiteral("TYPE"), row.type);
        summary->set(QStringLiteral("M3"), round_half_away(m3, 2));
        for (int m = 0; m < ledger::count; ++m) summary->set(ledger::issue(m), round_half_away(issues[m], 2));
        m3 = 0;
        issues = Amounts{};
    }
    summary->go_top();
    month->go_top();
    s.areas.select(1);
    if (here >= 1 && here <= c.reccount()) c.go_to(here);
}

void SengsanScreen::연속입력()
{
    Cursor& c = doc();
    if (c.eof()) return;
    yun_input();
    // The copy is a further mix of the same day: the goods received were booked on the
    // row it was copied from, and would count twice if the copy kept them.
    Cursor& d = doc();
    d.go_bottom();
    write(d, &ledger::receipt, Amounts{});
    write(d, &ledger::opening, Amounts{});
    commit_document_now(this);
    globals().현레코드위치 = d.recno();
    recompute();
    if (DocumentList* l = document_list()) l->take_focus();
}

void SengsanScreen::monthly_button()
{
    생산월보();
    인쇄대화상자1(this);
    show_current();
}

std::optional<Value> SengsanScreen::report_value(const QString& name) const
{
    auto it = values_.constFind(name.trimmed().toUpper());
    if (it == values_.constEnd()) return std::nullopt;
    return *it;
}

void SengsanScreen::install_values()
{
    QPointer<SengsanScreen> self(this);
    shell().names.set_screen_values(
        [self](const QString& name, const QList<int>& idx) -> std::optional<Value> {
            if (!self || !idx.isEmpty()) return std::nullopt;
            return self->report_value(name);
        });
}

void prt_seng(int mode, const PrintRequest& req)
{
    Shell& s = shell();
    PubVar& g = s.g;
    const Layout layout = prepare_print_layout(QStringLiteral("MSENGSAN"));
    Cursor* work = s.areas.area(kPrintArea);
    Cursor* summary = s.areas.area(kSummaryArea);
    if (!work || !summary)
        throw Error(QStringLiteral("작업 영역 7, 11에 생산월보의 인쇄용 테이블이 열려 있지 않습니다"));
    struct Cleanup {
        Shell& s;
        Cursor& work;
        ~Cleanup()
        {
            try {
                work.zap();
                clear_picture_cache();
                s.areas.select(1);
                if (Cursor* doc = s.areas.area(1)) {
                    const QString no = s.g.ddocuno.to_text().trimmed();
                    doc->locate([&no](const Cursor& c) { return docuno_of(c) == no; });
                }
            } catch (...) {
            }
        }
    } cleanup{s, *work};
    work->zap();
    for (summary->go_top(); !summary->eof(); summary->skip(1)) {
        work->append_blank();
        for (const FieldDef& f : summary->structure().fields())
            if (work->structure().position(f.name)) work->set(f.name, summary->get(f.name));
    }
    constexpr int kRows = 10;
    const int last_row = work->reccount();
    while (work->count_visible() < kRows) work->append_blank();
    if (work->buffering() != Buffering::None) commit_or_keep(*work);
    work->go_top();
    FilledRows rows(*work, last_row);
    ReportSource src;
    src.rows = &rows;
    src.values = s.names.resolver();
    RenderOptions options;
    options.rows_per_page = kRows;
    PrintOutput out(mode, req, g.form_name.data());
    out.put(compose(layout, src, options));
    out.finish();
}

int sengsan_rows_summed() { return ledger_runs().rows_read(); }

void ask_stored_ledger(Cursor& c, const std::function<void(const production::LedgerRows&)>& ask)
{
    if (!RecordRuns::serves(c)) throw Error(QStringLiteral("저장된 행을 그대로 읽을 수 없는 커서입니다"));
    StoredLedger stored(ledger_runs());
    StoredReading reading(c);
    ask(stored);
}

void register_sengsan_screen()
{
    declare_fieldmix_tables(Schemas::instance());
    Schemas::instance().add(Store::KDBF, sengsan_table());
    TableDef work = sengsan_table();
    Schemas::instance().add_free({kPrintTable, work, {}});
    Schemas::instance().add_free({kMonthTable, {QStringLiteral("IMPAN"), work.fields}, {}});
    Schemas::instance().add_free({kSummaryTable, mpan_table(), {}});
    ScreenRegistry::add(kName, [](QWidget* parent) -> QWidget* { return new SengsanScreen(parent); });
    set_print_program(QStringLiteral("prt_seng"),
                      [](int mode, const PrintRequest& req) { prt_seng(mode, req); });
}

}  // namespace kv
