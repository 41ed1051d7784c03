#include "shell/fieldmix/field_mix_driver.h"

#include "base/numtext.h"
#include "shell/commits.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"

namespace kv {
namespace {

FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }

double number_of(const Cursor& c, const QString& field)
{
    const int pos = c.structure().position(field);
    return pos == 0 || c.eof() ? 0.0 : c.get(pos).to_number();
}

// Writes a numeric field only where the stored value would change, so that a recompute
// that finds the same values leaves the row unchanged for the other PCs.
void put_number(Cursor& c, const QString& field, double v)
{
    const int pos = c.structure().position(field);
    if (pos == 0 || c.eof()) return;
    const FieldDef& f = c.structure().field(pos);
    if (round_half_away(c.get(pos).to_number(), f.decimals) == round_half_away(v, f.decimals)) return;
    c.set(pos, Value(v));
}

// PP's field of each slot, in slot order.
const QStringList& pp_fields()
{
    static const QStringList names = [] {
        QStringList n{"G1",     "G2",      "G3",      "G4",    "SAND",   "SAND2", "SAND3",
                      "CEMENT", "CEMENT2", "CEMENT3", "WATER", "WATER2", "ADM"};
        for (int i = 1; i <= 9; ++i) n << QStringLiteral("ADM%1").arg(i);
        return n;
    }();
    return names;
}

}  // namespace

TableDef pyo1_table()
{
    auto C = [](const QString& name, int width) { return FieldDef{name, 'C', width, 0}; };
    auto D = [](const QString& name) { return FieldDef{name, 'D', 8, 0}; };
    QList<FieldDef> f{C("DOCUNO", 10), D("TDATE"),      D("NDATE"),     C("TNO", 15),     C("LOT", 10),
                      C("GOMAN", 20),  C("BINDO", 8),   C("M_CODE", 4), C("MAN", 20),     C("H_CODE", 4),
                      C("HMAN", 20),   C("SA_CODE", 4), C("SANJI", 30), C("NAP_CODE", 4), C("NAP", 40),
                      N("HON", 1),     C("BIGO", 60),   N("USE_CHK", 1)};
    auto add = [&f](const char* stem, int count, FieldDef proto) {
        for (int i = 1; i <= count; ++i) {
            proto.name = QString::fromLatin1(stem) + QString::number(i);
            f.append(proto);
        }
    };
    // Sand surface water: six columns (morning and afternoon of three sands).
    add("BX", 6, N({}, 8, 1));
    add("CX", 6, N({}, 8, 1));
    add("DX", 6, N({}, 8, 1));
    add("BI", 6, N({}, 5, 2));
    add("P", 6, N({}, 6, 1));
    add("AX", 6, N({}, 6, 1));
    add("TIME", 6, C({}, 5));
    add("HY", 6, N({}, 6, 1));
    // Gravel surface water: eight columns (two of each gravel).
    add("GBX", 8, N({}, 8, 1));
    add("GCX", 8, N({}, 8, 1));
    add("GDX", 8, N({}, 5, 2));
    add("GP", 8, N({}, 6, 1));
    add("GAX", 8, N({}, 6, 1));
    add("GTIME", 8, C({}, 5));
    add("GHY", 8, N({}, 6, 1));
    // 5 mm sieve: fourteen columns; a back-filled mass keeps three decimals.
    add("JAX", 14, N({}, 8, 1));
    add("JBX", 14, N({}, 9, 3));
    add("JP", 14, N({}, 5, 1));
    add("JTIME", 14, C({}, 5));
    return {QStringLiteral("PYO1"), f};
}

void declare_fieldmix_tables(Schemas& s) { s.add(Store::KDBF, pyo1_table()); }

QList<FieldDef> field_mix_input_fields()
{
    QList<FieldDef> f{{"MSX", 'C', 2, 0}, N("SNO", 4)};
    for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 3; ++k) f.append(N(gs_field(j, k), 4, 1));
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 4; ++j) f.append(N(sg_field(k, j), 4, 1));
    for (int k = 1; k <= 3; ++k) f.append(N(ps_field(k), 5, 2));
    for (int j = 1; j <= 4; ++j) f.append(N(pg_field(j), 5, 2));
    f.append(N("HON", 1));
    f.append(N("BP", 1));
    f.append(N("M3", 4, 2));
    f.append(N("HMULT", 6, 2));
    for (int i = 1; i <= 14; ++i) f.append(N(QStringLiteral("HMULT%1").arg(i), 6, 2));
    f.append(N("UTW", 5, 1));
    f.append(N("SLUG", 3, 1));
    f.append(N("WC", 5, 1));
    f.append(N("SA", 5, 1));
    return f;
}

