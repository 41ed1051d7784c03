// The design-process recompute on the shared work areas of a fresh installation: what it
// reads, what it writes into the document and its side rows, and what it never writes.
#include "shell/design/design_process.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "chart/chart.h"
#include "shell/design/design_process_fixture.h"

namespace kv::test {
namespace {

TEST_F(DesignProcessTest, RecomputesWritesAndCommitsTheDocument)
{
    DesignProcess p(*shell, design::Screen::First);
    p.open_areas();
    const DesignOutcome o = p.화면계산표시();
    ASSERT_TRUE(o.ran) << o.boxes.join('|').toStdString() << o.warning_line.join('|').toStdString();
    EXPECT_EQ(o.commit, CommitOutcome::Committed);
    EXPECT_EQ(o.formula_option, 2);
    // The trial W/C around 51.886792 (reference batch 2), the base values of the row, the
    // required strength and the final mix of batch 3's water at the target W/C.
    EXPECT_DOUBLE_EQ(committed("WC1").to_number(), 46.9);
    EXPECT_DOUBLE_EQ(committed("WC3").to_number(), 56.9);
    EXPECT_DOUBLE_EQ(committed("GIWA").to_number(), 175);
    EXPECT_DOUBLE_EQ(committed("GISA").to_number(), 45);
    EXPECT_DOUBLE_EQ(committed("MOSLMP").to_number(), 150);
    EXPECT_DOUBLE_EQ(committed("MOSTR").to_number(), 27.4);
    EXPECT_DOUBLE_EQ(committed("MOCE").to_number(), 340);  // ROUND(170/50 × 100, 1)
    EXPECT_DOUBLE_EQ(committed("GUWA1").to_number(), 169);
    EXPECT_DOUBLE_EQ(committed("MAX_STR").to_number(), 37);  // (36 + 37 + 38)/3
    // The workability words are the user's: none is written, the missing one stays missing.
    EXPECT_EQ(committed("BI1").to_text(), QStringLiteral("불량"));
    EXPECT_EQ(committed("BI2").to_text(), QString());
    // The page-2 row belongs to the document from its first recompute.
    Cursor page2(shell->kdbf, kPage2Table, "p2");
    EXPECT_TRUE(page2.locate([](const Cursor& r) { return r.get("DOCUNO").to_text() == kDoc; }));
    // The print copy and the chart rows of this PC.
    Cursor& copy = area(design_area::PRINT_COPY);
    copy.go_top();
    EXPECT_EQ(copy.get("DOCUNO").to_text(), kDoc);
    EXPECT_DOUBLE_EQ(copy.get("WA1").to_number(), 169);
    Cursor& chart = area(design_area::CHART);
    chart.go_to(4);
    EXPECT_DOUBLE_EQ(chart.get("RR").to_number(), 27.4);
    chart.go_top();
    const Chart object = Chart::from_bytes(chart.get("GEN1").to_binary());
    EXPECT_EQ(object.data_tsv(), p.state().chart_text.text);
    EXPECT_EQ(object.format().trend_series, 1);
    // The layouts find the texts and values by name.
    shell->names.set_screen_values(p.resolver());
    EXPECT_EQ(shell->names.value("PRT103")->to_text(),
              QStringLiteral("        1) 배합강도 Fcr=Fck x 1.10=  27.4N/㎟ "));
    EXPECT_DOUBLE_EQ(shell->names.value("bgado")->to_number(), 27.4);
    EXPECT_DOUBLE_EQ(shell->names.value("INW2")->to_number(), 34);  // ROUND(170 × 20 %)
    EXPECT_NEAR(shell->names.value("CH_T", {3})->to_number(), 494, 1e-9);
    EXPECT_FALSE(shell->names.value("Text28")->to_text().trimmed().isEmpty());
    shell->names.clear_screen_values();
}

// A view stores nothing in a shared design table: a failed lookup appends no row (the
// placeholder without a mix number) and the document is neither changed nor committed.
TEST_F(DesignProcessTest, AFailedLookupWritesNoDesignRowAndLogsUnderTheProgramFolder)
{
    Cursor& bdgs = area(mix_area::BDGS);
    select_mix_number(bdgs, "7");
    bdgs.go_top();
    bdgs.delete_row();
    ASSERT_TRUE(bdgs.commit_all());
    const auto before = design_tables();
    const QString here = QDir::currentPath();
    DesignProcess p(*shell, design::Screen::First);
    p.open_areas();
    const DesignOutcome o = p.화면계산표시();
    EXPECT_FALSE(o.ran);
    EXPECT_EQ(o.boxes, QStringList{QStringLiteral("설계조건 입력을 확인 하세요!")});
    EXPECT_EQ(o.lookup_log, QDir(program()).filePath("nasatest.txt"));
    QFile log(o.lookup_log);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().size(), 155);  // one line: 154 bytes and a line feed
    EXPECT_FALSE(QFile::exists(QDir(here).filePath("nasatest.txt")) && here != program());
    EXPECT_EQ(design_tables(), before);
    EXPECT_FALSE(area(1).has_changes());
    EXPECT_FALSE(committed("WC1").to_number() != 0);
    // Nothing of the stopped run is shown or printed.
    EXPECT_EQ(p.named_values().value("PRT101").to_text(), QString());
}

// The second screen: a missing row is said in a box and nothing is copied; a mix number
// without a formula flag is worked with the building formula without storing GUN.
TEST_F(DesignProcessTest, TheSecondScreenCopiesNoRowAndStoresNoFormulaFlag)
{
    Cursor& fly = area(mix_area::FLY);
    select_mix_number(fly, "7");
    fly.go_top();
    fly.set("SIZE", 40);
    ASSERT_TRUE(fly.commit_all());
    Cursor& tew = area(mix_area::TEWCIP);
    select_mix_number(tew, "7");
    tew.go_top();
    tew.set("TOM", 0);
    ASSERT_TRUE(tew.commit_all());
    const auto before = design_tables();
    DesignProcess p(*shell, design::Screen::Second);
    p.open_areas();
    const DesignOutcome o = p.화면계산표시();
    EXPECT_FALSE(o.ran);
    EXPECT_EQ(o.boxes, QStringList{QStringLiteral("25mm골재-강도 24의 C2,C3사용량을 확인 하싶시요 ")});
    EXPECT_EQ(design_tables(), before);

    fly.go_top();
    fly.set("SIZE", 25);
    ASSERT_TRUE(fly.commit_all());
    // The fallback building formula takes A and B of the document's coefficient row.
    Cursor& k = area(design_area::COEFFICIENTS);
    ASSERT_TRUE(k.locate([](const Cursor& r) { return r.get("DOCUNO").to_text() == kDoc; }));
    set(k, {{"분자", 0.61}, {"분모", 0.34}});
    const auto again = design_tables();
    const DesignOutcome ok = p.화면계산표시();
    EXPECT_TRUE(ok.ran) << ok.boxes.join('|').toStdString() << ok.warning_line.join('|').toStdString();
    EXPECT_TRUE(ok.boxes.contains(QStringLiteral("25mm골재-강도 24의 W/C비 공식을 확인 하싶시요 ")));
    EXPECT_EQ(design_tables(), again);
    Cursor& dew = area(mix_area::DEWCIP);
    dew.go_top();
    EXPECT_FALSE(dew.has_changes());
    EXPECT_EQ(dew.get("GUN").to_number(), 0);
}

// The coefficient rows lie with the documents; a new document's row starts as a copy of the
// last row before the calculation uses it, so its first W/C is the row's, not 0.
TEST_F(DesignProcessTest, TheCoefficientRowIsSharedAndMadeBeforeTheCalculation)
{
    ASSERT_TRUE(shell->kdbf->has_table(kCoefficientTable));
    DesignProcess p(*shell, design::Screen::Second);
    p.open_areas();
    Cursor& k = area(design_area::COEFFICIENTS);
    k.append_blank();
    set(k, {{"DOCUNO", "2024031401"}, {"토목A", -13.8}, {"토목B", 21.6}});
    const DesignOutcome o = p.화면계산표시();
    ASSERT_TRUE(o.ran) << o.boxes.join('|').toStdString();
    // W/C = ROUND(21.6/(27.4 + 13.8) × 100, 1) = ROUND(52.427, 1) = 52.4 (no deviation: fcr 27.4)
    EXPECT_DOUBLE_EQ(p.state().design.WCP, 52.4);
    EXPECT_DOUBLE_EQ(committed("WC2").to_number(), 52.4);
    Cursor peek(shell->kdbf, kCoefficientTable, "peek");
    EXPECT_TRUE(peek.locate([](const Cursor& r) {
        return r.get("DOCUNO").to_text() == kDoc && r.get("토목B").to_number() == 21.6;
    }));
}

// Deleting documents deletes their page-2 and coefficient rows; a later document of the
// same number starts without them.
TEST_F(DesignProcessTest, DeletingDocumentsDeletesTheirSideRows)
{
    DesignProcess first(*shell, design::Screen::First);
    first.open_areas();
    ASSERT_TRUE(first.화면계산표시().ran);
    Cursor& p2 = area(design_area::PAGE2);
    ASSERT_TRUE(p2.locate([](const Cursor& r) { return r.get("DOCUNO").to_text() == kDoc; }));
    p2.set("WC1", 45);
    Cursor coeff(shell->kdbf, kCoefficientTable, "coeff");
    coeff.set_buffering(Buffering::None);
    coeff.append_blank();
    set(coeff, {{"DOCUNO", kDoc}, {"토목A", -10}, {"토목B", 20}});
    coeff.append_blank();
    set(coeff, {{"DOCUNO", "2024031601"}, {"토목A", -5}, {"토목B", 25}});

    Cursor& doc = area(1);
    EXPECT_TRUE(delete_design_documents(*shell, doc, 2024031501, 2024031501, [&] {
        doc.delete_where([](const Cursor& r) { return r.get("DOCUNO").to_text() == kDoc; });
    }));
    EXPECT_EQ(doc.count_visible(), 0);
    EXPECT_EQ(stored(shell->kdbf, kPage2Table).size(), 0);
    const auto rows = stored(shell->kdbf, kCoefficientTable);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().first().to_text(), QStringLiteral("2024031601"));
}

