// The product inspections opened from the registry on a fresh installation: the delivered
// volume, the slump and air sheet, the product inspection sheets with their imports from the
// control charts and the intermediate inspection, the inspection of loads, and every layout
// printed from its screen against its golden page text.
#include "screens/product/product_screens.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>

#include "../binder/binder_fixture.h"
#include "framework/lot_header.h"
#include "screens/chart/chart_tables.h"
#include "screens/product/product_imports.h"
#include "shell/menu_table.h"

namespace kv::test {

namespace {

// Tests seed, open and read back this one number. Its first eight digits are 15 March 2024, one
// day after the sampling date in passing_sample().
const QString kDoc = QStringLiteral("2024031501");

// Adds to the binder fixture a scripted answer for pick lists and a raw mouse press. The database,
// the shell and the message recorder come from BinderTest.
class ProductTest : public BinderTest {
protected:
    // The lambda installed by pick() captures this fixture, but framework_services() outlives it.
    // The hook is emptied before the base teardown, so no later list can call into a destroyed
    // test.
    void TearDown() override
    {
        framework_services().browse = {};
        BinderTest::TearDown();
    }

    // Rows seeded by another connection, as another PC leaves them.
    void add(const QString& table, const Fields& values) { add_row(table, values); }

    // Scripted pick lists: what each list offered, and the row picked (-1: closed without).
    void pick(int row)
    {
        // Stands in for the list dialog: the request is recorded first, then the scripted row goes
        // back at once, so no window waits for a user. The script stays installed until the next
        // pick() or the teardown, and every list opened in between gets the same answer.
        framework_services().browse = [this, row](const BrowseRequest& r) {
            offered.append(r);
            return row;
        };
    }
    // Requests pile up in the order the lists were opened. A test that checks the size or reads
    // offered[0] for a further import has to clear this first.
    QList<BrowseRequest> offered;

    // Sends just the press, without a release, straight to the widget, so the handler has run by
    // the time this returns. The ASSERT leaves this helper and not the calling test: on a null
    // widget the test goes on with its next line.
    static void click(QWidget* w)
    {
        ASSERT_NE(w, nullptr);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    QStringList notes() const
    {
        QStringList out;
        for (const MessageRequest& m : msgs->shown) out << m.text;
        return out;
    }
};

// Standards and readings of a sample that passes: type 25- 24-150, slump 150 ± 25, air 4.5 ±
// 1.5, chloride at most 0.3, temperature 5 to 35.
Fields passing_sample()
{
    // The 28-day strengths add up to 77.5, a mean of 25.83 against the nominal 24. Slump 160 lies
    // in 125 to 175 and air 4.8 in 3.0 to 6.0. Z1 is left out on purpose of the row: the sheet
    // takes it from the type. Tests change one reading by appending a second pair of the same
    // name, and count on the later pair winning.
    return {{"CDATE", QDate(2024, 3, 14)},
            {"CTIME", "0930"},
            {"CNO", "1234"},
            {"TYPE", "25-  24-150"},
            {"SL", 160},
            {"AIR", 4.8},
            {"YUM", 0.042},
            {"ONDO", 18.5},
            {"SH1", 25},
            {"Z2", 4.5},
            {"SH2", 1.5},
            {"Z3", 0.3},
            {"SH4", 5},
            {"Z4", 35},
            {"S71", 18.2},
            {"S72", 18.6},
            {"S73", 18.0},
            {"S281", 26.1},
            {"S282", 25.4},
            {"S283", 26.0},
            {"MAN", "김시험"},
            {"BIGO", "AE감수제"}};
}

// Ties two lists together: each name the product screens announce needs a menu entry, and the
// screen that entry points to needs a registration. The ASSERT on the entry comes first because
// the next line dereferences it.
TEST_F(ProductTest, EveryScreenIsOnItsMenu)
{
    for (const QString& name : product_screen_names()) {
        const MenuEntry* e = menu_entry_of(name);
        ASSERT_TRUE(e) << name.toStdString();
        EXPECT_TRUE(ScreenRegistry::has(e->screen)) << name.toStdString();
    }
}

// Checks both ends of the verdict: an exact match, and a volume of 0 that leaves nothing to
// compare with.
TEST_F(ProductTest, DeliveredMassEqualToTheReferencePassesAndNoVolumeGivesNoVerdict)
{
    seed(QStringLiteral("RECONJU"), kDoc,
         {{"CDATE", QDate(2024, 3, 15)}, {"JUKTOT", 32000}, {"GONG", 18200}, {"GUK", 6}, {"YONG", 2300}});
    BinderScreen* s = open(QStringLiteral("RECONJU"));
    ASSERT_NE(s, nullptr);
    // 32000 - 18200 = 13800 = 6 × 2300.
    EXPECT_EQ(s->shown_text(QStringLiteral("실질량")).trimmed(), QStringLiteral("13800"));
    // The verdict text carries two blanks between its syllables; a comparison with the plain word
    // would fail.
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), QStringLiteral("적  합"));
    EXPECT_EQ(s->report_value(QStringLiteral("buul")).trimmed(), QStringLiteral("0.0"));
    // With a volume of 0 the reference mass is 0 × 2300 = 0. The deviation then has no base to be
    // divided by, so the verdict and the printed figure must both go empty, and the note has to
    // say that no verdict was given.
    type(s->box(QStringLiteral("적재량")), QStringLiteral("0"));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), QString());
    EXPECT_EQ(s->report_value(QStringLiteral("buul")), QString());
    EXPECT_TRUE(s->note().contains(QStringLiteral("판정하지 않았습니다"))) << s->note().toStdString();
}

