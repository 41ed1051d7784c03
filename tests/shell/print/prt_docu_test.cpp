/*
 * Runs prt_docu against small document tables and checks which documents it recomputes, which
 * copies reach the sink and what state it leaves behind. A test adds its rows first and then calls
 * open_screen, because that call puts the cursor on the newest row, sets the globals and zeroes
 * the margins and the blank-form count. Special values for those globals therefore go in between
 * open_screen and prt_docu. The results are read from three places: the screen's recomputed list,
 * the copies in RecordingSink, and the cursors in the document area and in work area 7.
 */
#include "shell/print/prt_docu.h"

#include <QRegularExpression>

#include "shell/print/gul.h"
#include "shell/print/print_fixture.h"

namespace kv::test {
namespace {

using PrtDocu = PrintFixture;

// The first document number the copy prints.
QString docuno(const ReportDocument& d)
{
    // The anchors make this match a text of exactly ten digits, so 2024031502-1 or a number inside
    // a longer text is passed over.
    static const QRegularExpression number(QStringLiteral("^\\d{10}$"));
    for (const QString& t : printed_texts(d))
        if (number.match(t).hasMatch()) return t;
    // An empty result means that the copy shows no such number, so a comparison with a real number
    // then fails.
    return {};
}

// The request keeps only the address of the sink, so the sink has to live until prt_docu returns.
// Fields not set here stay at their defaults.
PrintRequest range(const QString& first, const QString& last, int copies, PrintSink* sink)
{
    PrintRequest r;
    r.ss_docu = first;
    r.ll_docu = last;
    r.p_copy = copies;
    r.sink = sink;
    return r;
}

// RCHK fills up in steps of 13: 5 rows print as 13 and 15 as 26, while 13 rows get nothing added.
// The 30 rows also stay 30 and are not filled up to 39. WCON fills up in steps of 2, so 3 rows
// become 4.
TEST_F(PrtDocu, ManyRowKindsArePaddedToFullPages)
{
    struct Case {
        const char* kind;
        int rows;
        int printed;
    };
    const Case cases[] = {
        {"RCHK", 5, 13}, {"RCHK", 15, 26}, {"RCHK", 30, 30}, {"RCHK", 13, 13}, {"WCON", 3, 4}};
    const QString today = Value(QDate::currentDate()).to_text();
    int n = 0;
    for (const Case& c : cases) {
        const QString kind = QString::fromUtf8(c.kind);
        // Gives 2024031501 for the first case, 2024031502 for the second and so on. Rows of
        // earlier cases stay in the document table, so each case needs a number of its own.
        const QString no = QStringLiteral("20240315%1").arg(++n, 2, 10, QLatin1Char('0'));
        // Real rows dated before today, stored in reverse order of time.
        add_rows(kind, no, c.rows, [&](Cursor& row, int i) {
            // WCON has no CDATE, CTIME or CNO field to fill.
            if (kind != QLatin1String("RCHK")) return;
            row.set(QStringLiteral("CDATE"), QDate(2024, 3, 15));
            // Row 0 gets 1800, row 1 gets 1790, and row 29 of the longest case 1510. The times are
            // all different, which the strict comparison further down relies on.
            row.set(QStringLiteral("CTIME"),
                    QStringLiteral("%1").arg(1800 - i * 10, 4, 10, QLatin1Char('0')));
            row.set(QStringLiteral("CNO"), QString::number(i + 1));
        });
        // Each case gets a new TestScreen here, so its recomputed list starts empty and can be
        // compared with this one number.
        Cursor& doc = open_screen(kind, 2);
        doc.go_top();
        ASSERT_TRUE(doc.locate(
            [&](const Cursor& r) { return r.get(QStringLiteral("DOCUNO")).to_text().trimmed() == no; }));
        RecordingSink sink;
        prt_docu(1, range(no, no, 1, &sink));
        ASSERT_EQ(sink.copies.size(), 1) << c.kind << " " << c.rows;
        EXPECT_EQ(sink.copies[0].rows, c.printed) << c.kind << " " << c.rows;
        EXPECT_EQ(screen->recomputed, QStringList{no});

        Cursor& work = *shell->areas.area(7);
        // The RCHK cases share one work table file. The exact count shows that rows of an earlier
        // case are no longer visible in it.
        EXPECT_EQ(work.count_visible(), c.printed);
        if (kind != QLatin1String("RCHK")) continue;
        EXPECT_EQ(work.order(), QStringLiteral("rch2"));  // kept after the print
        int i = 0;
        QString last_time;
        for (work.go_top(); !work.eof(); work.skip(1), ++i) {
            // Filler rows have an empty document number and come after the document's own rows,
            // because their date is today and the real rows are from 2024.
            EXPECT_EQ(work.get(QStringLiteral("DOCUNO")).to_text().trimmed(), i < c.rows ? no : QString());
            const QString time = text(work, "CTIME");
            if (i < c.rows) {
                // The empty last_time is less than any time, so the first row passes. Comparing as
                // text is right because the times have four digits.
                EXPECT_LT(last_time, time);  // ordered by date, then time
                last_time = time;
            } else {
                EXPECT_EQ(work.get(QStringLiteral("CDATE")).to_text(), today);
                // 2459 is later than any real clock time, so in an order by date and time a filler
                // row also stays behind real rows dated today.
                EXPECT_EQ(time, QStringLiteral("2459"));
                EXPECT_EQ(text(work, "CNO"), QStringLiteral("9999"));
            }
        }
    }
}

// A row appended to fill the page holds zeros in its numeric fields: they print blank, the
// document's own rows as they stand.
TEST_F(PrtDocu, FillerRowsReadNoNumbers)
{
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031501"), 1);
    Cursor& doc = open_screen(QStringLiteral("WCON"), 2);
    doc.go_top();
    RecordingSink sink;
    prt_docu(1, range(QStringLiteral("2024031501"), QStringLiteral("2024031501"), 1, &sink));
    Cursor& work = *shell->areas.area(7);
    ASSERT_EQ(work.count_visible(), 2);
    QString numeric;
    // Takes the first numeric field of the structure, which for WCON is USE_CHK, so the test does
    // not depend on a field name.
    for (const FieldDef& f : work.structure().fields())
        if (f.type == 'N' && numeric.isEmpty()) numeric = f.name;
    ASSERT_FALSE(numeric.isEmpty());
    // The 1 is the number of rows that belong to the document; rows after it count as filler.
    FilledRows rows(work, 1);
    rows.go_top();
    ASSERT_TRUE(rows.field(numeric));
    EXPECT_EQ(rows.field(numeric)->type(), ValueType::Number);
    rows.skip();
    ASSERT_FALSE(rows.eof());
    // The field must still be found on the filler row; only its value is null. A field that is not
    // found would be a different result, and the next line could not read it.
    ASSERT_TRUE(rows.field(numeric));
    EXPECT_TRUE(rows.field(numeric)->is_null());
    // Text fields are not turned into nulls on a filler row, only numeric ones.
    EXPECT_EQ(rows.field(QStringLiteral("DOCUNO"))->type(), ValueType::Text);
}

TEST_F(PrtDocu, RangeWalkStopsAtTheFirstDocumentOutsideItAndBeforeAHyphenNumber)
{
    // The numbers are stored out of order on purpose: 05 is record 3 and stands before 03, which
    // is record 4.
    for (const char* no : {"2024031501", "2024031502", "2024031505", "2024031503"})
        add_rows(QStringLiteral("TESTDOC"), QString::fromUtf8(no), 1);
    Cursor& doc = open_screen(QStringLiteral("TESTDOC"), 1);
    RecordingSink sink;
    prt_docu(1, range(QStringLiteral("2024031501"), QStringLiteral("2024031503"), 2, &sink));
    // 03 lies in the range but after 05, which does not.
    EXPECT_EQ(screen->recomputed, (QStringList{"2024031501", "2024031502"}));
    ASSERT_EQ(sink.copies.size(), 4);
    EXPECT_EQ(docuno(sink.copies[0]), QStringLiteral("2024031501"));
    // The copies of one document follow each other: 01, 01, 02, 02, and not 01, 02, 01, 02.
    EXPECT_EQ(docuno(sink.copies[1]), QStringLiteral("2024031501"));
    EXPECT_EQ(docuno(sink.copies[3]), QStringLiteral("2024031502"));
    EXPECT_EQ(sink.copies[0].rows, 1);
    // The global keeps the last document printed, although the cursor goes back to record 4, which
    // holds 03.
    EXPECT_EQ(shell->g.ddocuno.to_text().trimmed(), QStringLiteral("2024031502"));
    EXPECT_EQ(doc.recno(), 4);  // back on the record that was current
    // The sink is finished once for the whole print, not once for each document or copy.
    EXPECT_EQ(sink.finished, 1);
}

// Where the walk starts is the first row of the table's current order that begins with the
// first number (a stored number with a leading blank among them); the walk goes on in that
// order from there.
TEST_F(PrtDocu, TheWalkStartsAtTheFirstMatchOfTheCurrentOrder)
{
    const QList<std::pair<const char*, const char*>> rows = {
        {"2024031502", "다"}, {" 2024031501", "가"}, {"2024031503", "나"}, {"2024031601", "라"}};
    for (const auto& [no, nap] : rows)
        add_rows(QStringLiteral("TESTDOC"), QString::fromUtf8(no), 1,
                 [nap](Cursor& c, int) { c.set(QStringLiteral("AGG"), QString::fromUtf8(nap)); });
    Cursor& doc = open_screen(QStringLiteral("TESTDOC"), 1);
    RecordingSink in_records;
    // The first number may be just a beginning: 20240315 fits record 1, so the walk starts at 02.
    // It ends at 2024031601, which is above 2024031599.
    prt_docu(1, range(QStringLiteral("20240315"), QStringLiteral("2024031599"), 1, &in_records));
    EXPECT_EQ(screen->recomputed, (QStringList{"2024031502", "2024031501", "2024031503"}));

    // The same screen serves three prints in this test, and its list would otherwise go on
    // growing.
    screen->recomputed.clear();
    doc.define_order(QStringLiteral("AGG"),
                     [](const Cursor& c) { return c.get(QStringLiteral("AGG")).to_text(); });
    doc.set_order(QStringLiteral("AGG"));
    RecordingSink in_order;
    prt_docu(1, range(QStringLiteral("20240315"), QStringLiteral("2024031599"), 1, &in_order));
    // By customer: 01 가, 03 나, 02 다, then 라's number lies outside the range.
    EXPECT_EQ(screen->recomputed, (QStringList{"2024031501", "2024031503", "2024031502"}));
    EXPECT_EQ(doc.order(), QString());
    EXPECT_EQ(in_order.copies.size(), 3);

    screen->recomputed.clear();
    // The print before left the table in record order, so the order has to be set again.
    doc.set_order(QStringLiteral("AGG"));
    RecordingSink from_later;
    prt_docu(1, range(QStringLiteral("2024031503"), QStringLiteral("2024031599"), 1, &from_later));
    // From 03 on, and 02, next in the order, lies before the range.
    EXPECT_EQ(screen->recomputed, (QStringList{"2024031503"}));
}

TEST_F(PrtDocu, ANumberWithAHyphenEndsTheWalkUnprinted)
{
    // As text, 2024031502-1 lies between 2024031502 and 2024031503, so the range alone would not
    // stop the walk there. The hyphen does, and 03 behind it is not reached either.
    for (const char* no : {"2024031501", "2024031502", "2024031502-1", "2024031503"})
        add_rows(QStringLiteral("TESTDOC"), QString::fromUtf8(no), 1);
    open_screen(QStringLiteral("TESTDOC"), 1);
    RecordingSink sink;
    prt_docu(1, range(QStringLiteral("2024031501"), QStringLiteral("2024031503"), 1, &sink));
    EXPECT_EQ(screen->recomputed, (QStringList{"2024031501", "2024031502"}));
    ASSERT_EQ(sink.copies.size(), 2);
    // The number with a hyphen is neither printed with 02 nor on its own.
    EXPECT_EQ(sink.copies[1].rows, 1);
}

TEST_F(PrtDocu, BlankFormsKeepHeaderFieldsOverEveryDocumentOfTheRange)
{
    // GRADE25 keeps its aggregate too; its chart data is made for every document.
    // The installation ships a real GRADE25 form; this test prints on the test form instead.
    const QString grade25 = QDir(program()).filePath(QStringLiteral("PRINT/GRADE25.layout"));
    // QFile::copy does not overwrite an existing file, so the shipped form has to go first.
    QFile::remove(grade25);
    ASSERT_TRUE(QFile::copy(QDir(program()).filePath(QStringLiteral("PRINT/TESTDOC.layout")), grade25));
    for (int i = 1; i <= 3; ++i)
        add_rows(QStringLiteral("GRADE25"), QStringLiteral("202403150%1").arg(i), 1, [](Cursor& c, int) {
            c.set(QStringLiteral("AGG"), QStringLiteral("25mm 굵은골재"));
            // The recompute adds 1 to CALC, so the value that must not show up on the form is
            // 42.5, not 41.5.
            c.set(QStringLiteral("CALC"), 41.5);
        });
    open_screen(QStringLiteral("GRADE25"), 1);
    PubVar& g = shell->g;
    four_boxes(QStringLiteral("GRADE25"));
    gul();
    g.yang1 = QStringLiteral("KS F 2502");
    g.tform7 = QStringLiteral("한 빛 레 미 콘");
    // open_screen sets this to 0, so it can only be given after that call. A value above 0 asks
    // for blank forms.
    g.빈양식인쇄매수 = 2;
    RecordingSink sink;
    prt_docu(1, range(QStringLiteral("2024031501"), QStringLiteral("2024031503"), 2, &sink));
    EXPECT_EQ(screen->recomputed.size(), 3);
    // The chart is made once for each document, not for each copy: three entries for six copies.
    EXPECT_EQ(screen->charts, (QStringList{"2024031501", "2024031502", "2024031503"}));
    ASSERT_EQ(sink.copies.size(), 6);
    for (const ReportDocument& d : sink.copies) {
        const QStringList t = printed_texts(d);
        EXPECT_TRUE(t.contains(QStringLiteral("담  당")));
        EXPECT_TRUE(t.contains(QStringLiteral("실  장")));
        EXPECT_TRUE(t.contains(QStringLiteral("KS F 2502")));
        EXPECT_TRUE(t.contains(QStringLiteral("한 빛 레 미 콘")));
        EXPECT_TRUE(t.contains(QStringLiteral("25mm 굵은골재")));
        // Joining the texts also finds the number inside a longer text, while contains on the list
        // compares whole texts only.
        EXPECT_FALSE(t.join(u'|').contains(QStringLiteral("20240315")));  // the number is blank
        EXPECT_FALSE(t.contains(QStringLiteral("42.5")));                 // and so is every value
    }
    // The working copy holds the blanked fields, the master is untouched.
    const Layout copy = Layout::load(QDir(program()).filePath(QStringLiteral("PRINT/PRT_DOCU.layout")));
    const Layout master = Layout::load(QDir(program()).filePath(QStringLiteral("PRINT/GRADE25.layout")));
    int blanked = 0;
    // Records are paired by index, so this also relies on the working copy keeping the order of
    // the master.
    for (int i = 0; i < copy.count(); ++i) {
        const LayoutRecord& r = copy.records()[i];
        if (r.objtype != objtype::Field) continue;
        if (r.expr == QLatin1String("GONG_PRT")) {
            ++blanked;
            EXPECT_EQ(r.objcode, 0);
            EXPECT_NE(master.records()[i].expr, QStringLiteral("GONG_PRT"));
        } else {
            EXPECT_EQ(r.expr, master.records()[i].expr);
        }
    }
    // GRADE25 has no TDATE or SLUMP field, but the borrowed form does, so these two are counted
    // along with the others.
    EXPECT_EQ(blanked, 4);  // DOCUNO, tdate, slump, calc
}

TEST_F(PrtDocu, NoCopiesPrintsNothingButRecomputesAndStoresEveryDocument)
{
    for (int i = 1; i <= 3; ++i) add_rows(QStringLiteral("TESTDOC"), QStringLiteral("202403150%1").arg(i), 1);
    open_screen(QStringLiteral("TESTDOC"), 1);
    RecordingSink sink;
    prt_docu(1, range(QStringLiteral("2024031501"), QStringLiteral("2024031503"), 0, &sink));
    EXPECT_TRUE(sink.copies.isEmpty());
    EXPECT_EQ(screen->recomputed.size(), 3);
    // A second cursor reads what is stored in the table, not what the screen's buffered cursor
    // still holds.
    Cursor stored(shell->kdbf, QStringLiteral("TESTDOC"), QStringLiteral("stored"));
    for (stored.go_top(); !stored.eof(); stored.skip(1)) {
        // CALC starts at zero and grows by 1 with each recompute, so 1 means that the document was
        // recomputed exactly once.
        EXPECT_EQ(stored.get(QStringLiteral("CALC")), Value(1));
        EXPECT_EQ(stored.get(QStringLiteral("USE_CHK")), Value(1));
    }
}

TEST_F(PrtDocu, MarginsShiftTheCopyAndTheTableReturnsToRecordOrder)
{
    // These become records 1, 2 and 3, so record order and number order differ and the walk shows
    // which one it follows.
    for (const char* no : {"2024031503", "2024031501", "2024031502"})
        add_rows(QStringLiteral("TESTDOC"), QString::fromUtf8(no), 1);
    Cursor& doc = open_screen(QStringLiteral("TESTDOC"), 1);
    doc.define_order(QStringLiteral("번호순"),
                     [](const Cursor& c) { return c.get(QStringLiteral("DOCUNO")).to_text(); });
    doc.set_order(QStringLiteral("번호순"));
    doc.go_top();  // 01, record 2
    shell->g.top_margin = 2000;
    shell->g.hor_margin = 0;
    RecordingSink sink;
    prt_docu(2, range(QStringLiteral("2024031501"), QStringLiteral("2024031503"), 1, &sink));
    // In the table's order, all three.
    EXPECT_EQ(screen->recomputed, (QStringList{"2024031501", "2024031502", "2024031503"}));
    EXPECT_EQ(doc.order(), QString());
    EXPECT_EQ(doc.recno(), 2);

    const Layout copy = Layout::load(QDir(program()).filePath(QStringLiteral("PRINT/PRT_DOCU.layout")));
    const Layout master = Layout::load(QDir(program()).filePath(QStringLiteral("PRINT/TESTDOC.layout")));
    // The loop pairs the records by index, so a different count has to stop the test before it.
    ASSERT_EQ(copy.count(), master.count());
    for (int i = 0; i < copy.count(); ++i) {
        const LayoutRecord& a = copy.records()[i];
        const LayoutRecord& b = master.records()[i];
        if (a.objtype == objtype::Band && a.objcode == bandcode::PageHeader) {
            // The page header band takes up the shift by getting 2000 lower in height while its
            // top stays in place. Everything else moves up by 2000 and keeps its height, so a
            // record at 5000 in the master stands at 3000 in the copy.
            EXPECT_EQ(a.height, b.height - 2000);
            EXPECT_EQ(a.vpos, b.vpos);
        } else {
            EXPECT_EQ(a.vpos, b.vpos - 2000) << i;
            EXPECT_EQ(a.height, b.height);
        }
        // The horizontal margin is 0 here, so positions and widths across the page must stay as
        // they are.
        EXPECT_EQ(a.hpos, b.hpos);
        EXPECT_EQ(a.width, b.width);
    }
}

TEST_F(PrtDocu, ModeTwoPrintsEachDocumentOnceWithAllItsRows)
{
    // Rows of 01 stand apart: a later row was added to it after 02 was made.
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031501"), 2);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031502"), 2);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031501"), 1);
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031503"), 1);
    open_screen(QStringLiteral("WCON"), 2);
    RecordingSink sink;
    // The walk meets 01 twice, at records 1 and 2 and again at record 5, with 02 in between. It
    // must be printed only the first time, with its three rows together.
    prt_docu(2, range(QStringLiteral("2024031501"), QStringLiteral("2024031503"), 1, &sink));
    EXPECT_EQ(screen->recomputed, (QStringList{"2024031501", "2024031502", "2024031503"}));
    ASSERT_EQ(sink.copies.size(), 3);
    EXPECT_EQ(sink.copies[0].rows, 4);  // 3 rows, padded to two pages of 2
    EXPECT_EQ(sink.copies[1].rows, 2);
    EXPECT_EQ(sink.copies[2].rows, 2);
    EXPECT_EQ(docuno(sink.copies[1]), QStringLiteral("2024031502"));
}