// The generation action marks what it draws, keeps a measured slump, and no later recompute
// draws anything again.
TEST_F(DesignProcessTest, GenerationRunsOnlyOnItsActionAndMarksWhatItDraws)
{
    Cursor& doc = area(1);
    // Batches 1 and 2 and the specimen slumps were generated before; batch 3 was measured.
    set(doc, {{"GEN_B1", "11"}, {"GEN_B2", "11"}, {"GEN_GU", "111"}, {"SL3", 170.0}, {"AR3", 4.9}});
    ASSERT_TRUE(doc.commit_all());
    DesignProcess p(*shell, design::Screen::First);
    p.open_areas();
    DesignRequest gen;
    gen.generate_trials = true;
    gen.random = [] { return 0.5; };
    ASSERT_TRUE(p.화면계산표시(gen).ran);
    EXPECT_EQ(committed("GEN_B1").to_text(), QStringLiteral("11"));
    EXPECT_EQ(committed("GEN_B3").to_text(), QString());
    EXPECT_DOUBLE_EQ(committed("SL3").to_number(), 170);
    EXPECT_DOUBLE_EQ(committed("AR3").to_number(), 4.9);
    EXPECT_EQ(committed("GEN_GU").to_text(), QStringLiteral("111"));
    // The pages print "모의 데이터" beside a generated value, nothing beside a measured one.
    EXPECT_EQ(p.named_values().value("GEN_T_SL1").to_text(), QStringLiteral("모의 데이터"));
    EXPECT_EQ(p.named_values().value("GEN_T_SL3").to_text(), QString());
    EXPECT_EQ(p.named_values().value("GEN_T_GUSL2").to_text(), QStringLiteral("모의 데이터"));
    EXPECT_EQ(p.named_values().value("GEN_T_S11").to_text(), QString());
    const QList<Value> after = doc.scatter();
    DesignRequest view;
    view.random = [] { return 0.9; };
    ASSERT_TRUE(p.화면계산표시(view).ran);
    const QList<Value> again = doc.scatter();
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(again[i], after[i]) << doc.structure().field(i + 1).name.toStdString();
}

