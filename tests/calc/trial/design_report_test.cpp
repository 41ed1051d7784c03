#include "calc/trial/design_report.h"

#include <gtest/gtest.h>

#include "calc/trial/trial_fixture.h"

namespace kv::trial {
namespace {

// The fixture's number with 25 mm strengths at three levels; with `trials`, SS 1.0 and the 1st
// trials of 20 mm (air 4.5, slump 12, no correction) and of 25 mm (air 5.0, slump 10,
// correction 0.5).
ReportInput report_input(bool trials, const WaterRule& wwb = {55, 1.5, 2.0})
{
    ReportInput r;
    r.trial = test::trial_input();
    if (trials) {
        r.trial.basis.SS = 1.0;
        r.trial.trials[0][0] = {4.5, 12.0, 0.0};
        r.trial.trials[0][1] = {5.0, 10.0, 0.5};
    }
    r.in.trials = compute_trials(r.trial);
    r.in.basis = r.trial.basis;
    r.in.wwb = wwb;
    r.in.premiums = test::premiums();
    r.in.shares = test::shares();
    r.in.sand_shares = {50, 30, 20, 0};
    r.in.strength[1] = {18.0, 24.0, 31.0, std::nullopt};
    r.in.rows = {{2105, "25", 24, 150}};
    r.result = compute_specified(r.in);
    r.series_typed[0] = {QStringLiteral("  12"), QStringLiteral(" 4.5"), QStringLiteral("양호")};
    return r;
}

QString text(const NamedValues& v, const QString& name) { return v.get(name).to_text(); }

// Levels of 20 mm (the 20 mm row covers [18, 24) with s 2.55 and factor 1.10; 24 falls to the
// 25 mm row [18, 30), s 3):
//   15 MPa: no row covers it → all blank
//   18 MPa: 15.3 + 7.65 = 22.95 → 23.0 (22.950000000000003), 18 + 4.417 = 22.4, 18 + 3.417 = 21.4,
//     14.5 + 5.9415 = 20.4 → 23.0; W/C 0.61 / (23.0/40 + 0.34) = 0.66667 → 66.7;
//     17.8 / (23.0 + 21.8) × 100 = 39.73 → 39.7
//   24 MPa: 29.4; W/C 56.7; 17.8 / 51.2 × 100 = 34.77 → 34.8
TEST(DesignReport, StrengthLevelsWithAndWithoutTheirDeviation)
{
    ReportInput r = report_input(true);
    r.in.premiums << PremiumRow{20, 30, 36, 1.2, 0};  // 30 and 35 MPa: deviation 0
    const NamedValues v = design_report(r);
    EXPECT_EQ(text(v, "TITLE"), QStringLiteral("콘크리트시방배합설계내역"));
    EXPECT_EQ(text(v, "bd_1"), QStringLiteral("     "));
    EXPECT_EQ(text(v, "bk_1"), QStringLiteral("     "));
    EXPECT_EQ(text(v, "bd_2"), QStringLiteral(" 2.55"));
    EXPECT_EQ(text(v, "hj_2"), QStringLiteral(" 1.10"));
    EXPECT_EQ(text(v, "bk_2"), QStringLiteral(" 23.0"));
    EXPECT_EQ(text(v, "wc_2"), QStringLiteral("66.7"));
    EXPECT_EQ(text(v, "wa_2"), QStringLiteral("39.7"));
    EXPECT_EQ(text(v, "bd_4"), QStringLiteral(" 3.00"));
    EXPECT_EQ(text(v, "bk_4"), QStringLiteral(" 29.4"));
    EXPECT_EQ(text(v, "wc_4"), QStringLiteral("56.7"));
    EXPECT_EQ(text(v, "wa_4"), QStringLiteral("34.8"));
    // A deviation of 0 prints as the row holds it, and no required strength beside it.
    EXPECT_EQ(text(v, "bd_6"), QStringLiteral(" 0.00"));
    EXPECT_EQ(text(v, "bk_6"), QStringLiteral("     "));
    EXPECT_EQ(text(v, "wc_6"), QStringLiteral("    "));
}

// 25 mm: the initial batch 46 / 175 (dS 2; water terms −2.6 + 3.0 + 5 = 5.4), 5.250 kg water and
// 9.259 kg binder. 1st trial with SS 1.0: S/A texts round(0.375) " 0.4", water for air −2.6,
// water for slump 175 × 2 × 1.0 / 100 = 3.5 (not the fixed 1.2 % that would give 4.2);
// KC' = round(175 − 2.6 + 3.5 + 1.5) = 177, KS' 47.
// The 2nd batch is made at the 40 mm W/C 56.7: 20 mm water 176 × 0.03 = 5.28, binder
// 5.28 / 56.7 × 100 = 9.312 (its own 62.6 would give 8.435).
TEST(DesignReport, TrialBatchesAreThoseTheComputationCounted)
{
    const ReportInput r = report_input(true);
    const NamedValues v = design_report(r);
    EXPECT_EQ(v.get("KS25").to_number(), 46);
    EXPECT_EQ(v.get("KC25").to_number(), 175);
    EXPECT_EQ(v.get("BSA25").to_number(), 2);
    EXPECT_DOUBLE_EQ(v.get("BW25").to_number(), 5.4);
    EXPECT_DOUBLE_EQ(v.get("WA25").to_number(), 5.25);
    EXPECT_DOUBLE_EQ(v.get("CM25").to_number(), 9.259);
    EXPECT_EQ(text(v, "A_25"), QStringLiteral(" 0.4"));
    EXPECT_EQ(text(v, "A_26"), QStringLiteral("-2.6"));
    EXPECT_EQ(text(v, "S_26"), QStringLiteral("  3.5"));
    EXPECT_EQ(v.get("KS26").to_number(), 47);
    EXPECT_EQ(v.get("KC26").to_number(), 177);
    EXPECT_EQ(r.in.trials.sizes[1].kc, 177);  // the computation's figure, the same
    // 20 mm, 2nd batch.
    EXPECT_DOUBLE_EQ(v.get("WA201").to_number(), 5.28);
    EXPECT_DOUBLE_EQ(v.get("CM201").to_number(), 9.312);
    // The 2nd trials were not typed: their texts and results are blank, and the 3rd batch
    // starts where the 1st trial left it.
    EXPECT_EQ(text(v, "A_251"), QStringLiteral("    "));
    EXPECT_TRUE(v.get("KS261").is_null());
    EXPECT_EQ(v.get("KS252").to_number(), 47);
    EXPECT_EQ(v.get("KC252").to_number(), 177);
    // A size whose trial counts with air VV, slump SM1, correction 0 shows 0.0 corrections.
    EXPECT_EQ(text(v, "A_20"), QStringLiteral(" 0.0"));
    EXPECT_EQ(text(v, "S_21"), QStringLiteral("  0.0"));
}

TEST(DesignReport, SeriesCorrelationAndWaterSaTables)
{
    ReportInput r = report_input(true);
    r.result.series[2] = {0.0, std::nullopt, std::nullopt};  // a level at W/C 0 prints four blanks
    r.series_typed[2] = {QStringLiteral("  15"), QStringLiteral(" 4.0"), QStringLiteral("보통")};
    r.rows = {{"25", 24, 150, 160, 15, 45.6}, {"25", 27, 80, 170, 0, 44.0}};
    const NamedValues v = design_report(r);
    QList<QList<Value>> bwp, stt1;
    for (const auto& [name, a] : v.arrays) {
        if (name == QLatin1String("BWP")) bwp = a;
        if (name == QLatin1String("STT1")) stt1 = a;
    }
    ASSERT_EQ(bwp.size(), 6);
    // W/C series level 1 (41.7), from 25 mm's 47 / 177 after its trial: S/A round(47 − 3) = 44;
    // threshold point (round(47 − 0.34) = 47, 177), below 55: round(177 + 3 × 2.0) = 183.
    EXPECT_EQ(bwp[0][0].to_text(), QStringLiteral("41.7"));
    EXPECT_EQ(bwp[1][0].to_text(), QStringLiteral("  44"));
    EXPECT_EQ(bwp[2][0].to_text(), QStringLiteral(" 183"));
    EXPECT_EQ(bwp[5][0].to_text(), QStringLiteral("양호"));
    EXPECT_EQ(bwp[0][2].to_text(), QStringLiteral("    "));
    EXPECT_EQ(bwp[2][2].to_text(), QStringLiteral("    "));
    EXPECT_EQ(bwp[3][2].to_text(), QStringLiteral("  15"));
    // The 25 mm correlation over its three levels with a strength: 0.998; counting the fourth
    // level as a strength of 0 would have given −0.598.
    EXPECT_NEAR(v.get("RXRR1").to_number(), 0.99843, 1e-5);
    EXPECT_TRUE(v.get("rxrr").is_null());  // 20 mm: no strengths
    // 150 mm at 24 MPa: 160 + 15 = 175 and S/A 46; 80 mm at 27 MPa: 170 and 44.
    ASSERT_EQ(stt1.size(), 7);
    EXPECT_EQ(stt1[4][3].to_text(), QStringLiteral(" 175: 46"));
    EXPECT_EQ(stt1[1][4].to_text(), QStringLiteral(" 170: 44"));
    EXPECT_EQ(stt1[0][0].to_text(), QStringLiteral("        "));
}

TEST(DesignReport, ChartTextOfALine)
{
    EXPECT_EQ(chart_text({60, 50, 40, 30}, {18.0, 24.5, 31.2, 40.0}),
              QStringLiteral("\t1.667\t2.000\t2.500\t3.333\r\n\t 18.0\t 24.5\t 31.2\t 40.0\r\n"));
    // A level without a strength, or a W/C of 0, leaves its cell empty.
    EXPECT_EQ(chart_text({60, 0, 40, 30}, {18.0, 24.5, std::nullopt, 40.0}),
              QStringLiteral("\t1.667\t\t2.500\t3.333\r\n\t 18.0\t 24.5\t\t 40.0\r\n"));
}

// The 25 mm row at 24 MPa, 150 mm of specified_rows_test (W/C 48.7, S/A 48, water 190,
// binder 390; no trial typed), its code 2105 and its stored W/C 48.7.
SheetRow sheet_row(const QString& type = QStringLiteral("25-  24-150"))
{
    SheetRow s;
    s.code = 2105;
    s.type = type;
    s.quantities = std::array<double, 18>{877, 0,  0,   397, 238.2, 158.8, 273,  78, 39,
                                          133, 57, 3.9, 3.9, 0,     0,     2251, 48, 48.7};
    return s;
}

TEST(SpecificationSheet, TheSheetOfOneRow)
{
    const ReportInput r = report_input(false);
    QStringList problems;
    const NamedValues v = specification_sheet(r, sheet_row(), &problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    EXPECT_EQ(text(v, "GGM"), QStringLiteral("25"));
    EXPECT_EQ(text(v, "HC"), QStringLiteral("24"));
    EXPECT_EQ(text(v, "SL"), QStringLiteral("15"));
    EXPECT_EQ(text(v, "hj"), QStringLiteral(" 1.10"));
    EXPECT_EQ(v.get("bae1").to_number(), 29.4);
    EXPECT_EQ(v.get("bae4").to_number(), 27.5);
    EXPECT_EQ(text(v, "bk"), QStringLiteral(" 29.4"));
    EXPECT_EQ(
        text(v, "kkk"),
        QStringLiteral("F = - ( 21.80) + 17.80C/W  or W/C = {   0.61 / [ ( F / K ) +   0.34 ] } 에서 W/C = "
                       "56.7 %를 취함."));
    EXPECT_EQ(text(v, "kkk1"), QStringLiteral(" 29.4 = -11.94 +  20.14 C/W    W/C= 48.7"));
    // KS1 46.0; the threshold S/A round(46 + (55 − 56.7) / 5, 0) = 46, the row's
    // round(46 + round((48.7 − 55) / 5, 1), 0) = round(44.7) = 45, a step of −1.0; the slump's
    // round(3 × 1.0, 1) = 3.0: 46.0 − 1.0 + 3.0 = 48 (not 46.0 − 1.6 + 3.0 = 47.4)
    EXPECT_EQ(text(v, "kkk2"), QStringLiteral("46.0+( -1.0+  3.0 )=  48"));
    // KC1 175 + (177 − 175) + 6.4 + 4.5 + 2.0 = 189.9 → 190
    EXPECT_EQ(text(v, "kkk3"), QStringLiteral("175+( 2.0+ 6.4+ 4.5+2.0 ) =190"));
    EXPECT_EQ(v.get("W1").to_number(), 56.7);
    EXPECT_EQ(v.get("W2").to_number(), 56.7);
    EXPECT_EQ(v.get("GBIJU").to_number(), 2.65);
    EXPECT_EQ(v.get("SA").to_number(), 46);  // 25 mm after its trials (none typed)
    // Code 2105: the dosage of admixture 2.
    EXPECT_EQ(v.get("AADQ").to_number(), 0.5);
    EXPECT_EQ(text(v, "P_AT1"), QStringLiteral("AD1"));
    EXPECT_EQ(v.get("P_AD1").to_number(), 3.9);
    EXPECT_EQ(text(v, "P_AT2"), QStringLiteral("AD2"));
    EXPECT_EQ(v.get("P_AD2").to_number(), 3.9);
    EXPECT_EQ(text(v, "P_AT3"), QStringLiteral("AD"));
    EXPECT_EQ(v.get("d2").to_number(), 877);
    EXPECT_EQ(v.get("ctw").to_number(), 48.7);
    // The type text of an older row, in the peer's form, reads the same.
    const NamedValues old = specification_sheet(r, sheet_row(QStringLiteral("25- 24-15")), &problems);
    EXPECT_EQ(text(old, "SL"), QStringLiteral("15"));
    EXPECT_EQ(text(old, "kkk3"), text(v, "kkk3"));
}

// With the threshold at 60 % the base water (175) and the threshold water (173) differ: the
// sheet's terms still add up to the row's water, 175 + 2.0 + 6.4 + 4.5 + 2.0 = 190 (the
// difference from the threshold water, 177 − 173 = 4.0, would add up to 192).
TEST(SpecificationSheet, WaterTermsAddUpToTheRowsWater)
{
    const ReportInput r = report_input(false, {60, 1.5, 2.0});
    QStringList problems;
    const NamedValues v = specification_sheet(r, sheet_row(), &problems);
    EXPECT_EQ(text(v, "kkk3"), QStringLiteral("175+( 2.0+ 6.4+ 4.5+2.0 ) =190"));
    // The threshold S/A round(46 + 5 / 5 × 1.0, 0) = 47, the row's round(47 − 2.3, 0) = 45.
    EXPECT_EQ(text(v, "kkk2"), QStringLiteral("46.0+( -1.0+  3.0 )=  48"));
}

TEST(SpecificationSheet, AdmixtureSlotsCodesAndSizes)
{
    ReportInput r = report_input(false);
    for (int k = 0; k < 6; ++k) {
        r.in.basis.ADQ[size_t(k)] = 1.0;
        r.in.basis.MULT[size_t(k)] = 1.0;
    }
    r.in.basis.MULT[2] = 0;  // admixture 3 has no multiplier: no slot
    QStringList problems;
    SheetRow row = sheet_row();
    row.code = 905;  // below 1000: the dosage of admixture 10
    NamedValues v = specification_sheet(r, row, &problems);
    const QStringList expect{"AD1", "AD2", "AD4", "AD5", "AD6", "AD"};
    for (int j = 0; j < expect.size(); ++j)
        EXPECT_EQ(text(v, QStringLiteral("P_AT%1").arg(j + 1)), expect[j]) << j;
    EXPECT_EQ(v.get("P_AD5").to_number(), 3.9);  // round(390 × 1.0 / 100 × 1.0, 2)
    EXPECT_EQ(v.get("AADQ").to_number(), 0);
    // A 19 mm specification takes the 20 mm line, which has no strengths here: said, not 0.
    row.type = QStringLiteral("19-  21-150");
    v = specification_sheet(r, row, &problems);
    EXPECT_TRUE(problems.join('\n').contains(QStringLiteral("20mm 직선식이 없습니다")));
    EXPECT_EQ(text(v, "kkk2"), QString());
    EXPECT_EQ(v.get("WW").to_number(), 62.4);
}

// A mix number whose design basis was never typed: the sheet prints no formula of zeros
// ("F = -( 0.00) + 0.00C/W … { 0.00 / [ (F/K) + 0.00 ] }"), no density and no dosage of 0.
TEST(SpecificationSheet, AnEmptyDesignPrintsBlanks)
{
    ReportInput empty;
    SheetRow row;
    row.code = 2105;
    row.type = QStringLiteral("25-  24-150");
    QStringList problems;
    const NamedValues v = specification_sheet(empty, row, &problems);
    for (const char* name : {"kkk", "kkk1", "kkk2", "kkk3"}) EXPECT_EQ(text(v, name), QString()) << name;
    for (const char* name : {"GBIJU", "AADQ", "WW", "SA", "W1", "W2", "bae1"})
        EXPECT_TRUE(v.get(name).is_null()) << name;
    for (const auto& [name, value] : v.scalars)
        EXPECT_FALSE(value.to_text().contains(QStringLiteral("0.00"))) << name.toStdString();
}

// A sheet that cannot be made leaves every figure blank, so none of an earlier sheet prints.
TEST(SpecificationSheet, ATypeTextThatCannotBeReadLeavesTheSheetBlank)
{
    QStringList problems;
    SheetRow row;
    row.code = 1;
    row.type = QStringLiteral("2524150");
    const NamedValues v = specification_sheet(report_input(false), row, &problems);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains("2524150"));
    for (const char* name : {"GGM", "kkk", "kkk1", "kkk3", "bae1", "d2", "ctw", "AADQ"})
        EXPECT_TRUE(v.get(name).is_null()) << name;
}

TEST(TrialTypeTexts, SplitByHyphensAndThePeersForm)
{
    ASSERT_TRUE(split_type(QStringLiteral("25-  24-150")));
    EXPECT_EQ(split_type(QStringLiteral("25-  24-150"))->slump_cm, 15);
    EXPECT_EQ(split_type(QStringLiteral("25- 24-15"))->strength, 24);
    EXPECT_EQ(split_type(QStringLiteral("05-  24.5-180"))->size, QStringLiteral("05"));
    EXPECT_FALSE(split_type(QStringLiteral("2524150")));
    EXPECT_EQ(peer_type_text("25", 24, 150), QStringLiteral("25- 24-15"));
    EXPECT_EQ(peer_type_text("25", 24, 80), QStringLiteral("25- 24- 8"));
    EXPECT_EQ(peer_type_text("40", 30, 18), QStringLiteral("40- 30-18"));
}

}  // namespace
}  // namespace kv::trial