// The readings sit on or inside their limits: air 4.5 is the standard itself, chloride 0.1 is
// under 0.3, and temperature 35 is the upper bound.
TEST_F(ProductTest, AirSheetTakesTheTypesSlumpOnAClickAndLeavesASlumpOf210Unjudged)
{
    // SLISA is missing from the row although the type ends in 210, so the click further down has
    // something to fill in.
    seed(QStringLiteral("AIR"), kDoc,
         {{"TYPE", "25-  24-210"},
          {"SLMI", 25},
          {"AIRISA", 4.5},
          {"AIRMI", 1.5},
          {"YUMISA", 0.3},
          {"CONISA", 5},
          {"CONMI", 35},
          {"SLUMP", 120},
          {"AIR", 4.5},
          {"YUM", 0.1},
          {"ONDO", 35}});
    BinderScreen* s = open(QStringLiteral("AIR"));
    ASSERT_NE(s, nullptr);
    // Read before the click: a slump of 120 is on the sheet, yet its verdict stays empty and does
    // not turn into a failure.
    EXPECT_EQ(s->shown_text(QStringLiteral("SL_HAP")), QString());
    // Temperature equal to its upper bound passes, although its qualifier reads 미만.
    EXPECT_EQ(s->shown_text(QStringLiteral("ON_HAP")), QStringLiteral("적  합"));
    EXPECT_EQ(s->shown_text(QStringLiteral("JO_HAP")), QStringLiteral("적  합"));
    // The press puts the last part of the type, 210 from "25-  24-210", into the box.
    click(s->box(QStringLiteral("슬럼프이상")));
    // The stored row and the open document are read separately, which shows that the click changes
    // the edited row and leaves the table alone until a commit.
    EXPECT_EQ(stored(QStringLiteral("AIR"), kDoc, QStringLiteral("SLISA")).to_number(),
              0);  // not yet committed
    EXPECT_EQ(s->doc().get(QStringLiteral("SLISA")).to_number(), 210);
    EXPECT_EQ(s->box(QStringLiteral("슬럼프이상"))->text().trimmed(), QStringLiteral("210"));
}

// Nothing is typed before the first checks, so the stored values they read were worked out and
// written by opening the sheet.
TEST_F(ProductTest, SampleReadsTheMixLookupsTypeByItsPartsAndStoresItsVerdict)
{
    Fields f = passing_sample();
    // These pairs replace the three 28-day strengths of the sample. One specimen is just under the
    // nominal, which puts the mean right at the rounding edge.
    f << qMakePair(QStringLiteral("S281"), Value(24.0)) << qMakePair(QStringLiteral("S282"), Value(24.0))
      << qMakePair(QStringLiteral("S283"), Value(23.9));
    seed(QStringLiteral("RCHK"), kDoc, f);
    BinderScreen* s = open(QStringLiteral("RCHK"));
    ASSERT_NE(s, nullptr);
    // Nominal 24 from "  24" (the positional reading took 2); mean 71.9 / 3 = 23.967 -> 24.0.
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("AV28")).to_text(),
              QStringLiteral(" 24.0"));
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("PAN")).to_text(),
              QStringLiteral("적  합"));
    // The slump standard was not seeded; 150 is the third part of the type text.
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("Z1")).to_number(), 150);
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("G")).to_text(),
              QStringLiteral("25-  24-150"));
    // Sampling on 14 March plus 28 days gives 11 April. The count starts at CDATE, not at the date
    // inside the document number.
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("DATE28")).to_date(), QDate(2024, 4, 11));
    type(s->box(QStringLiteral("s283")), QStringLiteral("23.8"));  // 71.8 / 3 = 23.933 -> 23.9 < 24
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("PAN")).to_text(),
              QStringLiteral("부적합"));
}