// The second screen names an untyped specification from the row of its own code only: a
// code the mix number lacks is said and the type stays empty; a mortar type is said too.
TEST_F(DesignProcessTest, TheSecondScreenBuildsTheTypeOfItsOwnCodeOnly)
{
    Cursor& doc = area(1);
    doc.set("TYPE", QString());
    ASSERT_TRUE(doc.commit_all());
    DesignProcess p(*shell, design::Screen::Second);
    p.open_areas();
    Cursor& k = area(design_area::COEFFICIENTS);
    k.append_blank();
    set(k, {{"DOCUNO", kDoc}, {"토목A", -13.8}, {"토목B", 21.6}});
    ASSERT_TRUE(p.화면계산표시().ran);
    EXPECT_EQ(committed("TYPE").to_text(), QStringLiteral("25-  24-150"));
    EXPECT_EQ(committed("GU").to_text(), QStringLiteral("25 24150"));

    doc.set("TYPE", QString());
    doc.set("SNO", 2);
    ASSERT_TRUE(doc.commit_all());
    const DesignOutcome o = p.화면계산표시();
    EXPECT_FALSE(o.ran);
    EXPECT_EQ(o.boxes,
              QStringList{QStringLiteral("7번 배합에 규격 코드 2이(가) 없습니다. 배합명을 확인 하세요!")});
    EXPECT_EQ(committed("TYPE").to_text(), QString());

    doc.set("TYPE", "05-  24-150");
    ASSERT_TRUE(doc.commit_all());
    const DesignOutcome mortar = p.화면계산표시();
    EXPECT_FALSE(mortar.ran);
    EXPECT_EQ(committed("TYPE").to_text(), QStringLiteral("05-  24-150"));
    EXPECT_TRUE(mortar.boxes.first().contains(QStringLiteral("굵은골재 최대치수가 없습니다")));
}