TEST_F(PrtDocu, AnUnknownPrintKindWalksNothingButStillRestoresTheTable)
{
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031501"), 1);
    add_rows(QStringLiteral("TESTDOC"), QStringLiteral("2024031502"), 1);
    // A kind of 0 is neither the one-row kind 1 nor the many-row kind 2, so open_screen sets up no
    // work table either.
    Cursor& doc = open_screen(QStringLiteral("TESTDOC"), 0);
    doc.go_top();
    // With the old working copy gone, finding the file after the call proves that this print made
    // it, even though it walked no document.
    QFile::remove(QDir(program()).filePath(QStringLiteral("PRINT/PRT_DOCU.layout")));
    RecordingSink sink;
    prt_docu(1, range(QStringLiteral("2024031501"), QStringLiteral("2024031502"), 1, &sink));
    EXPECT_TRUE(screen->recomputed.isEmpty());
    EXPECT_TRUE(sink.copies.isEmpty());
    EXPECT_TRUE(QFile::exists(QDir(program()).filePath(QStringLiteral("PRINT/PRT_DOCU.layout"))));
    // open_screen noted record 2 in its global, and go_top then moved to record 1. The print
    // returns to where the cursor stood when it was called, not to the noted record.
    EXPECT_EQ(doc.recno(), 1);  // the record that was current when the print began
}

TEST_F(PrtDocu, AKindWithoutLayoutIsAnError)
{
    add_rows(QStringLiteral("WCON"), QStringLiteral("2024031501"), 1);
    open_screen(QStringLiteral("WCON"), 2);
    // This removes only the installation's copy of the layout; SetUp puts the fixture layouts in
    // place again for the next test.
    QFile::remove(QDir(program()).filePath(QStringLiteral("PRINT/WCON.layout")));
    RecordingSink sink;
    // The caller gets an exception and not a print that silently sends no copies.
    EXPECT_THROW(prt_docu(1, range(QStringLiteral("2024031501"), QStringLiteral("2024031501"), 1, &sink)),
                 Error);
}

}  // namespace
}  // namespace kv::test
