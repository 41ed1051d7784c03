/*
 * Names, declares and opens the tables of the two chart families, and moves data in and out of the
 * charts stored in them. chart_family supplies the names and paths that the rest relies on:
 * declare_chart_tables registers the layouts under them, and open_chart_areas puts the tables into
 * the work areas the chart screens use. A stored chart is an object in the first row of a
 * one-field table; feed_chart_table replaces its data and chart_table_data reads it back.
 */
#include "screens/chart/chart_tables.h"

#include "chart/chart.h"
#include "screens/product/product_tables.h"
#include "shell/schemas.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The field that holds a stored chart. chart_object_table spells the same name out, so the two
// must change together.
const QString kGen = QStringLiteral("GEN1");

// Each entry gives name, type, width and decimals. The list sits in the middle of chart_rows_table
// and is shared by every table built from it.
QList<FieldDef> reading_fields()
{
    return {{"S1", 'N', 6, 1},   {"S2", 'N', 6, 1}, {"S3", 'N', 6, 1},   {"A1", 'N', 5, 1},
            {"A2", 'N', 5, 1},   {"A3", 'N', 5, 1}, {"S281", 'N', 6, 1}, {"S282", 'N', 6, 1},
            {"S283", 'N', 6, 1}, {"SL", 'N', 6, 1}, {"AIR", 'N', 5, 1},  {"FM1", 'N', 6, 3},
            {"FM2", 'N', 6, 3},  {"FM3", 'N', 6, 3}};
}

TableDef chart_object_table(const QString& name) { return {name, {{"GEN1", 'G', 10, 0}}}; }

// The common format of both control charts. The order of the series matters: default_r_chart
// recolours the first one by its position.
ChartFormat chart_format(const QString& title, const QString& y_title)
{
    ChartFormat f;
    f.title = title;
    f.size_mm = {180, 70};
    f.legend = LegendPlace::None;
    f.y.title = y_title;
    f.series = {
        SeriesStyle{QStringLiteral("X"), QColor(0, 0, 255), LineStyle::Solid, 1.0, Marker::FilledCircle, 4},
        SeriesStyle{QStringLiteral("CL"), QColor(255, 0, 0), LineStyle::Solid, 1.0, Marker::None, 0},
        SeriesStyle{QStringLiteral("UCL"), QColor(0, 128, 128), LineStyle::Dash, 1.0, Marker::None, 0},
        SeriesStyle{QStringLiteral("LCL"), QColor(0, 128, 128), LineStyle::Dash, 1.0, Marker::None, 0}};
    return f;
}

// The forms print the charts' titles themselves.
QByteArray default_x_chart() { return Chart(ChartKind::Control, chart_format({}, {})).to_bytes(); }
// Starts from the X chart's format and changes only the height, the lower end of the axis and the
// colour of the curve.
QByteArray default_r_chart()
{
    ChartFormat f = chart_format({}, {});
    f.size_mm = {180, 50};
    f.y.min = 0;  // a range is never below 0
    f.series[0].colour = QColor(0, 96, 0);
    return Chart(ChartKind::Control, f).to_bytes();
}
QByteArray default_histo()
{
    ChartFormat f;
    f.title = QStringLiteral("히스토그램");
    f.size_mm = {170, 110};
    f.legend = LegendPlace::None;
    // Without a gap the bars touch, as the classes of a histogram adjoin.
    f.bar_gap = 0;
    f.bar_labels = true;
    f.x.title = QStringLiteral("계급값");
    f.y.title = QStringLiteral("도수");
    f.series = {SeriesStyle{QString(), QColor(0, 160, 160), LineStyle::Solid, 1.0, Marker::None, 0}};
    return Chart(ChartKind::Bar, f).to_bytes();
}

// Declares a one-row table that already holds the default chart, so there is a chart to feed from
// the start.
void declare_chart_object(const QString& path, const QByteArray& chart)
{
    const QString table = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    Schemas::instance().add_free({path, chart_object_table(table), {{Value::binary(chart)}}});
}

// The empty list means that the table starts without rows.
void declare_free(const QString& path, const TableDef& def) { Schemas::instance().add_free({path, def, {}}); }

// The part after the last backslash: WORK\LIST gives LIST. Without a backslash lastIndexOf returns
// -1, and mid(0) gives the whole text.
QString table_of(const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1); }

}  // namespace

