/*
 * Moves a chart document's rows between the stored data rows and the working copy, and turns them
 * into points, statistics and a histogram. import_rows() brings in inspection records, 데이타정리()
 * derives their chart values and refills the working copy, and write_back() carries edits the
 * other way. On the working copy, recompute_points() renews X and range, statistics_step() leaves
 * its results in ChartState, and histogram_data() makes the chart text from them, so it has to
 * come after the statistics. Rows are matched to points by position, so the order of the working
 * copy must not change in between.
 */
#include "screens/chart/chart_state.h"

#include <algorithm>
#include <vector>

#include "base/numtext.h"
#include "framework/commits.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kDocuno = QStringLiteral("DOCUNO");

QString docuno_of(const Cursor& c) { return c.get(kDocuno).to_text().trimmed(); }
double num(const Cursor& c, const char* f) { return c.get(QString::fromLatin1(f)).to_number(); }

std::array<double, 3> chart_values(const Cursor& c)
{
    return {num(c, "SS281"), num(c, "SS282"), num(c, "SS283")};
}

// Copies the fields `from` shares with `to` by name into the current row of `to`.
void copy_shared(const Cursor& from, Cursor& to, const QStringList& except = {})
{
    for (const FieldDef& f : from.structure().fields()) {
        if (except.contains(f.name, Qt::CaseInsensitive)) continue;
        if (to.structure().position(f.name)) to.set(f.name, from.get(f.name));
    }
}

// The record numbers of the rows of `docuno`, in record order. In the order by document
// number they lie together and are found without reading the other documents' rows.
QList<int> rows_of(Cursor& rows, const QString& docuno)
{
    QList<int> r;
    // Rows without a number would all match an empty one, so it finds nothing.
    if (docuno.isEmpty()) return r;
    if (rows.order().compare(QLatin1String("XRS_IDX"), Qt::CaseInsensitive) == 0) {
        // The key is filled with blanks to ten characters: 123 is sought as 123 and seven blanks.
        // The walk ends at the first row with another number, which is right only because this
        // order keeps a document's rows together.
        for (bool found = rows.seek(docuno.leftJustified(10, QLatin1Char(' ')));
             found && !rows.eof() && docuno_of(rows) == docuno; rows.skip())
            r.append(rows.recno());
    } else {
        for (rows.go_top(); !rows.eof(); rows.skip())
            if (docuno_of(rows) == docuno) r.append(rows.recno());
    }
    // Both ways of searching give the same list, whatever order the table stands in.
    std::sort(r.begin(), r.end());
    return r;
}

void delete_rows_of(Cursor& rows, const QString& docuno)
{
    // The record numbers are collected before the first deletion, so the search never walks over
    // rows while they are being removed.
    for (int recno : rows_of(rows, docuno)) {
        rows.go_to(recno);
        rows.delete_row();
    }
}

void commit_rows(Cursor& rows)
{
    if (rows.buffering() != Buffering::None && rows.has_changes()) commit_or_keep(rows);
}

}  // namespace

// Missing work areas and an area that is not open end in the same error, so callers can use the
// reference without a test.
Cursor& ChartState::area(int n) const
{
    Cursor* c = areas ? areas->area(n) : nullptr;
    if (!c) throw Error(QStringLiteral("작업 영역 %1에 관리도 작업 테이블이 열려 있지 않습니다").arg(n));
    return *c;
}

QStringList edited_reading_fields(const spc::FamilyRules& r, int kind, int grouping)
{
    // The names come in the order of SS281, SS282 and SS283, because write_row_back() pairs them
    // by index. Air with grouping 4 gives the family's first air field, A2 and A3; grouping 1
    // gives an empty list, as does fineness with a grouping other than 3.
    if (grouping < 2 || grouping > 7) return {};
    switch (kind) {
        case spc::Strength:
            return {QStringLiteral("S281"), QStringLiteral("S282"), QStringLiteral("S283")};
        case spc::Air:
            return {r.first_air, QStringLiteral("A2"), QStringLiteral("A3")};
        case spc::Slump:
            return {r.first_slump, QStringLiteral("S2"), QStringLiteral("S3")};
        case spc::Fineness:
            if (grouping == 3) return {QStringLiteral("FM1"), QStringLiteral("FM2"), QStringLiteral("FM3")};
    }
    return {};
}

