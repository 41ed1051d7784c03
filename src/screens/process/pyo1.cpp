/*
 * Describes the daily surface-water and 5 mm sieve log for the generic test screen: a grid of
 * cells and three functions that work on a record of fields. Compute reads the measurements, has
 * the calculation module work out the results, and returns fields to store, texts to show and
 * notes. Backfill goes the other way, from a typed sieve rate to its mass, and import fills sieve
 * columns from the grading-test tables. The cell names in the grid have to match the keys these
 * functions use. A column with no measurements keeps the result typed by hand.
 */
#include "screens/process/pyo1.h"

#include "base/numtext.h"
#include "calc/process/surface_log.h"
#include "framework/services.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

using binder::Record;

// Builds the numbered names: stem BX and 3 give BX3. Columns count from 1, the calculation arrays
// from 0.
QString F(const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k); }
double rd(const Record& r, const QString& field) { return binder::reading(r, field); }

// With recomputes off, a box is marked as one whose entry calls for no recompute; the
// surface-water results P and GP use it.
BinderCell field_box(const QString& field, const QString& mask, bool recomputes = true)
{
    BinderCell c = box("");
    c.text = c.name = field;
    c.mask = mask;
    c.recomputes = recomputes;
    return c;
}

BinderCell shown_value(const QString& value)
{
    BinderCell c = shown("");
    c.text = c.name = value;
    return c;
}

// A result cell that also takes typing; pyo1_backfill answers for the JP names given to it.
BinderCell rate_box(const QString& value)
{
    BinderCell c = typed_result("");
    c.text = c.name = value;
    return c;
}

// A typed result of a column nothing was measured in stands as typed.
QString stored_text(double v, int width) { return v == 0 ? QString() : num_to_text(v, width, 1); }

// A reading of 0 counts as not measured and prints blank. The stem decides the format: BI1 and
// GDX1 get two decimals, so 2.6 prints as 2.60.
QString reading_text(const Record& r, const QString& field)
{
    const double v = rd(r, field);
    if (v == 0) return {};
    // Densities print with their two decimals, masses as measured.
    return field.startsWith(QLatin1String("BI")) || field.startsWith(QLatin1String("GDX"))
               ? num_to_text(v, 6, 2).trimmed()
               : num_plain(v);
}

// Only a text with a digit counts as a time, so one holding just the colon of the 99:99 mask
// prints blank.
QString time_text(const Record& r, const QString& field)
{
    const QString t = r.value(field).to_text().trimmed();
    for (QChar c : t)
        if (c.isDigit()) return t;
    return {};
}

// A row of one caption and a cell per column.
BinderRow per_column(const char* label, int from, int to, const std::function<BinderCell(int)>& cell)
{
    // Both ends are included: 5 to 12 gives the caption and eight cells. The cell function runs
    // only inside this call, so callers may capture their locals by reference.
    BinderRow row{caption(label)};
    for (int k = from; k <= to; ++k) row << cell(k);
    return row;
}

// Each material heads two columns, morning then afternoon, so four gravels head the eight cells
// that per_column adds in the rows below.
BinderRow column_heads(const char* label, const QStringList& materials)
{
    BinderRow row{caption(label)};
    for (const QString& m : materials) {
        row << caption(QString(m + QStringLiteral(" 오전")).toUtf8().constData());
        row << caption(QString(m + QStringLiteral(" 오후")).toUtf8().constData());
    }
    return row;
}

