// The water tests worked through their screens: what each entry stores and shows, what a
// lot copies, the verdicts as the screen shows them.
#include "binder_fixture.h"
#include "framework/lot_header.h"

namespace kv::test {

namespace {

const QString kDoc = QStringLiteral("2024031501");

TEST_F(BinderTest, MixingWaterReadingsRecomputeAndTheVolumeOnlyRecords)
{
    // All readings but B, which is typed below, so that the results checked come from a recompute
    // set off by an entry.
    seed(QStringLiteral("SUTEST"), kDoc,
         {{"A", 10.0},
          {"C", 50.0},
          {"D", 50.05},
          {"E", 100.0},
          {"F", 130.0},
          {"G", 200.0},
          {"H", 250.0},
          {"I", 40.0},
          {"I1", 40.0},
          {"I2", 40.0},
          {"J", 38.0},
          {"J1", 38.0},
          {"J2", 38.0},
          {"K", 50.0},
          {"K1", 50.0},
          {"K2", 50.0},
          {"L", 50.0},
          {"L1", 50.0},
          {"L2", 50.0}});
    BinderScreen* s = open(QStringLiteral("SUTEST"));
    ASSERT_NE(s, nullptr);
    type(s->box(QStringLiteral("B")), QStringLiteral("10.3"));
    EXPECT_EQ(s->shown_text(QStringLiteral("현탁물질")), QStringLiteral(" 1.500"));  // (10.3 - 10) × 5
    EXPECT_EQ(s->shown_text(QStringLiteral("압축7")), QStringLiteral(" 95.00"));     // 38 / 40
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), QStringLiteral("적      합"));
    // The reference-water strengths cleared: no ratio, and the water fails.
    for (const char* f : {"K", "K1", "K2"}) type(s->box(QString::fromLatin1(f)), QStringLiteral("0"));
    EXPECT_EQ(s->shown_text(QStringLiteral("압축28")), QString());
    EXPECT_EQ(s->shown_text(QStringLiteral("판정")), QStringLiteral("부  적  합"));
    EXPECT_FALSE(s->note().isEmpty());
    // The sample volume is recorded without recomputing: the shown results stay as they were.
    type(s->box(QStringLiteral("B")), QStringLiteral("10.4"));
    type(s->box(QStringLiteral("LIT")), QStringLiteral("2"));
    // Read from the work area the screen writes to, so the entry is shown to be kept although no
    // result moved.
    EXPECT_NEAR(kv::shell().areas.area(1)->get(QStringLiteral("LIT")).to_number(), 2, 1e-9);
    EXPECT_EQ(s->shown_text(QStringLiteral("현탁물질")), QStringLiteral(" 2.000"));
    EXPECT_EQ(s->report_value(QStringLiteral("cal1")), QStringLiteral(" 2024"));
}

TEST_F(BinderTest, WaterLogLeavesItemsMarkedNotTestedOutOfItsVerdict)
{
    // PI and YO hold 9.9, the mark for an item that was not tested. Their verdicts, 5 and 7, must
    // come out as six blanks and must not count against the water.
    seed(QStringLiteral("UWAT"), kDoc,
         {{"C1", 120.0},
          {"C2", 150.0},
          {"C3", 200.0},
          {"C4", 250.0},
          {"K1", 40.0},
          {"K2", 38.0},
          {"K3", 50.0},
          {"K4", 49.0},
          {"PI", 9.9},
          {"CL", 999.0},
          {"YO", 9.9}});
    BinderScreen* s = open(QStringLiteral("UWAT"));
    ASSERT_NE(s, nullptr);
    // A real reading in CL gives verdict 6 its pass, and leaving the box runs the recompute that
    // the other results come from.
    type(s->box(QStringLiteral("CL")), QStringLiteral("120"));
    // C2 - C1 = 150 - 120 = 30, and below it K2 / K1 = 38 / 40 = 95 %.
    EXPECT_EQ(s->shown_text(QStringLiteral("결과1")), QStringLiteral("  30"));
    EXPECT_EQ(s->shown_text(QStringLiteral("결과3")), QStringLiteral(" 95.0"));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정5")), QString(6, u' '));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정6")), QStringLiteral("적  합"));
    EXPECT_EQ(s->shown_text(QStringLiteral("판정7")), QString(6, u' '));
    // The overall verdict passes with two items blank, so an untested item is left out and not
    // taken as a fail.
    EXPECT_EQ(s->report_value(QStringLiteral("jp")), QStringLiteral("적  합"));
    // 42.5 / 50 = 85 %, where 49 / 50 = 98 % had passed. One failing item is enough to turn the
    // overall verdict.
    type(s->box(QStringLiteral("K4")), QStringLiteral("42.5"));  // 85 %
    EXPECT_EQ(s->shown_text(QStringLiteral("판정4")), QStringLiteral("부적합"));
    EXPECT_EQ(s->report_value(QStringLiteral("jp")), QStringLiteral("부적합"));
}