// Three import buttons read the same chart rows with different filters. The seeded values differ
// from row to row, so the figures in a list tell which rows got through.
TEST_F(ProductTest, StrengthImportOffersOnlyStrengthChartsAndNeverGeneratedRows)
{
    seed(QStringLiteral("RCHK"), kDoc, passing_sample());
    // Chart documents: 01 slump, 02 strength (grouping 6), 03 strength as a percentage of
    // the nominal (grouping 1).
    add(QStringLiteral("XRSCHART"), {{"DOCUNO", "2024030101"}, {"NNUM1", 1}, {"NNUM2", 6}});
    // NNUM1 is 4 on both strength charts and 1 on the slump chart; NNUM2 then separates plotted
    // strengths from percentages.
    add(QStringLiteral("XRSCHART"), {{"DOCUNO", "2024030102"}, {"NNUM1", 4}, {"NNUM2", 6}});
    add(QStringLiteral("XRSCHART"), {{"DOCUNO", "2024030103"}, {"NNUM1", 4}, {"NNUM2", 1}});
    // S281 to S283 and SS281 to SS283 get separate values, so a test can tell which set an import
    // read. The slumps 150, 160 and 170 are the same on every row, and the last value marks a row
    // as generated.
    auto row = [](const char* doc, QDate d, double s, double ss, int generated) -> Fields {
        return {{"DOCUNO", doc},
                {"TDATE", d},
                {"G", "25-24-150"},
                {"S281", s},
                {"S282", s},
                {"S283", s},
                {"SS281", ss},
                {"SS282", ss},
                {"SS283", ss},
                {"S1", 150},
                {"S2", 160},
                {"S3", 170},
                {kGeneratedMark, generated}};
    };
    add(QStringLiteral("XBAR"), row("2024030101", QDate(2024, 3, 14), 11, 150, 0));  // slump chart
    add(QStringLiteral("XBAR"), row("2024030102", QDate(2024, 3, 13), 27, 27, 0));   // strengths
    // Generated on the sampling date of a strength chart: it meets the other conditions, so its
    // mark is what keeps it off the list.
    add(QStringLiteral("XBAR"), row("2024030102", QDate(2024, 3, 14), 28, 28, 1));   // generated
    add(QStringLiteral("XBAR"), row("2024030102", QDate(2024, 3, 14), 29, 29, 0));   // strengths, the day
    // Here the two sets differ, 30 against 125. The list is expected to show 30.0, the strength
    // and not the percentage.
    add(QStringLiteral("XBAR"), row("2024030103", QDate(2024, 3, 14), 30, 125, 0));  // percentages
    BinderScreen* s = open(QStringLiteral("RCHK"));
    ASSERT_NE(s, nullptr);

    // The answer has to be in place before the click, because the list opens and is answered while
    // the click is still being handled.
    pick(-1);
    s->findChild<QCheckBox*>(QStringLiteral("Check3"))->click();
    ASSERT_EQ(offered.size(), 1);
    QStringList strengths;
    // The fourth column of an offered row is the strength as text.
    for (const QStringList& r : offered[0].rows) strengths << r[3];
    // Of the five seeded rows, 11 drops out with its slump chart and 28 with its generated mark.
    // What remains keeps the order in which the rows were added.
    EXPECT_EQ(strengths, (QStringList{"27.0", "29.0", "30.0"}));
    // Row 0 is dated 13 March; row 1, with 29.0, is the first of 14 March, the CDATE of the
    // sample.
    EXPECT_EQ(offered[0].current, 1);  // the first offered row of the sampling date
    // Closed without a pick: the readings stay.
    EXPECT_EQ(s->doc().get(QStringLiteral("S281")).to_number(), 26.1);

    offered.clear();
    pick(0);
    // This button narrows the list further: the 30.0 of the percentage chart goes as well, leaving
    // 27.0 and 29.0. Picking row 0 therefore writes 27.0.
    s->findChild<QPushButton*>(QStringLiteral("Label19"))->click();
    ASSERT_EQ(offered.size(), 1);
    ASSERT_EQ(offered[0].rows.size(), 2);  // grouping 6 only: its rows plot strengths
    EXPECT_EQ(s->doc().get(QStringLiteral("S282")).to_number(), 27.0);
    // The chart rows are read, never written.
    auto db = Database::open(shell->kdbf->path());
    // The count is taken through a newly opened connection, so it sees what is in the table and
    // not what the screen holds in memory.
    Cursor x(db, QStringLiteral("XBAR"), QStringLiteral("check"));
    int rows = 0;
    // Walks the table to its end; skip() is what moves the cursor on, and without it the loop
    // would not finish.
    for (x.go_top(); !x.eof(); x.skip()) ++rows;
    EXPECT_EQ(rows, 5);

    offered.clear();
    pick(0);
    // The slump import filters by the generated mark alone. Rows from strength charts are offered
    // too, since they carry S1 to S3 as well: five rows less the generated one.
    s->findChild<QCheckBox*>(QStringLiteral("Check1"))->click();
    ASSERT_EQ(offered[0].rows.size(), 4);  // every chart but the generated row
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("SL")).to_number(),
              160);  // (150+160+170)/3
}