// The first row of `table` whose DOCUNO is `number`, else the row the user chooses from
// the whole table (none: nothing). The sieve masses JR1 ... JR<count>.
std::optional<std::vector<double>> grading_masses(const QString& table, const QString& number, int count,
                                                  const QString& title)
{
    Shell& s = shell();
    // A missing database or test table gives no masses instead of an error.
    if (!s.kdbf || !s.kdbf->has_table(table)) return std::nullopt;
    Cursor c(s.kdbf, table, table + QStringLiteral("_pyo1"));
    // Reads from the record the cursor stands on, so the cursor has to be placed first; both uses
    // below do so.
    auto masses = [&c, count] {
        std::vector<double> m;
        for (int i = 1; i <= count; ++i) m.push_back(c.get(F("JR", i)).to_number());
        return m;
    };
    // A match on the trimmed number returns at once and shows no list; the list is only the
    // fallback.
    for (c.go_top(); !c.eof(); c.skip())
        if (c.get(QStringLiteral("DOCUNO")).to_text().trimmed() == number) return masses();
    // An empty title turns the choice off: the caller then gets nothing when no number matches.
    if (title.isEmpty()) return std::nullopt;
    BrowseRequest req;
    req.title = title;
    req.headers = {QStringLiteral(" 서류번호 "), QStringLiteral(" LOT번호 "), QStringLiteral(" 검사일자 "),
                   QStringLiteral("납 품 처 ")};
    req.widths = {12, 15, 12, 30};
    // Filled in step with req.rows, so the index the list returns leads to the record number.
    QList<int> recnos;
    for (c.go_top(); !c.eof(); c.skip()) {
        req.rows.append({c.get(QStringLiteral("DOCUNO")).to_text().trimmed(),
                         c.get(QStringLiteral("TNO")).to_text().trimmed(),
                         c.get(QStringLiteral("TDATE")).to_text().trimmed(),
                         c.get(QStringLiteral("NAP")).to_text().trimmed()});
        recnos.append(c.recno());
    }
    if (req.rows.isEmpty() || !framework_services().browse) return std::nullopt;
    const int chosen = framework_services().browse(req);
    // An index outside the list means no choice was made; the check also guards the lookup in
    // recnos.
    if (chosen < 0 || chosen >= recnos.size()) return std::nullopt;
    c.go_to(recnos[chosen]);
    return masses();
}

}  // namespace

