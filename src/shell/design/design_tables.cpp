#include "shell/design/design_tables.h"

#include "shell/commits.h"

namespace kv {
namespace {

FieldDef C(const QString& name, int width) { return {name, 'C', width, 0}; }
FieldDef N(const QString& name, int width, int decimals = 0) { return {name, 'N', width, decimals}; }

void batch_fields(QList<FieldDef>& f, const char* stem, int width, int decimals, int count = 3)
{
    for (int i = 1; i <= count; ++i)
        f.append(N(QString::fromLatin1(stem) + QString::number(i), width, decimals));
}

// The batches' materials, the three specimen batches' strengths and the specimen-batch plan,
// laid out alike in both design documents after their own trial-batch fields.
void material_and_specimen_fields(QList<FieldDef>& f, int batches)
{
    for (int i = 1; i <= batches; ++i) f << C(QStringLiteral("BI%1").arg(i), 10);
    for (const char* stem : {"SCE", "SSD", "SGR", "SWA"}) batch_fields(f, stem, 7, 1, batches);
    batch_fields(f, "SAD", 7, 2, batches);
    for (const char* stem : {"BCE", "BSD", "BGR", "BWA"}) batch_fields(f, stem, 7, 1, batches);
    batch_fields(f, "BAD", 8, 1, batches);
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) f << N(QStringLiteral("S%1%2").arg(i).arg(j), 5, 1);
    batch_fields(f, "GUWC", 5, 1);
    batch_fields(f, "GUSA", 5, 1);
    batch_fields(f, "GUWA", 4, 0);
    batch_fields(f, "GUSL", 5, 1);
    batch_fields(f, "GUCE", 7, 2);
    batch_fields(f, "GUAR", 5, 2);
}

// Marks of generated values: slump and air of each trial batch, the three strengths of each
// specimen batch, the specimen slumps then airs.
void generated_marks(QList<FieldDef>& f, int batches)
{
    for (int i = 1; i <= batches; ++i) f << C(QStringLiteral("GEN_B%1").arg(i), 2);
    for (int i = 1; i <= 3; ++i) f << C(QStringLiteral("GEN_S%1").arg(i), 3);
    f << C("GEN_GU", 6);
}

}  // namespace

TableDef nasatest_table()
{
    QList<FieldDef> f{C("DOCUNO", 10), {"TDATE", 'D', 8, 0}, C("NAP", 40),   C("MAN", 20),   C("M_CODE", 4),
                      C("HMAN", 20),   C("H_CODE", 4),       C("TNO", 20),   C("SJEJO", 30), C("GJEJO", 30),
                      C("AJEJO", 30),  C("BIGO", 10),        N("USE_CHK", 1)};
    // Mix identification.
    f << C("MSX", 2) << N("SNO", 4) << C("TYPE", 20) << C("GU", 12);
    // Design conditions, targets and controls (masks 999.9 and 99.9 where the boxes have them).
    f << N("PJPC", 6, 2) << N("LSA", 5, 1) << N("NWC", 5, 1) << N("PYAR", 5, 2) << N("GHUB", 5, 2)
      << N("SPYO", 5, 2) << N("GPYO", 5, 2) << N("MOSLMP", 5, 1) << N("WCSA", 5, 2) << N("PYOWA", 5, 1)
      << N("GIWA", 5, 1) << N("PYOSA", 4, 1) << N("GISA", 4, 1) << N("CHWC", 4, 1) << N("GIWC", 4, 1)
      << N("TE1", 1) << N("NUMBER", 1) << N("GV", 4, 1) << N("BO", 5, 1) << N("LWA", 5, 1) << N("TSL", 5, 1);
    // Trial batches.
    batch_fields(f, "WC", 5, 1);
    batch_fields(f, "WA", 7, 2);
    batch_fields(f, "SA", 6, 2);
    batch_fields(f, "SL", 5, 1);
    batch_fields(f, "AR", 5, 2);
    batch_fields(f, "SU", 7, 2);
    batch_fields(f, "MI", 5, 1);
    material_and_specimen_fields(f, 3);
    // The final mix and the chart bounds.
    f << N("MOSTR", 5, 1) << N("MOWC", 5, 1) << N("MOWA", 6, 1) << N("MOCE", 6, 1) << N("MAX_STR", 5, 1)
      << N("MIN_STR", 5, 1) << N("MAX_WC", 5, 1) << N("MIN_WC", 5, 1);
    generated_marks(f, 3);
    return with_document_indexes({kDesignTable, f});
}