void 작업선택(ChartState& st, Cursor& header)
{
    // At the end of the table there is no header row to write, and the state stays as it was too.
    if (header.eof()) return;
    if (st.NUM >= 1 && st.NUM <= 4) {
        set_field(header, QStringLiteral("NNUM1"), st.NUM);
        set_field(header, QStringLiteral("PJ"), spc::kind_pj(st.NUM));
        // Some kinds may have no CJ of their own; the header then keeps the one it has.
        if (const std::optional<QString> cj = spc::kind_cj(st.NUM))
            set_field(header, QStringLiteral("CJ"), *cj);
        st.J = spc::value_decimals(st.NUM);
        st.kind_caption = spc::kind_caption(st.NUM);
    }
    if (st.NUM1 >= 1 && st.NUM1 <= 7) {
        set_field(header, QStringLiteral("NNUM2"), st.NUM1);
        st.gan = st.NUM1 == 1 ? 1 : 2;
        st.KK1 = st.NUM1;
        st.NUM2 = st.NUM1;
        st.grouping_caption = spc::grouping_caption(st.NUM1);
        if (st.NUM1 == 1) set_field(header, QStringLiteral("GY"), spc::grouping_caption(1));
    }
    // Comes last, because the caption set above for the grouping would otherwise replace the
    // notice that no chart can be made.
    if (!spc::chart_possible(st.NUM, st.NUM1)) st.grouping_caption = spc::kImpossible;
}

void reload_working(const ChartState& st, Cursor& rows, Cursor& working)
{
    // Emptied before the number is tested, so a state without a document leaves an empty copy and
    // not the rows of the previous one.
    working.zap();
    if (st.ddocuno.isEmpty()) return;
    int no = 0;
    // The working copy is unbuffered: the document's rows go to its file in one write.
    DatabaseTransaction batch(*working.database());
    for (int recno : rows_of(rows, st.ddocuno)) {
        rows.go_to(recno);
        working.append_blank();
        copy_shared(rows, working);
        // Stored records 5, 9 and 12 become NO 1, 2 and 3, each with its record number in the
        // source field. That number is how holds_unstored_series() tells a stored row from one
        // fresh from the generator.
        working.set(QStringLiteral("NO"), ++no);
        working.set(kSourceRow, recno);
    }
    batch.commit();
    working.go_top();
}

void 데이타정리(ChartState& st, Cursor& rows, Cursor& working)
{
    // Rows typed into a grid without a document number belong to no document.
    rows.delete_where([](const Cursor& c) { return text_value(docuno_of(c)) == 0; });
    if (!st.ddocuno.isEmpty()) {
        for (int recno : rows_of(rows, st.ddocuno)) {
            rows.go_to(recno);
            spc::Readings in;
            in.S281 = num(rows, "S281"), in.S282 = num(rows, "S282"), in.S283 = num(rows, "S283");
            in.SL = num(rows, "SL"), in.S1 = num(rows, "S1"), in.S2 = num(rows, "S2"),
            in.S3 = num(rows, "S3");
            in.AIR = num(rows, "AIR"), in.A1 = num(rows, "A1"), in.A2 = num(rows, "A2"),
            in.A3 = num(rows, "A3");
            in.FM1 = num(rows, "FM1"), in.FM2 = num(rows, "FM2"), in.FM3 = num(rows, "FM3");
            in.G = rows.get(QStringLiteral("G")).to_text();
            const spc::DerivedRow d = spc::derive_row(st.rules(), st.NUM, st.NUM1, in);
            set_field(rows, QStringLiteral("XAVE"), d.XAVE.value_or(0));
            // Without derived values the row keeps the SS281 to SS283 and XXAVE it holds. XXAVE is
            // read without a test, so derive_row() has to give it whenever it gives SS.
            if (d.SS) {
                set_field(rows, QStringLiteral("SS281"), (*d.SS)[0]);
                set_field(rows, QStringLiteral("SS282"), (*d.SS)[1]);
                set_field(rows, QStringLiteral("SS283"), (*d.SS)[2]);
                set_field(rows, QStringLiteral("XXAVE"), *d.XXAVE);
            }
            // Set for each row, so J ends with the decimals of the last one.
            st.J = d.decimals;
        }
    }
    commit_rows(rows);
    reload_working(st, rows, working);
}