// Each column is either measured or not. Results of measured columns are stored and shown; the
// others only show what the record holds, so a value typed without measurements survives the
// recompute.
binder::Outcome pyo1_compute(const Record& r)
{
    process::SurfaceLogInput in;
    in.HON = rd(r, QStringLiteral("HON"));
    for (int k = 1; k <= 6; ++k)
        in.sand[size_t(k - 1)] = {rd(r, F("BX", k)), rd(r, F("CX", k)), rd(r, F("DX", k)), rd(r, F("BI", k))};
    for (int k = 1; k <= 8; ++k)
        in.gravel[size_t(k - 1)] = {rd(r, F("GBX", k)), rd(r, F("GCX", k)), rd(r, F("GDX", k))};
    for (int k = 1; k <= 14; ++k) in.sieve[size_t(k - 1)] = {rd(r, F("JAX", k)), rd(r, F("JBX", k))};
    const process::SurfaceLogResult res = process::recompute_surface_log(in);

    binder::Outcome o;
    // HON goes back only when the calculation settled on another value than the one read, so an
    // unchanged record gets no write for it.
    if (rd(r, QStringLiteral("HON")) != res.HON) o.store.insert(QStringLiteral("HON"), res.HON);
    for (int k = 1; k <= 6; ++k) {
        const size_t i = size_t(k - 1);
        const process::SandColumn& c = in.sand[i];
        // One reading other than 0 is enough to make the column measured, and from then on the
        // calculated P replaces a typed one.
        const bool measured = c.B != 0 || c.C != 0 || c.D != 0 || c.BI != 0;
        if (measured) o.store.insert(F("P", k), res.P[i]);
        o.values.insert(F("CDX", k), res.CDX[i]);
        o.values.insert(F("CEX", k), res.CEX[i]);
        // The surface water shown for an unmeasured column is the stored P: 3.5 shows as 3.5, and
        // 0 as blank.
        o.values.insert(F("CFX", k), measured ? res.CFX[i] : stored_text(rd(r, F("P", k)), 4));
    }
    for (int k = 1; k <= 8; ++k) {
        const size_t i = size_t(k - 1);
        const process::GravelColumn& c = in.gravel[i];
        const bool measured = c.W != 0 || c.Ww != 0 || c.G != 0;
        if (measured) o.store.insert(F("GP", k), res.GP[i]);
        o.values.insert(F("CNX", k), res.CNX[i]);
        o.values.insert(F("CPX", k), measured ? res.CPX[i] : stored_text(rd(r, F("GP", k)), 4));
    }
    for (int k = 1; k <= 14; ++k) {
        const size_t i = size_t(k - 1);
        const bool measured = in.sieve[i].total != 0 || in.sieve[i].part != 0;
        // JP is the rate retained on the sieve for sands and the rate passing it for gravels. For
        // columns 1 to 4 that rate is in CTX and its complement in CSX; from column 5 on the two
        // swap, also for the third sand's columns 13 and 14.
        QString rate = k <= 4 ? res.CTX[i] : res.CSX[i];
        QString complement = k <= 4 ? res.CSX[i] : res.CTX[i];
        // Masses win over a typed rate. Without them a typed 3.2 shows as 3.2 with 96.8 as its
        // complement; with neither, the texts of the calculation stay.
        if (measured) {
            o.store.insert(F("JP", k), res.JP[i]);
        } else if (const double typed = rd(r, F("JP", k)); typed != 0) {
            rate = num_to_text(typed, 5, 1);
            complement = num_to_text(100.0 - typed, 5, 1);
        }
        // The same rate goes out under two names: JP for the cell on the grid, and CTX or CSX. The
        // complement has to take the other of these two, or it would overwrite the rate.
        o.values.insert(F("JP", k), rate);
        o.values.insert(k <= 4 ? F("CTX", k) : F("CSX", k), rate);
        o.values.insert(k <= 4 ? F("CSX", k) : F("CTX", k), complement);
    }
    // The readings as the form prints them: nothing where nothing was measured.
    for (const char* stem : {"BX", "CX", "DX", "BI", "AX", "HY"})
        for (int k = 1; k <= 6; ++k)
            o.values.insert(QStringLiteral("R") + F(stem, k), reading_text(r, F(stem, k)));
    // The R in front keeps the printed text apart from the field it is read from: GDX2 gives
    // RGDX2.
    for (const char* stem : {"GBX", "GCX", "GDX", "GAX", "GHY"})
        for (int k = 1; k <= 8; ++k)
            o.values.insert(QStringLiteral("R") + F(stem, k), reading_text(r, F(stem, k)));
    for (const char* stem : {"JAX", "JBX"})
        for (int k = 1; k <= 14; ++k)
            o.values.insert(QStringLiteral("R") + F(stem, k), reading_text(r, F(stem, k)));
    for (int k = 1; k <= 6; ++k)
        o.values.insert(QStringLiteral("R") + F("TIME", k), time_text(r, F("TIME", k)));
    for (int k = 1; k <= 8; ++k)
        o.values.insert(QStringLiteral("R") + F("GTIME", k), time_text(r, F("GTIME", k)));
    for (int k = 1; k <= 14; ++k)
        o.values.insert(QStringLiteral("R") + F("JTIME", k), time_text(r, F("JTIME", k)));
    o.values.insert(QStringLiteral("HONTEXT"),
                    res.HON == 1 ? QStringLiteral("표건") : QStringLiteral("습윤"));
    o.notes = res.problems;
    return o;
}

// Returns only the fields to change; an empty record means the typing changes nothing. A typed
// rate becomes the part mass of its column, from which pyo1_compute then derives the rate.
Record pyo1_backfill(const Record& r, const QString& value, double typed)
{
    Record out;
    // JP13 gives column 13. A name without a number gives 0 and is turned away by the range check
    // on the next line.
    const int k = value.mid(2).toInt();
    if (!value.startsWith(QLatin1String("JP")) || k < 1 || k > 14) return out;
    const double total = rd(r, F("JAX", k)), part = rd(r, F("JBX", k));
    // This is the rate as the user saw it, to one decimal: 17.1 of 500 is 3.42, shown as 3.4.
    // Typing 3.4 again then leaves the 17.1 alone. Without a total the stored JP takes its place.
    const double shown_rate = total == 0 ? rd(r, F("JP", k)) : round_half_away(part / total * 100.0, 1);
    // Only a rate that really changed turns back into its mass; the other columns keep theirs.
    if (round_half_away(typed, 1) == shown_rate) return out;
    // If no mass comes back, the rate is kept only while the column has no part mass; with one
    // present the typed rate is dropped and the record stays empty.
    if (const std::optional<double> mass = process::backfill_part(typed, total))
        out.insert(F("JBX", k), *mass);
    else if (part == 0)
        out.insert(F("JP", k), typed);  // nothing measured: the rate stands as typed
    return out;
}