QString gs_field(int j, int k) { return QStringLiteral("G%1S%2").arg(j).arg(k); }
QString sg_field(int k, int j) { return QStringLiteral("S%1G%2").arg(k).arg(j); }
QString ps_field(int k) { return QStringLiteral("PS%1").arg(k); }
QString pg_field(int j) { return QStringLiteral("PG%1").arg(j); }
QString hmult_field(int n) { return n == 1 ? QStringLiteral("HMULT") : QStringLiteral("HMULT%1").arg(n - 1); }

AggregateInputs read_aggregates(const Cursor& doc)
{
    AggregateInputs a;
    for (int j = 1; j <= 4; ++j) {
        for (int k = 1; k <= 3; ++k) {
            a.GS[j - 1][k - 1] = number_of(doc, gs_field(j, k));
            a.SG[k - 1][j - 1] = number_of(doc, sg_field(k, j));
        }
        a.PG[j - 1] = number_of(doc, pg_field(j));
    }
    for (int k = 1; k <= 3; ++k) a.PS[k - 1] = number_of(doc, ps_field(k));
    return a;
}

void write_aggregates(Cursor& doc, const AggregateInputs& a)
{
    for (int k = 1; k <= 3; ++k) put_number(doc, ps_field(k), a.PS[k - 1]);
    for (int j = 1; j <= 4; ++j)
        for (int k = 1; k <= 3; ++k) {
            put_number(doc, gs_field(j, k), a.GS[j - 1][k - 1]);
            put_number(doc, sg_field(k, j), a.SG[k - 1][j - 1]);
        }
    for (int j = 1; j <= 4; ++j) put_number(doc, pg_field(j), a.PG[j - 1]);
}

FieldMixRecord read_field_mix_record(const Cursor& doc)
{
    FieldMixRecord r;
    const int msx = doc.structure().position(QStringLiteral("MSX"));
    if (msx && !doc.eof()) r.MSX = doc.get(msx).to_text().trimmed();
    r.SNO = number_of(doc, QStringLiteral("SNO"));
    r.aggregates = read_aggregates(doc);
    r.HON = number_of(doc, QStringLiteral("HON"));
    r.BP = number_of(doc, QStringLiteral("BP"));
    r.M3 = number_of(doc, QStringLiteral("M3"));
    for (int n = 1; n <= 10; ++n) r.HMULT[n - 1] = number_of(doc, hmult_field(n));
    return r;
}

ColumnMap read_column_map(Cursor& pp)
{
    ColumnMap map{};
    pp.go_top();
    for (int s = 0; s < slot::count; ++s) map[s] = int(number_of(pp, pp_fields()[s]));
    return map;
}

std::optional<SpecRow> position_spec_row(Cursor& mdesign, const QString& msx, double sno,
                                         const ColumnMap& map)
{
    select_mix_number(mdesign, msx);
    std::vector<double> codes;
    for (mdesign.go_top(); !mdesign.eof(); mdesign.skip())
        codes.push_back(number_of(mdesign, QStringLiteral("CODE")));
    const int pick = pick_spec_row(codes, sno);
    mdesign.go_top();
    if (pick < 0) return std::nullopt;
    mdesign.skip(pick);

    SpecRow row;
    row.CODE = number_of(mdesign, QStringLiteral("CODE"));
    const int gmax = mdesign.structure().position(QStringLiteral("GMAX"));
    if (gmax) row.GMAX = mdesign.get(gmax).to_text();
    row.HCGD = number_of(mdesign, QStringLiteral("HCGD"));
    row.SLMP = number_of(mdesign, QStringLiteral("SLMP"));
    row.WC = number_of(mdesign, QStringLiteral("WC"));
    row.SA = number_of(mdesign, QStringLiteral("SA"));
    row.UTW = number_of(mdesign, QStringLiteral("UTW"));
    const Structure& st = mdesign.structure();
    std::vector<double> by_position(size_t(st.count()), 0.0);
    for (int p = 1; p <= st.count(); ++p) {
        const char t = st.field(p).type;
        if (t == 'N' || t == 'F' || t == 'I' || t == 'Y' || t == 'B')
            by_position[size_t(p - 1)] = mdesign.get(p).to_number();
    }
    row.qty = slots_from_fields(by_position, map);
    return row;
}