// The two families are built once and live until the program ends, so the references and pointers
// handed out stay valid. The values are given by position and must follow the member order of
// ChartFamily. XBAR1 occurs in both families in different places, so that name alone does not tell
// the family.
const ChartFamily& chart_family(spc::Family f)
{
    static const ChartFamily xrs{spc::Family::XRs,
                                 QStringLiteral("XRSCHART"),
                                 QStringLiteral("XBAR"),
                                 QStringLiteral("XBAR1"),
                                 QStringLiteral("GA_XBAR"),
                                 QString(),
                                 QStringLiteral("관리도인쇄"),
                                 QStringLiteral("X - RS 관 리 도"),
                                 QStringLiteral("검 사 항 목"),
                                 QStringLiteral(" >   Xrs 관리 도 DATA       < "),
                                 QStringLiteral("ga_xrs")};
    static const ChartFamily xbar{spc::Family::XbarR,
                                  QStringLiteral("XRSCHART1"),
                                  QStringLiteral("XBAR1"),
                                  QStringLiteral("XBAR2"),
                                  QStringLiteral("GA_XBAR1"),
                                  QStringLiteral("1"),
                                  QStringLiteral("관리도인쇄1"),
                                  QStringLiteral("Xbar - R 관 리 도"),
                                  QStringLiteral("검 사  항 목"),
                                  QStringLiteral(" >   Xrs 관리 도 DATA       < "),
                                  QStringLiteral("ga_xrs1")};
    return f == spc::Family::XRs ? xrs : xbar;
}

// Spaces around the name and its case do not matter. Only the argument is put into capitals, so
// the header names themselves must be in capitals to be found. An unknown name gives null, which
// the caller has to check.
const ChartFamily* chart_family_of(const QString& name)
{
    const QString n = name.trimmed().toUpper();
    for (spc::Family f : {spc::Family::XRs, spc::Family::XbarR})
        if (chart_family(f).header == n) return &chart_family(f);
    return nullptr;
}

// Both families have the same header layout; only the table name differs.
TableDef chart_header_table(const QString& name)
{
    return {name, {{"DOCUNO", 'C', 10, 0}, {"GG1", 'D', 8, 0},    {"GG2", 'D', 8, 0},   {"NNUM1", 'N', 2, 0},
                   {"NNUM2", 'N', 2, 0},   {"GY", 'C', 20, 0},    {"PJ", 'C', 20, 0},   {"CJ", 'C', 10, 0},
                   {"UL", 'N', 9, 3},      {"LL", 'N', 9, 3},     {"GESU1", 'N', 6, 3}, {"GESU2", 'N', 6, 3},
                   {"TNO", 'C', 20, 0},    {"GI", 'C', 10, 0},    {"SK", 'C', 10, 0},   {"SG", 'C', 10, 0},
                   {"MAN", 'C', 20, 0},    {"M_CODE", 'C', 4, 0}, {"HMAN", 'C', 20, 0}, {"H_CODE", 'C', 4, 0},
                   {"ED", 'N', 8, 2},      {"GU", 'C', 10, 0},    {"JA", 'C', 10, 0},   {"NAP", 'C', 40, 0},
                   {"USE_CHK", 'N', 1, 0}}};
}

// The one layout for the stored rows, the GA rows, the working copy and the list copy. As the
// field names agree, rows can be copied between them by name, and the generated mark goes along
// with them.
TableDef chart_rows_table(const QString& name)
{
    QList<FieldDef> f{{"DOCUNO", 'C', 10, 0}, {"NO", 'N', 5, 0}, {"TDATE", 'D', 8, 0}, {"G", 'C', 20, 0}};
    f += reading_fields();
    f += QList<FieldDef>{{"XAVE", 'N', 6, 1},        {"SS281", 'N', 9, 3}, {"SS282", 'N', 9, 3},
                         {"SS283", 'N', 9, 3},       {"XXAVE", 'N', 9, 3}, {"RR", 'N', 9, 3},
                         {kGeneratedMark, 'N', 1, 0}};
    return {name, f};
}

// The inspection layouts are taken from the product tables, so they are defined in one place only.
TableDef rchk_table(const QString& name) { return rchk_document_table(name); }

TableDef rchk3_table() { return rchk3_document_table(); }

// Registers both families' stored tables, free work tables and chart objects, then the inspection
// tables that are not yet declared.
void declare_chart_tables()
{
    Schemas& s = Schemas::instance();
    for (spc::Family fam : {spc::Family::XRs, spc::Family::XbarR}) {
        const ChartFamily& f = chart_family(fam);
        s.add(Store::KDBF, chart_header_table(f.header));
        s.add(Store::KDBF, chart_rows_table(f.rows));
        s.add(Store::KDBF, chart_rows_table(f.ga_rows));
        TableDef working = chart_rows_table(table_of(f.working()));
        // Added to the working copy alone; the stored rows and the list copy do without it.
        working.fields.append({kSourceRow, 'N', 9, 0});
        declare_free(f.working(), working);
        declare_free(f.list_copy(), chart_rows_table(table_of(f.list_copy())));
        declare_free(f.classes(), {table_of(f.classes()), {{"NO", 'N', 5, 0}}});
        // Starts with one row of zeros and empty texts, so there is a row to write the limits
        // into. The seven values stand in the order of the seven fields and must be kept in step
        // with them.
        Schemas::instance().add_free(
            {f.limits(),
             {table_of(f.limits()),
              {{"G_UUU", 'N', 9, 3},
               {"G_LLL", 'N', 9, 3},
               {"go_ggy", 'C', 20, 0},
               {"xave", 'N', 9, 3},
               {"bbn", 'N', 6, 2},
               {"xcnt", 'N', 5, 0},
               {"DOCUNO", 'C', 10, 0}}},
             {{Value(0), Value(0), Value(QString()), Value(0), Value(0), Value(0), Value(QString())}}});
        declare_chart_object(f.x_chart(), default_x_chart());
        declare_chart_object(f.r_chart(), default_r_chart());
        declare_chart_object(f.histo(), default_histo());
    }
    // The inspections the import reads; their screens complete them.
    for (const TableDef& t :
         {rchk_table(QStringLiteral("RCHK")), rchk_table(QStringLiteral("RCHK2")), rchk3_table()}) {
        // A table already declared under this name stays as it is. The check sees only what has
        // been declared up to now, so the order of the declarations counts.
        bool declared = false;
        for (const TableDef& d : s.tables(Store::KDBF)) declared = declared || d.name == t.name;
        if (!declared) s.add(Store::KDBF, t);
    }
}