// The import has two ways in: an inspection with the sheet's own number is taken directly,
// otherwise the user picks from a list.
TEST_F(ProductTest, IntermediateImportTakesTheSheetsOwnNumberOrAPickAndNothingWithoutOne)
{
    seed(QStringLiteral("RCHK"), kDoc, passing_sample());
    // This inspection has another number than the sheet, so the import has to ask. AVE goes to YUM
    // and ON to ONDO; the slump is text here and a number on the sheet.
    add(QStringLiteral("CUNIT"),
        {{"DOCUNO", "2024031301"}, {"TNO", "L-1"}, {"AIR", 5.1}, {"SL", "140"}, {"AVE", 0.05}, {"ON", 21.0}});
    BinderScreen* s = open(QStringLiteral("RCHK"));
    ASSERT_NE(s, nullptr);
    // This answer stays installed for the second import below. Should that one open a list after
    // all, it would be recorded in offered and the emptiness check would fail.
    pick(-1);
    s->findChild<QCheckBox*>(QStringLiteral("data_load"))->click();
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(s->doc().get(QStringLiteral("SL")).to_number(), 160);  // nothing picked, nothing written
    EXPECT_EQ(s->doc().get(QStringLiteral("AIR")).to_number(), 4.8);
    // Added while the sheet is open, so the next click has to look in the table again and not
    // reuse what it found before.
    add(QStringLiteral("CUNIT"),
        {{"DOCUNO", kDoc}, {"AIR", 4.0}, {"SL", "150"}, {"AVE", 0.021}, {"ON", 19.5}});
    // Drops the request of the first import, otherwise the check that no list was opened could not
    // pass.
    offered.clear();
    s->findChild<QCheckBox*>(QStringLiteral("data_load"))->click();
    EXPECT_TRUE(offered.isEmpty());  // the inspection of the same number, without a list
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("SL")).to_number(), 150);
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("AIR")).to_number(), 4.0);
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("YUM")).to_number(), 0.021);
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("ONDO")).to_number(), 19.5);
}