// Takes over the sieve masses of the day's grading tests: the first gravel into column 5 and the
// two sands into columns 1 and 3, the morning column of each. Only JAX and JBX are returned; the
// rates follow from them in pyo1_compute.
std::optional<Record> pyo1_import(const Record& r)
{
    const QString number = r.value(QStringLiteral("DOCUNO")).to_text().trimmed();
    // The first eight characters of the number are the day and the rest is the serial; the sand
    // tests below put their own serial after the day.
    const QString day = number.left(8);
    Record out;
    auto put = [&out](int column, const process::SieveSplit& s) {
        out.insert(F("JAX", column), s.total);
        out.insert(F("JBX", column), s.part);
    };
    auto coarse = [](const std::optional<std::vector<double>>& m) {
        // The masses go into a zero-filled array of fixed size, so missing sieves count as 0 and
        // extra ones are ignored.
        std::array<double, 10> jr{};
        if (m)
            for (size_t i = 0; i < jr.size() && i < m->size(); ++i) jr[i] = (*m)[i];
        return process::coarse_split(jr);
    };
    auto sand = [](const std::optional<std::vector<double>>& m) {
        std::array<double, 8> jr{};
        if (m)
            for (size_t i = 0; i < jr.size() && i < m->size(); ++i) jr[i] = (*m)[i];
        return process::sand_split(jr);
    };
    // The coarse test is looked up by the log's whole number, serial included; with no match the
    // user picks one from the list.
    put(5, coarse(grading_masses(QStringLiteral("NEWGR25"), number, 10,
                                 QStringLiteral(" >    굵은골재입도시험     < "))));
    // The day's first sand test is numbered ...01 and the second ...02, whatever the log's
    // own serial: a log numbered ...02 must not take the second sand's test as the first.
    put(1, sand(grading_masses(QStringLiteral("NEWGR5"), day + QStringLiteral("01"), 8,
                               QStringLiteral(" >    잔골재입도시험     < "))));
    // The second sand passes no title, so a day with a single sand test opens no list here.
    put(3, sand(grading_masses(QStringLiteral("NEWGR5"), day + QStringLiteral("02"), 8, {})));
    return out;
}