TEST_F(BinderTest, GroundWaterStrengthsStoredAndDatesFromTheMakingDateBox)
{
    // H2 is in the table from the start and H1 is typed, so both a seeded and a typed load have to
    // reach the stored strengths. H3 stays empty.
    seed(QStringLiteral("WPT"), kDoc, {{"TDATE", QDate(2024, 3, 1)}, {"H2", 55000.0}});
    BinderScreen* s = open(QStringLiteral("WPT"));
    ASSERT_NE(s, nullptr);
    type(s->box(QStringLiteral("H1")), QStringLiteral("63740"));
    EXPECT_NEAR(stored("WPT", kDoc, "K1").to_number(), 25.50, 1e-9);  // 63740 / 2500 = 25.496
    // 55000 / 2500 = 22.00: the entry in H1 recomputes the other specimens too.
    EXPECT_NEAR(stored("WPT", kDoc, "K2").to_number(), 22.00, 1e-9);
    EXPECT_EQ(s->shown_text(QStringLiteral("지하수강도71")), QStringLiteral("25.5"));
    // The mean is taken over the two specimens that have a load. Dividing by three would give
    // 15.83.
    EXPECT_EQ(s->report_value(QStringLiteral("ave1")), QStringLiteral(" 23.75"));  // (25.5 + 22) / 2
    EXPECT_EQ(s->report_value(QStringLiteral("h7")), QStringLiteral("   59370"));  // (63740 + 55000) / 2
    // Seven days after 1 March is the 8th, and 28 days after is the 29th.
    EXPECT_EQ(s->report_value(QStringLiteral("cbl3")), QStringLiteral(" 8"));
    EXPECT_EQ(s->report_value(QStringLiteral("ccl3")), QStringLiteral("29"));
}

TEST_F(BinderTest, RecoveredWaterStoresConcentrationsAndBlanksWhatItCannotDivide)
{
    // SL2 is left for typing, and no SSL1 or SSL2 is given, so one concentration can be worked out
    // and the other cannot.
    seed(QStringLiteral("SUSU"), kDoc, {{"SL1", 500.0}, {"CEM1", 300.0}});
    BinderScreen* s = open(QStringLiteral("SUSU"));
    ASSERT_NE(s, nullptr);
    type(s->box(QStringLiteral("SL2")), QStringLiteral("25"));
    EXPECT_NEAR(stored("SUSU", kDoc, "SL3").to_number(), 4.80, 1e-9);
    EXPECT_DOUBLE_EQ(stored("SUSU", kDoc, "SSL3").to_number(), 0);  // no sludge-water mass: none
    EXPECT_EQ(s->shown_text(QStringLiteral("농도")), QStringLiteral("  4.80"));
    // The solids against the cement: 4.80 / 300 × 100 = 1.60. CEM1 is the divisor, which is why
    // setting it to 0 below blanks this result and fills the note.
    EXPECT_EQ(s->shown_text(QStringLiteral("고형")), QStringLiteral("1.60"));
    EXPECT_EQ(s->report_value(QStringLiteral("py")), QStringLiteral("  4.80"));
    type(s->box(QStringLiteral("CEM1")), QStringLiteral("0"));
    EXPECT_EQ(s->shown_text(QStringLiteral("고형")), QString());
    EXPECT_FALSE(s->note().isEmpty());
}

TEST_F(BinderTest, ALotFillsTheHeaderAndKeepsTheReadings)
{
    // The name SL means different things in the two tables: a reading of the water test here, the
    // slump in the product lot. The lot copy must not carry it across.
    seed(QStringLiteral("SUTEST"), kDoc, {{"SL", 500.0}, {"SL1", 25.0}});
    BinderScreen* s = open(QStringLiteral("SUTEST"));
    ASSERT_NE(s, nullptr);
    // Area 6 holds the lots. The new row becomes the current one, and lot_input takes its values
    // from there.
    Cursor* lot = kv::shell().areas.area(6);
    ASSERT_NE(lot, nullptr);
    lot->append_blank();
    lot->set(QStringLiteral("TNO"), QStringLiteral("P-0320"));
    lot->set(QStringLiteral("SANJI"), QStringLiteral("1공장"));
    lot->set(QStringLiteral("SL"), 150.0);  // the product lot's slump
    ASSERT_TRUE(lot_input(s));
    EXPECT_EQ(stored("SUTEST", kDoc, "TNO").to_text().trimmed(), QStringLiteral("P-0320"));
    EXPECT_EQ(stored("SUTEST", kDoc, "SANJI").to_text().trimmed(), QStringLiteral("1공장"));
    // Still the seeded 500 and not the lot's 150, while TNO and SANJI were filled from the lot.
    EXPECT_NEAR(stored("SUTEST", kDoc, "SL").to_number(), 500, 1e-9);
}

}  // namespace

}  // namespace kv::test