// An empty field in the inspection must not count as a reading of 0, because 0 lies under every
// chloride limit and would turn a failed sheet into a passed one.
TEST_F(ProductTest, IntermediateImportNeverOverwritesATypedChlorideWithNothing)
{
    // A chloride of 0.45 typed on the sheet against a limit of 0.3: the row fails.
    Fields typed = passing_sample();
    typed << qMakePair(QStringLiteral("YUM"), Value(0.45));
    seed(QStringLiteral("RCHK"), kDoc, typed);
    // The intermediate inspection of the number: air, slump and temperature, and no chloride
    // (its AVE, which no screen writes, empty).
    add(QStringLiteral("CUNIT"), {{"DOCUNO", kDoc}, {"AIR", 4.2}, {"SL", "155"}, {"ON", 19.0}});
    BinderScreen* s = open(QStringLiteral("RCHK"));
    ASSERT_NE(s, nullptr);
    // Makes sure that the sheet fails before the import. The other readings of the sample pass, so
    // the verdict hangs on the chloride.
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("PAN")).to_text(),
              QStringLiteral("부적합"));
    // Messages shown while the sheet was opening are dropped, so what is read below comes from the
    // import.
    msgs->shown.clear();
    s->findChild<QCheckBox*>(QStringLiteral("data_load"))->click();
    // The readings it holds are taken; the chloride stays as typed (it became 0 and passed),
    // and the user is told it was not taken.
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("AIR")).to_number(), 4.2);
    // The slump arrives as the text "155" and is stored as the number 155.
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("SL")).to_number(), 155);
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("ONDO")).to_number(), 19.0);
    EXPECT_DOUBLE_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("YUM")).to_number(), 0.45);
    EXPECT_EQ(stored(QStringLiteral("RCHK"), kDoc, QStringLiteral("PAN")).to_text(),
              QStringLiteral("부적합"));
    // Must stay fatal: last() may not be called on an empty list.
    ASSERT_FALSE(msgs->shown.isEmpty());
    EXPECT_TRUE(msgs->shown.last().text.contains(QStringLiteral("염화물량")))
        << msgs->shown.last().text.toStdString();
    // The message names what was left out. Air was taken over, so naming it too would mislead the
    // user.
    EXPECT_FALSE(msgs->shown.last().text.contains(QStringLiteral("공기량")));
}

// A standard mass of 0 leaves nothing to divide by, so the verdict stays blank until a mass is
// typed.
TEST_F(ProductTest, LoadWithoutAStandardMassHasNoVerdict)
{
    seed(QStringLiteral("RCHK3"), kDoc, {{"TYPE", "25-  24-8"}, {"C_JIL", 234}, {"S_JIL", 0}, {"EE", "2"}});
    BinderScreen* s = open(QStringLiteral("RCHK3"));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(stored(QStringLiteral("RCHK3"), kDoc, QStringLiteral("PAN")).to_text().trimmed(), QString());
    // The type ends in a single 8, and the stored text has it as 80, padded to three places: "
    // 80".
    EXPECT_EQ(stored(QStringLiteral("RCHK3"), kDoc, QStringLiteral("G")).to_text(),
              QStringLiteral("25-  24- 80"));
    // Typing the mass is the whole input: the deviation, the verdict and the stored row follow
    // from it without a further step.
    type(s->box(QStringLiteral("표준콘크리트질량")), QStringLiteral("230"));
    // (234 - 230) / 230 × 100 = 1.739 -> 1.74, within 2 %.
    EXPECT_EQ(s->shown_text(QStringLiteral("오차율")).trimmed(), QStringLiteral("1.74"));
    EXPECT_EQ(stored(QStringLiteral("RCHK3"), kDoc, QStringLiteral("PAN")).to_text(),
              QStringLiteral("적  합"));
}

// The strength means are worked out on every recompute; a box for them would take a figure
// only to throw it away, so they are shown, not typed, and show the mean of the strengths.
TEST_F(ProductTest, StrengthMeansAreShownNotTyped)
{
    // One specimen out of three is given, so the divisor shows in the result: 21.0 alone would
    // give 21.0 if blanks were left out of the count.
    seed(QStringLiteral("RCHK3"), kDoc, {{"TYPE", "25-  24-150"}, {"S71", 21.0}});
    BinderScreen* s = open(QStringLiteral("RCHK3"));
    ASSERT_NE(s, nullptr);
    // box() returns null for a name without an input, while shown_text() still finds the figure
    // under the same name.
    EXPECT_EQ(s->box(QStringLiteral("평균7")), nullptr);
    EXPECT_EQ(s->box(QStringLiteral("평균28")), nullptr);
    type(s->box(QStringLiteral("s281")), QStringLiteral("27.3"));
    // 21.0 / 3 = 7.0 and 27.3 / 3 = 9.1: the divisor is 3 whatever was entered.
    EXPECT_EQ(s->shown_text(QStringLiteral("평균7")), QStringLiteral("7.0"));
    EXPECT_EQ(s->shown_text(QStringLiteral("평균28")), QStringLiteral("9.1"));
    EXPECT_EQ(stored(QStringLiteral("RCHK3"), kDoc, QStringLiteral("AV28")).to_text(),
              QStringLiteral("  9.1"));
    // These two sheets show a single mean. The expected 25.8 is the 28-day one; the 7-day
    // strengths of the sample, 54.8 in all, would give 18.3. The trace names the sheet when a
    // check in the loop fails.
    for (const char* sheet : {"RCHK", "RCHK2"}) {
        SCOPED_TRACE(sheet);
        seed(QString::fromLatin1(sheet), kDoc, passing_sample());
        BinderScreen* r = open(QString::fromLatin1(sheet));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->box(QStringLiteral("평균")), nullptr);
        EXPECT_EQ(r->shown_text(QStringLiteral("평균")), QStringLiteral("25.8"));  // 77.5 / 3 = 25.83
        r->close();
    }
}