int import_rows(ChartState& st, ImportSource source, Cursor& rows)
{
    Shell& s = shell();
    const QString table = source == ImportSource::RCHK    ? QStringLiteral("RCHK")
                          : source == ImportSource::RCHK2 ? QStringLiteral("RCHK2")
                                                          : QStringLiteral("RCHK3");
    const bool product = source != ImportSource::RCHK3;
    const bool xrs = st.rules().family == spc::Family::XRs;
    const QString date_field = product ? QStringLiteral("CDATE") : QStringLiteral("TDATE");

    // The old rows go before the source is looked at. If the source table does not exist, the
    // document is left without data rows and the result is 0.
    delete_rows_of(rows, st.ddocuno);
    if (!s.kdbf->has_table(table)) {
        commit_rows(rows);
        return 0;
    }
    Cursor src(s.kdbf, table, table + QStringLiteral("_IMPORT"));
    int taken = 0;
    for (src.go_top(); !src.eof(); src.skip()) {
        const QDate d = src.get(date_field).to_date();
        // A document without a period takes only the undated records. With a period, both ends
        // count: 1 to 31 March takes a record of the 31st but none without a date.
        const bool in_period = st.START_DATE.isNull() && st.END_DATE.isNull()
                                   ? d.isNull()
                                   : d.isValid() && d >= st.START_DATE && d <= st.END_DATE;
        if (!in_period || is_generated(src)) continue;
        // The type text is TYPE1 as stored for the other family's import from RCHK3, and the
        // normalised TYPE in all other cases.
        const QString g = !xrs && !product ? src.get(QStringLiteral("TYPE1")).to_text().trimmed()
                                           : spc::normalise_type(src.get(QStringLiteral("TYPE")).to_text());
        if (xrs && product &&
            !spc::import_takes(st.NUM2, st.GGY, g, src.get(QStringLiteral("S281")).to_number()))
            continue;
        rows.append_blank();
        // Number, date and type are kept out because they are set below from the document and from
        // the values worked out above; the date may come from CDATE. NO is not set here, so the
        // new row's stays blank.
        copy_shared(src, rows, {kDocuno, QStringLiteral("TDATE"), QStringLiteral("G"), QStringLiteral("NO")});
        rows.set(kDocuno, st.ddocuno);
        rows.set(QStringLiteral("TDATE"), d);
        rows.set(QStringLiteral("G"), g);
        rows.set(kGeneratedMark, 0);
        ++taken;
    }
    commit_rows(rows);
    return taken;
}

bool holds_unstored_series(Cursor& working)
{
    // The search moves the cursor, so its place is kept and restored. At the end of the table
    // there is no record to return to, and the cursor goes to the first row.
    const int here = working.eof() ? 0 : working.recno();
    bool found = false;
    // A generated row with source 0 counts as unstored; one loaded from record 12 does not, though
    // it carries the mark too.
    for (working.go_top(); !working.eof() && !found; working.skip())
        found = is_generated(working) && working.get(kSourceRow).to_number() <= 0;
    if (here > 0)
        working.go_to(here);
    else
        working.go_top();
    return found;
}

void write_row_back(const ChartState& st, const Cursor& working, Cursor& rows)
{
    const QStringList readings = edited_reading_fields(st.rules(), st.NUM, st.NUM1);
    static const char* const ss[] = {"SS281", "SS282", "SS283"};
    rows.append_blank();
    // Every field the data rows share, the mark included: a generated row goes back
    // generated, a measured one measured.
    copy_shared(working, rows);
    // Air values go back as SS281 to the first air field, SS282 to A2 and SS283 to A3. An empty
    // list writes no readings.
    for (int i = 0; i < readings.size(); ++i) rows.set(readings[i], working.get(QString::fromLatin1(ss[i])));
}

bool write_back(const ChartState& st, Cursor& working, Cursor& rows)
{
    // Tested before anything is deleted, so a refused call leaves the stored rows as they are.
    if (st.ddocuno.isEmpty() || holds_unstored_series(working)) return false;
    // From here until the loop ends the working copy is the only source of these rows. Its source
    // numbers afterwards name the deleted records, until the copy is loaded again.
    delete_rows_of(rows, st.ddocuno);
    for (working.go_top(); !working.eof(); working.skip()) write_row_back(st, working, rows);
    working.go_top();
    return true;
}