// A missing sand density is said in the warning line and logged under the program folder.
TEST_F(DesignProcessTest, WarningsGoToTheWarningLineAndTheLog)
{
    edit_first(mix_area::MDATA, {{"SBIJU", 0}});
    DesignProcess p(*shell, design::Screen::First);
    p.open_areas();
    const DesignOutcome o = p.화면계산표시();
    ASSERT_TRUE(o.ran);
    const QString warning =
        QStringLiteral("모래합성비중이 없습니다. 확인하고 필요하면 계산을 다시 하십시오!!!");
    EXPECT_TRUE(o.warning_line.contains(warning));
    QFile log(p.warnings_log_path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), design_log_line(warning));
    EXPECT_TRUE(p.warnings_log_path().startsWith(program()));
}

// "강도초기" puts batch 3 on the line only when batch 3 was made: with no W/C of its own (the
// reference batch chosen by none of the three, the stored W/C 0) it draws nothing.
TEST_F(DesignProcessTest, TheStrengthLineDrawsNothingForABatchWithoutItsWc)
{
    Cursor& doc = area(1);
    set(doc, {{"TE1", 0}, {"WC1", 45}, {"WC2", 50}, {"WC3", 0}});
    for (int j = 1; j <= 3; ++j) doc.set(QStringLiteral("S3%1").arg(j), Value());
    ASSERT_TRUE(doc.commit_all());
    DesignProcess p(*shell, design::Screen::First);
    p.open_areas();
    DesignRequest line;
    line.strength_line = true;
    line.random = [] { return 0.5; };
    const DesignOutcome o = p.화면계산표시(line);
    ASSERT_TRUE(o.ran) << o.warning_line.join('|').toStdString();
    for (const char* f : {"S31", "S32", "S33"}) EXPECT_TRUE(committed(f).is_null()) << f;
    EXPECT_EQ(committed("GEN_S3").to_text(), QString());
    EXPECT_TRUE(o.warning_line.join('|').contains(QStringLiteral("3배치 W/C가 없어")));
}

}  // namespace
}  // namespace kv::test