// Taking over a lot overwrites readings already on the sheet, here air 4.0 by 5.0, and leaves
// fields the lot does not provide as they were.
TEST_F(ProductTest, AProductLotFillsTheReadingsItsPartNamesAndNothingElse)
{
    seed(QStringLiteral("AIR"), kDoc, {{"SLISA", 150}, {"AIR", 4.0}});
    // The lots are added through the shell's own open work area and not through a second
    // connection, so the new row is the current one there.
    Cursor& lots = *shell->areas.area(6);
    lots.append_blank();
    set(lots, {{"TNO", "L-0401"},
               {"NAP", "새한건설"},
               {"NAP_CODE", "0007"},
               {"MSX", "1"},
               {"SNO", "3"},
               {"TYPE", "25-24-150"},
               {"CNO", "4321"},
               {"AIR", 5.0},
               {"YUM", 0.05},
               {"ONDO", 21.5},
               {"MAN", "박시험"},
               {"S71", 17.5}});
    // Committed before the sheet opens, and fatal on failure, since the remaining checks mean
    // nothing without a stored lot.
    ASSERT_TRUE(lots.commit_all());
    BinderScreen* s = open(QStringLiteral("AIR"));
    ASSERT_NE(s, nullptr);
    // The lot is entered from the slump box, yet the fields it fills lie elsewhere on the sheet,
    // and the slump standard itself keeps its value.
    ASSERT_TRUE(lot_input(s->box(QStringLiteral("슬럼프이상"))));
    EXPECT_EQ(stored(QStringLiteral("AIR"), kDoc, QStringLiteral("AIR")).to_number(), 5.0);
    EXPECT_EQ(stored(QStringLiteral("AIR"), kDoc, QStringLiteral("ONDO")).to_number(), 21.5);
    EXPECT_EQ(stored(QStringLiteral("AIR"), kDoc, QStringLiteral("SNO")).to_text().trimmed(),
              QStringLiteral("3"));
    EXPECT_EQ(stored(QStringLiteral("AIR"), kDoc, QStringLiteral("CNO")).to_text().trimmed(),
              QStringLiteral("4321"));
    EXPECT_EQ(stored(QStringLiteral("AIR"), kDoc, QStringLiteral("SLISA")).to_number(),
              150);  // not the lot's
}

// --- printed forms ---

struct PrintCase {
    // Serves as the screen to open and as the table to seed, so the two names have to agree for
    // each case.
    const char* screen;
    // Seeded in this order under the same document number, so one printout holds them all.
    QList<Fields> rows;
    const char* golden = nullptr;  // the golden file and test name, when not the screen's
    // The result names both the golden file and the test. Two cases print RCHK, so the second
    // needs a name of its own or they would share a file and clash as tests.
    QString name() const { return QString::fromLatin1(golden ? golden : screen); }
};