void write_field_mix_back(Cursor& doc, const FieldMixState& st)
{
    put_number(doc, QStringLiteral("WC"), st.wwc);
    put_number(doc, QStringLiteral("SA"), st.ssa);
    for (int n = 1; n <= 10; ++n) put_number(doc, hmult_field(n), st.HMULT[n - 1]);
    if (st.입도계산안함 != 1) write_aggregates(doc, working_aggregates(st));
}

FieldMixState run_field_mix(Cursor& doc, Cursor& mdesign, Cursor& pp, const DriverSettings& settings)
{
    FieldMixInput in;
    in.record = read_field_mix_record(doc);
    in.row = position_spec_row(mdesign, in.record.MSX, in.record.SNO, read_column_map(pp));
    in.입도계산안함 = settings.입도계산안함;
    in.특별양식 = settings.특별양식;
    in.ssusu = settings.ssusu;
    in.sslug = settings.sslug;
    FieldMixState st = hsujung(in);
    if (!doc.eof()) write_field_mix_back(doc, st);
    return st;
}

FieldMixState run_field_mix(WorkAreas& areas, const DriverSettings& settings)
{
    Cursor* doc = areas.area(1);
    Cursor* mdesign = areas.area(mix_area::MDESIGN);
    Cursor* pp = areas.area(mix_area::PP);
    if (!doc || !mdesign || !pp)
        throw Error(QStringLiteral("현장배합 계산에 필요한 테이블이 열려 있지 않습니다"));
    FieldMixState st = run_field_mix(*doc, *mdesign, *pp, settings);
    areas.select(1);
    return st;
}

int minutes_of_time(const QString& time)
{
    const QString t = time.trimmed();
    return 60 * int(text_value(t.left(2))) + int(text_value(t.right(2)));
}

SurfaceLogRow read_log_row(const Cursor& log)
{
    SurfaceLogRow r;
    for (int i = 0; i < 4; ++i) r.P[i] = number_of(log, QStringLiteral("P%1").arg(i + 1));
    for (int i = 0; i < 8; ++i) r.GP[i] = number_of(log, QStringLiteral("GP%1").arg(i + 1));
    for (int i = 0; i < 12; ++i) r.JP[i] = number_of(log, QStringLiteral("JP%1").arg(i + 1));
    return r;
}

AggregateInputs 표면수입력(Cursor& doc, Cursor& log, const QString& ddocuno, int minutes,
                           const AggregateInputs& current, const LogPicker& pick)
{
    QStringList numbers;
    for (log.go_top(); !log.eof(); log.skip()) numbers << log.get(QStringLiteral("DOCUNO")).to_text();
    const int found = first_log_row(numbers, ddocuno);
    log.go_top();
    bool have_row = false;
    if (found >= 0) {
        log.skip(found);
        have_row = true;
    } else {
        have_row = pick && pick(log, minutes) && !log.eof();
    }
    const SurfaceLogRow row = have_row ? read_log_row(log) : SurfaceLogRow{};
    const AggregateInputs loaded = surface_water_from_log(row, minutes, current);
    write_aggregates(doc, loaded);
    commit_or_keep(doc);
    return loaded;
}

Cursor& open_surface_log(WorkAreas& areas, std::shared_ptr<Database> kdbf)
{
    if (!kdbf) throw Error(QStringLiteral("KVQC_KDBF 데이터베이스가 열려 있지 않습니다"));
    areas.close(fieldmix_area::PYO1);
    const int previous = areas.selected();
    Cursor& c = areas.use(fieldmix_area::PYO1, kdbf, QStringLiteral("PYO1"), QStringLiteral("pyo1"));
    c.set_buffering(Buffering::None);
    c.go_top();
    if (previous != fieldmix_area::PYO1 && areas.area(previous)) areas.select(previous);
    return c;
}

}  // namespace kv