BinderSpec pyo1_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("PYO1");
    s.caption = QStringLiteral("표면수일지");
    s.heading = QStringLiteral("표면수 및 입도관리일지");
    s.prt_jong = 1;
    s.검사종류 = 2;
    s.compute = pyo1_compute;
    s.backfill = pyo1_backfill;
    s.import = pyo1_import;
    s.import_caption = QStringLiteral("입도시험데이타 불러오기");
    // Four blocks of readings, 31 rows: more than the main window holds.
    s.grid_scrolls = true;
    s.header = {{"서류번호", "로트번호", "로트크기", "시험일자", "관리빈도"},
                {"시험자", "확인자", "공정관리자", "채취장소", "표면수"}};
    const QString mass = QStringLiteral("99999.9"), density = QStringLiteral("9.99"),
                  water = QStringLiteral("99.9"), time = QStringLiteral("99:99");

    // The boxes BX, CX, DX and BI are the inputs of pyo1_compute, CDX is a value it shows and P a
    // result it stores. A cell renamed here has to be renamed there too.
    s.rows << column_heads("잔골재 표면수", {"잔골재1", "잔골재2", "잔골재3"})
           << per_column("시료질량 (g)", 1, 6, [&](int k) { return field_box(F("BX", k), mass); })
           << per_column("물+용기  (g)", 1, 6, [&](int k) { return field_box(F("CX", k), mass); })
           << per_column("물+용기+시료", 1, 6, [&](int k) { return field_box(F("DX", k), mass); })
           << per_column("배제된 물의양", 1, 6, [](int k) { return shown_value(F("CDX", k)); })
           << per_column("표건밀도", 1, 6, [&](int k) { return field_box(F("BI", k), density); })
           << per_column("표면수", 1, 6, [&](int k) { return field_box(F("P", k), water, false); })
           << per_column("신속측정표면수", 1, 6, [&](int k) { return field_box(F("AX", k), water); })
           << per_column("측정시간", 1, 6, [&](int k) { return field_box(F("TIME", k), time); })
           << per_column("현장배합설정값", 1, 6, [&](int k) { return field_box(F("HY", k), water); });

    // GBX, GCX and GDX are the inputs here and GP the result, over eight columns for four gravels,
    // morning and afternoon.
    s.rows << column_heads("굵은골재 표면수", {"G1", "G2", "G3", "G4"})
           << per_column("시료질량 (g)", 1, 8, [&](int k) { return field_box(F("GBX", k), mass); })
           << per_column("시료수중질량 (g)", 1, 8, [&](int k) { return field_box(F("GCX", k), mass); })
           << per_column("표건밀도", 1, 8, [&](int k) { return field_box(F("GDX", k), density); })
           << per_column("표면수", 1, 8, [&](int k) { return field_box(F("GP", k), water, false); })
           << per_column("신속측정표면수", 1, 8, [&](int k) { return field_box(F("GAX", k), water); })
           << per_column("측정시간", 1, 8, [&](int k) { return field_box(F("GTIME", k), time); })
           << per_column("현장배합설정값", 1, 8, [&](int k) { return field_box(F("GHY", k), water); });

    // The 5 mm sieve: the sands' columns (S1 1-2, S2 3-4, S3 13-14), then the gravels' (5-12).
    const QList<int> sands{1, 2, 3, 4, 13, 14};
    // The sand columns are not one run of numbers, so per_column cannot build these rows; this
    // helper walks the list instead.
    auto sand_row = [&](const char* label, const std::function<BinderCell(int)>& cell) {
        BinderRow row{caption(label)};
        for (int k : sands) row << cell(k);
        return row;
    };
    // The rate row is the retained rate here, so the passing rate is its complement: CSX for
    // columns 1 to 4 and CTX for 13 and 14, the same split as in pyo1_compute.
    s.rows << column_heads("5mm체 잔류율 (잔골재)", {"S1", "S2", "S3"})
           << sand_row("총시료량", [&](int k) { return field_box(F("JAX", k), mass); })
           << sand_row("잔류량", [&](int k) { return field_box(F("JBX", k), mass); })
           << sand_row("잔류율", [](int k) { return rate_box(F("JP", k)); })
           << sand_row("통과율", [](int k) { return shown_value(k <= 4 ? F("CSX", k) : F("CTX", k)); })
           << sand_row("시간", [&](int k) { return field_box(F("JTIME", k), time); });
    // For gravels the part mass JBX is what passed the sieve and JP the passing rate, so the
    // complement CTX is the retained rate.
    s.rows << column_heads("5mm체 통과율 (굵은골재)", {"G1", "G2", "G3", "G4"})
           << per_column("총시료량", 5, 12, [&](int k) { return field_box(F("JAX", k), mass); })
           << per_column("통과량", 5, 12, [&](int k) { return field_box(F("JBX", k), mass); })
           << per_column("통과율", 5, 12, [](int k) { return rate_box(F("JP", k)); })
           << per_column("잔류율", 5, 12, [](int k) { return shown_value(F("CTX", k)); })
           << per_column("시간", 5, 12, [&](int k) { return field_box(F("JTIME", k), time); });
    // The remark spans eight cells, the width of the gravel rows.
    BinderCell remark = field_box(QStringLiteral("BIGO"), {});
    remark.span = 8;
    s.rows << BinderRow{caption("비     고"), remark};
    return s;
}

}  // namespace kv