TableDef page2_table()
{
    QList<FieldDef> f{C("DOCUNO", 10)};
    batch_fields(f, "WC", 5, 1, 9);
    for (int b = 1; b <= 9; ++b)
        for (int n = 1; n <= 9; ++n) f << N(QStringLiteral("SL%1%2").arg(b).arg(n), 5, 1);
    for (int b = 1; b <= 9; ++b) f << C(QStringLiteral("GEN_P%1").arg(b), 9);
    return {kPage2Table, f, {{"DOCUNO"}}};
}

TableDef coefficient_table()
{
    return {kCoefficientTable,
            {C("DOCUNO", 10), N("토목A", 9, 4), N("토목B", 9, 4), N("분자", 9, 4), N("분모", 9, 4),
             N("K강도", 6, 1)},
            {{"DOCUNO"}}};
}

FreeTableDef chart_table()
{
    // CW, GR_CHK and 목표WC are the six-page mix design's: the B/W of each row and the marks
    // of the measured points and of the target row.
    const TableDef def{
        QStringLiteral("GRAPHWC"),
        {N("WC", 7, 2), N("RR", 7, 2), {"GEN1", 'G', 10, 0}, N("CW", 7, 3), N("GR_CHK", 1), N("목표WC", 1)}};
    return {kChartTablePath, def, QList<QList<Value>>(4, {Value(0), Value(0)})};
}

FreeTableDef page2_chart_table()
{
    const TableDef def{QStringLiteral("GRAPHWC1"),
                       {N("WC", 7, 2), N("CW", 7, 3), N("RR", 7, 2), {"GEN1", 'G', 10, 0}}};
    return {kPage2ChartTablePath, def, QList<QList<Value>>(10, {Value(0), Value(0), Value(0)})};
}

FreeTableDef print_copy_table()
{
    QList<FieldDef> f{C("DOCUNO", 10)};
    batch_fields(f, "WC", 5, 1);
    batch_fields(f, "WA", 4, 0);
    batch_fields(f, "SA", 5, 1);
    batch_fields(f, "GUSL", 5, 1);
    batch_fields(f, "S1", 5, 1);
    f << C("GEN_GU", 6) << C("GEN_S1", 3);
    return {kPrintCopyPath, {QStringLiteral("NASATEST"), f}, {{Value(QString())}}};
}

TableDef ynasatest_table()
{
    QList<FieldDef> f{C("DOCUNO", 10), {"TDATE", 'D', 8, 0}, C("NAP", 40),   C("TNO", 20),
                      C("SJEJO", 30),  C("GJEJO", 30),       C("AJEJO", 30), N("USE_CHK", 1)};
    f << C("MSX", 2) << N("SNO", 4) << C("TYPE", 20);
    // Conditions, targets and controls (masks 999.9 and 99.9 where the boxes have them).
    f << N("PJPC", 6, 2) << N("SHUB", 5, 2) << N("GHUB", 5, 2) << N("SPYO", 5, 2) << N("GPYO", 5, 2)
      << N("PYAR", 5, 2) << N("FLOW", 5, 1) << N("MOSLMP", 5, 1) << N("WCSA", 5, 2) << N("PYOWA", 5, 1)
      << N("GIWA", 5, 1) << N("PYOSA", 4, 1) << N("GISA", 4, 1) << N("CHWC", 4, 1) << N("GIWC", 4, 1)
      << N("ONDO", 5, 1) << N("NWC", 5, 1) << N("MOSTR", 6, 2) << N("BO", 5, 1) << N("GV", 4, 1)
      << N("TE1", 1) << N("TSL", 5, 1);
    // The four trial batches.
    batch_fields(f, "WC", 5, 1, 4);
    batch_fields(f, "SA", 6, 2, 4);
    batch_fields(f, "WA", 7, 2, 4);
    batch_fields(f, "SL", 5, 1, 4);
    batch_fields(f, "AR", 5, 2, 4);
    batch_fields(f, "SU", 7, 2, 4);
    batch_fields(f, "MI", 5, 1, 4);
    material_and_specimen_fields(f, 4);
    f << N("NUMBER", 1) << N("MOCE", 6, 1) << N("MOWA", 6, 1) << N("MOWC", 5, 1);
    generated_marks(f, 4);
    return with_document_indexes({kFourBatchTable, f});
}