// Opens one family's tables in the fixed work areas. Both families use the same area numbers, so
// the screens need not know which one is open.
void open_chart_areas(const ChartFamily& f, WorkAreas& areas)
{
    Shell& s = shell();
    Cursor& rows = areas.use(chart_area::ROWS, s.kdbf, f.rows, f.rows_alias);
    // Changes to the rows are held back until they are committed, also when they concern several
    // rows, as after deleting in the browse.
    rows.set_buffering(Buffering::Table);
    // Document number, then test date as yyyy.mm.dd, then specification: the rows of one
    // document lie together.
    rows.define_order(QStringLiteral("XRS_IDX"), [](const Cursor& c) {
        // The number is padded to 10 characters so that the date always starts at the same place.
        // Unpadded, document 12 with a date in 2001 would begin with 122001 and fall among the
        // rows of document 122.
        return c.get(QStringLiteral("DOCUNO")).to_text().leftJustified(10, QLatin1Char(' ')) +
               c.get(QStringLiteral("TDATE")).to_date().toString(QStringLiteral("yyyy.MM.dd")) +
               c.get(QStringLiteral("G")).to_text();
    });
    rows.set_order(QStringLiteral("XRS_IDX"));
    areas.use(chart_area::GA_ROWS, s.kdbf, f.ga_rows, f.ga_rows);
    struct Work {
        int area;
        QString path;
        bool empty;
    };
    // Only the list copy and the working copy are emptied on opening. The limits, the classes and
    // the charts keep what they hold, and with it the charts' formats.
    for (const Work& w :
         {Work{chart_area::LIST, f.list_copy(), true}, Work{chart_area::WORKING, f.working(), true},
          Work{chart_area::LIMITS, f.limits(), false}, Work{chart_area::CLASSES, f.classes(), false},
          Work{chart_area::X_CHART, f.x_chart(), false}, Work{chart_area::HISTO, f.histo(), false},
          Work{chart_area::R_CHART, f.r_chart(), false}}) {
        const QString table = table_of(w.path);
        std::shared_ptr<Database> db = s.open_free_table(w.path);
        // Opened for sole use, since zap here and pack in feed_chart_table rewrite the whole
        // table.
        Cursor& c = areas.use(w.area, db, table, table, OpenMode::Exclusive);
        // Set before the zap, so that emptying the table goes straight to it and leaves nothing
        // waiting for a commit.
        c.set_buffering(Buffering::None);
        if (w.empty) c.zap();
    }
}

// Puts new tab-separated data into the stored chart and leaves the table with a single row and the
// cursor on it.
void feed_chart_table(Cursor& c, const QString& tsv)
{
    // Every row but the first goes for good; the first keeps the chart object.
    c.go_top();
    if (c.eof()) c.append_blank();
    // The row to keep is remembered by record number, because the cursor moves on through the
    // others. pack then removes the rows marked deleted.
    const int first = c.recno();
    for (c.go_top(); !c.eof(); c.skip())
        if (c.recno() != first) c.delete_row();
    c.pack();
    c.go_top();
    const QByteArray bytes = c.get(kGen).to_binary();
    // A row just appended holds no chart, so a plain line chart takes its place. Otherwise the
    // stored chart is read, and as only its data is replaced, its format and styles stay.
    Chart chart = Chart::is_chart(bytes) ? Chart::from_bytes(bytes) : Chart(ChartKind::Line, ChartFormat{});
    chart.set_data_tsv(tsv);
    c.set(kGen, Value::binary(chart.to_bytes()));
    if (c.has_changes()) commit_or_keep(c);
    c.go_top();
}

// Reads the data of the first row's chart. An empty table and a field without a chart both give an
// empty text, so the caller cannot tell them apart. The cursor is left at the top.
QString chart_table_data(Cursor& c)
{
    c.go_top();
    if (c.eof()) return {};
    const QByteArray bytes = c.get(kGen).to_binary();
    return Chart::is_chart(bytes) ? Chart::from_bytes(bytes).data_tsv() : QString();
}

}  // namespace kv