// Builds plain values and touches neither the shell nor a database; the seeding is left to the
// test body.
std::vector<PrintCase> print_cases()
{
    Fields failing = passing_sample();
    // A row stored with a stale verdict: its slump is 10 mm over, and it prints as failed.
    failing << qMakePair(QStringLiteral("CTIME"), Value("1015"))
            << qMakePair(QStringLiteral("CNO"), Value("5678")) << qMakePair(QStringLiteral("SL"), Value(185))
            << qMakePair(QStringLiteral("PAN"), Value("적  합"));
    Fields partly = passing_sample();
    // An empty Value() stands for a reading not taken, which differs from 0. Two strengths remain,
    // 26.1 and 25.4, with a mean of 25.75 before rounding.
    partly << qMakePair(QStringLiteral("YUM"), Value()) << qMakePair(QStringLiteral("S283"), Value());
    Fields early = passing_sample();
    // Rows are listed with the latest time first: 10:15, 09:30, 08:10. The golden page thereby
    // pins down the order in which the form prints them.
    early << qMakePair(QStringLiteral("CTIME"), Value("0810"));
    const Fields air = {{"TIME", "09:30"}, {"CNO", "1234"}, {"BP", 1},       {"TYPE", "25-  24-150"},
                        {"SLISA", 150},    {"SLMI", 25},    {"AIRISA", 4.5}, {"AIRMI", 1.5},
                        {"YUMISA", 0.3},   {"CONISA", 5},   {"CONMI", 35},   {"SLUMP", 160},
                        {"AIR", 4.6},      {"YUM", 0.045},  {"ONDO", 18.0}};
    Fields air2 = air;
    // Air 6.4 is above 4.5 + 1.5 = 6.0, so the page holds one row within the limits and one
    // outside.
    air2 << qMakePair(QStringLiteral("TIME"), Value("10:40")) << qMakePair(QStringLiteral("AIR"), Value(6.4));
    const Fields load = {{"TYPE", "25-  24-150"},
                         {"CTIME", "0900"},
                         {"CNO", "1234"},
                         {"M3", 6},
                         {"SL", 150},
                         {"AIR", 4.5},
                         {"ONDO", 17.5},
                         {"YUM", 0.04},
                         {"S71", 18.3},
                         {"S72", 18.9},
                         {"S73", 18.6},
                         {"S281", 27.2},
                         {"S282", 26.8},
                         {"S283", 27.5},
                         {"MAN", "김시험"}};
    Fields load2 = load;
    // This row adds the weighing to the plain load: 32050 - 18200 = 13850 net, and 234 against
    // 230. The plain row prints without these figures, so both forms of a row are on the page.
    load2 << qMakePair(QStringLiteral("CTIME"), Value("1100"))
          << qMakePair(QStringLiteral("CNO1"), Value("5678"))
          << qMakePair(QStringLiteral("JUKTOT"), Value(32050))
          << qMakePair(QStringLiteral("GONG"), Value(18200)) << qMakePair(QStringLiteral("C_JIL"), Value(234))
          << qMakePair(QStringLiteral("S_JIL"), Value(230)) << qMakePair(QStringLiteral("EE"), Value("1"));
    return {
        {"RECONJU",
         {{{"CDATE", QDate(2024, 3, 15)},
           {"CNO", "1234"},
           {"TYPE", "25-  24-150"},
           {"JUKTOT", 32050},
           {"GONG", 18200},
           {"GUK", 6},
           {"YONG", 2300},
           {"BIGO", "계근표 첨부"},
           {"MAN", "김시험"}}}},
        {"AIR", {air, air2}},
        {"RCHK", {failing, passing_sample(), early}},
        {"RCHK2", {failing, passing_sample(), early}},
        {"RCHK3", {load2, load}},
        // A sample whose chloride was never measured and whose third 28-day specimen was not
        // made: "미시험" and blanks, the mean of the two specimens made.
        {"RCHK", {partly}, "RCHK_partly"},
    };
}

// Takes everything from ProductTest and adds the print case as parameter, so each layout starts on
// an installation of its own.
class ProductPrint : public ProductTest, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(ProductPrint, PageTextMatchesItsGoldenFile)
{
    const PrintCase& c = GetParam();
    const QString name = QString::fromLatin1(c.screen);
    // The rows go in before the screen opens, so it finds the complete document when it loads.
    for (const Fields& r : c.rows) seed(name, kDoc, r);
    BinderScreen* s = open(name);
    ASSERT_NE(s, nullptr);
    const QString text = print_text(s, kDoc, c.name());
    // The path is put together from the source folder known at build time, so the golden files are
    // found whatever the working directory is.
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/product/golden/%1.txt").arg(c.name()));
}

// GoogleTest accepts letters, digits and underscores in these names and wants each to be unique;
// "RCHK_partly" keeps to that.
INSTANTIATE_TEST_SUITE_P(Layouts, ProductPrint, ::testing::ValuesIn(print_cases()),
                         [](const auto& i) { return i.param.name().toStdString(); });

}  // namespace

}  // namespace kv::test