// The chart tables only the four-batch screen holds: four rows, as GRAPHWC.
FreeTableDef side_chart_table(const QString& path, const QString& name)
{
    const TableDef def{name, {N("WC", 7, 2), N("RR", 7, 2), {"GEN1", 'G', 10, 0}}};
    return {path, def, QList<QList<Value>>(4, {Value(0), Value(0)})};
}

FreeTableDef chart3_table() { return side_chart_table(kChart3TablePath, QStringLiteral("GRAPHWC2")); }
FreeTableDef chart4_table() { return side_chart_table(kChart4TablePath, QStringLiteral("GRAPHWC3")); }

void declare_design_tables(Schemas& s)
{
    s.add(Store::KDBF, {nasatest_table(), page2_table(), coefficient_table(), ynasatest_table()});
    s.add_free(chart3_table());
    s.add_free(chart4_table());
    s.add_free(chart_table());
    s.add_free(page2_chart_table());
    s.add_free(print_copy_table());
}

QString design_input_mask(const QString& field)
{
    const QString f = field.trimmed().toUpper();
    if (f == QLatin1String("SNO")) return QStringLiteral("9999");
    // The specimen diameter is kept as a text, but it is a number of millimetres.
    if (f == QLatin1String("PYOWA") || f == QLatin1String("GIWA") || f == QLatin1String("BIGO"))
        return QStringLiteral("999.9");
    for (const char* m : {"PYOSA", "GISA", "CHWC", "GIWC", "GV"})
        if (f == QLatin1String(m)) return QStringLiteral("99.9");
    return {};
}

QStringList design_reading_fields(int batches)
{
    QStringList f;
    for (int i = 1; i <= batches; ++i)
        f << QStringLiteral("SL%1").arg(i) << QStringLiteral("AR%1").arg(i) << QStringLiteral("BI%1").arg(i)
          << QStringLiteral("GEN_B%1").arg(i);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) f << QStringLiteral("S%1%2").arg(i).arg(j);
        f << QStringLiteral("GEN_S%1").arg(i) << QStringLiteral("GUSL%1").arg(i)
          << QStringLiteral("GUAR%1").arg(i);
    }
    f << QStringLiteral("GEN_GU");
    return f;
}

void clear_design_readings(Cursor& c, int batches)
{
    for (const QString& field : design_reading_fields(batches))
        if (c.structure().position(field)) set_field(c, field, Value());
}

QStringList design_recomputed_fields()
{
    QStringList f{"MOSLMP", "WCSA", "GIWA", "GISA",    "GIWC",    "NUMBER", "MOSTR", "MOWC",
                  "MOWA",   "MOCE", "GU",   "MAX_STR", "MIN_STR", "MAX_WC", "MIN_WC"};
    for (int i = 1; i <= 3; ++i)
        for (const char* stem : {"WC", "SCE", "SSD", "SGR", "SAD", "SWA", "BCE", "BSD", "BGR", "BAD", "BWA",
                                 "GUWC", "GUSA", "GUWA", "GUCE"})
            f << QString::fromLatin1(stem) + QString::number(i);
    return f;
}

QStringList four_batch_recomputed_fields()
{
    QStringList f{"NUMBER", "MOSTR", "MOCE", "MOWA", "MOWC"};
    for (int i = 1; i <= 4; ++i)
        for (const char* stem :
             {"WA", "SA", "SCE", "SSD", "SGR", "SAD", "SWA", "BCE", "BSD", "BGR", "BAD", "BWA"})
            f << QString::fromLatin1(stem) + QString::number(i);
    for (int i = 1; i <= 3; ++i)
        for (const char* stem : {"GUWC", "GUSA", "GUWA", "GUCE"})
            f << QString::fromLatin1(stem) + QString::number(i);
    return f;
}

}  // namespace kv