namespace {

// The points of the working copy's rows: X as stored (`stored_x`) or from the row's values.
std::vector<spc::ChartPoint> working_points(const ChartState& st, Cursor& working, bool stored_x)
{
    // Both lists grow by one entry per row, in the cursor's order, so entry k belongs to row k.
    // When X is not taken as stored, 0 is passed for it and it has to come from the three values.
    std::vector<double> xx;
    std::vector<std::array<double, 3>> values;
    for (working.go_top(); !working.eof(); working.skip()) {
        xx.push_back(stored_x ? working.get(QStringLiteral("XXAVE")).to_number() : 0);
        values.push_back(chart_values(working));
    }
    working.go_top();
    return spc::chart_points(st.rules(), st.NUM, xx, values);
}

// RR of every row from its point: blank where the row has no range; the first point of an
// X–Rs chart keeps what it holds, as it has no moving range of its own.
void write_ranges(const ChartState& st, Cursor& working, const std::vector<spc::ChartPoint>& points)
{
    size_t k = 0;
    for (working.go_top(); !working.eof() && k < points.size(); working.skip(), ++k) {
        const spc::ChartPoint& p = points[k];
        if (p.r)
            set_field(working, QStringLiteral("RR"), *p.r);
        else if (!p.x || !st.rules().moving_range)
            working.set(QStringLiteral("RR"), Value());
    }
    working.go_top();
}

}  // namespace

void recompute_points(const ChartState& st, Cursor& working)
{
    // All points are worked out before the first row is written. The loop needs a point for each
    // row, also for a row without values.
    const std::vector<spc::ChartPoint> points = working_points(st, working, false);
    int k = 0;
    for (working.go_top(); !working.eof(); working.skip()) {
        const spc::ChartPoint& p = points[size_t(k)];
        // k is the point's index up to here and the row's number after: points[0] goes to the row
        // with NO 1.
        set_field(working, QStringLiteral("NO"), ++k);
        // A row without values has no point: its X stays blank.
        if (p.x)
            set_field(working, QStringLiteral("XXAVE"), *p.x);
        else
            working.set(QStringLiteral("XXAVE"), Value());
    }
    write_ranges(st, working, points);
}

QString statistics_step(ChartState& st, Cursor& header, Cursor& working, Cursor& classes, bool recount)
{
    if (!header.eof()) {
        st.UUL = header.get(QStringLiteral("UL")).to_number();
        st.LLL = header.get(QStringLiteral("LL")).to_number();
    }
    working.go_top();
    // An empty working copy ends the step early; the statistics, histogram and capability of the
    // last run stay in the state.
    if (working.eof()) return {};
    const std::vector<spc::ChartPoint> points = working_points(st, working, true);
    write_ranges(st, working, points);
    QStringList msgs;
    st.stats = spc::chart_statistics(st.rules(), st.NUM, points, st.계수1, st.계수2);
    if (!st.stats.message.isEmpty()) msgs << st.stats.message;
    // Without usable points only the statistics are new; the histogram, the class table and the
    // capability are not touched.
    if (st.stats.n == 0) return msgs.join(u'\n');
    const std::vector<double> x = spc::point_values(points);
    // Without recount the class count already in the state is used, so one chosen elsewhere is
    // kept.
    if (recount) st.구간수 = spc::default_class_count(int(x.size()));
    st.hist = spc::histogram(st.NUM, x, st.구간수);
    if (!st.hist.ok) msgs << st.hist.message;
    classes.zap();
    for (int c : st.hist.counts) {
        classes.append_blank();
        // NO holds the count of the class, not its number: counts of 2, 5 and 3 give three rows
        // with 2, 5 and 3.
        classes.set(QStringLiteral("NO"), c);
    }
    const spc::Capability cap =
        spc::capability(st.rules(), st.NUM, st.stats.mean, st.stats.sd, st.UUL, st.LLL);
    // A capability that could not be computed does not replace the last one; its message still
    // goes to the caller.
    if (cap.computed) st.cap = cap;
    if (!cap.message.isEmpty()) msgs << cap.message;
    return msgs.join(u'\n');
}

std::vector<spc::ChartPoint> chart_points_of(const ChartState& st, Cursor& working)
{
    return working_points(st, working, true);
}

QString histogram_data(const ChartState& st, Cursor& working)
{
    working.go_top();
    if (working.eof()) return {};
    const QString text = spc::histogram_text(st.NUM, st.hist);
    // Fills the table that prt_xgra() prints as the histogram page, and throws when that area is
    // not open.
    feed_chart_table(st.area(chart_area::HISTO), text);
    return text;
}

}  // namespace kv
