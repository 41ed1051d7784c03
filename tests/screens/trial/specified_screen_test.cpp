// The specified-mix screen of the trial-batch design: its computation and what it writes,
// its saved arrays, its clean-up and its prints.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>

#include "base/numtext.h"
#include "screens/design/ynasa_print.h"
#include "screens/mix/print_sibang.h"
#include "screens/trial/trial_screens_fixture.h"
#include "screens/trial/ymdesign1.h"
#include "shell/mixdesign/trial_tables.h"
#include "shell/print/gul.h"
#include "shell/print/print_output.h"

namespace kv::test {
namespace {

class SpecifiedScreen : public TrialScreensTest {
protected:
    // The fixture's number with every trial typed as the design basis has it (air 4.5, slump
    // 12, no correction), so the batches keep their initial S/A and water.
    void seed_with_trials(const QString& n = QStringLiteral("1"))
    {
        seed_design(n);
        Cursor& bch = area(mix_area::BCH);
        ASSERT_TRUE(go_mix_row(bch, n));
        for (int t = 0; t < 3; ++t)
            for (int i = 0; i < 3; ++i) {
                const QString sfx = trial_suffix(t, i);
                bch.set("AIR" + sfx, 4.5);
                bch.set("SLM" + sfx, 12);
                bch.set("WK_" + sfx, 0);
            }
        ASSERT_TRUE(bch.commit_all());
    }

    // The water rule and the 25 mm strengths of tests/calc/trial.
    void type_series(Ymdesign1Screen* s)
    {
        type(s->field("Text1"), "55");
        type(s->field("Text3"), "1.5");
        type(s->field("Text6"), "2.0");
        type(s->field("c_st21"), "18");
        type(s->field("c_st22"), "24");
        type(s->field("c_st23"), "31");
    }

    QString print(Ymdesign1Screen* s, const std::function<void()>& click, const QString& name)
    {
        const QString pdf = tmp.filePath(name + ".pdf");
        set_sibang_dialog_hook([&](SibangPrintDialog& d) {
            d.choose_printer(pdf_printer_name());
            SibangPrintDialog::pdf_target() = pdf;
            d.print(1);
        });
        msgs->push(Answer::Yes);
        click();
        set_sibang_dialog_hook({});
        SibangPrintDialog::pdf_target().clear();
        EXPECT_TRUE(QFile::exists(pdf)) << name.toStdString();
        keep_pdf(pdf, QStringLiteral("trial-look"), name);
        (void)s;
        return pdf_text(pdf);
    }
};

// The row of tests/calc/trial (specified_rows_test, OneRowWithThreeSands), written and
// committed by the screen.
TEST_F(SpecifiedScreen, TheComputationWritesAndCommitsTheSpecifiedRow)
{
    seed_with_trials();
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->number_box()->currentText(), "1");
    EXPECT_EQ(s->field("Text2")->text(), "2105");
    EXPECT_EQ(s->field("Text9")->text(), "1.00");
    type_series(s);
    const auto rows = stored("MDESIGN", "1");
    ASSERT_EQ(rows.size(), 1);
    const auto& r = rows[0];
    EXPECT_DOUBLE_EQ(r.value("WC").to_number(), 48.7);
    EXPECT_DOUBLE_EQ(r.value("SA").to_number(), 48);
    EXPECT_DOUBLE_EQ(r.value("WATER").to_number(), 133);
    EXPECT_DOUBLE_EQ(r.value("WATER2").to_number(), 57);
    EXPECT_DOUBLE_EQ(r.value("CEMENT").to_number(), 273);
    EXPECT_DOUBLE_EQ(r.value("CEMENT2").to_number(), 78);
    EXPECT_DOUBLE_EQ(r.value("CEMENT3").to_number(), 39);
    EXPECT_DOUBLE_EQ(r.value("SAND").to_number(), 397);
    EXPECT_DOUBLE_EQ(r.value("SAND2").to_number(), 238.2);
    EXPECT_DOUBLE_EQ(r.value("SAND3").to_number(), 158.8);
    EXPECT_DOUBLE_EQ(r.value("G25").to_number(), 877);
    EXPECT_DOUBLE_EQ(r.value("GOL1").to_number(), 877);
    EXPECT_DOUBLE_EQ(r.value("UTW").to_number(), 2251);
    EXPECT_DOUBLE_EQ(r.value("ADM").to_number(), 3.9);
    EXPECT_DOUBLE_EQ(r.value("ADM1").to_number(), 3.9);
    EXPECT_DOUBLE_EQ(r.value("MMULT2").to_number(), 2.0);
    EXPECT_DOUBLE_EQ(r.value("MC1").to_number(), 29.4);
    EXPECT_DOUBLE_EQ(r.value("BDGS").to_number(), 3);
    EXPECT_DOUBLE_EQ(r.value("HHSY").to_number(), 20);
    // The type text is built as con_type builds it, which the other readers of TYPE take.
    EXPECT_EQ(r.value("TYPE").to_text(), "25-  24-150");
    EXPECT_FALSE(area(mix_area::MDESIGN).has_changes());
    EXPECT_FALSE(area(mix_area::MDAT).has_changes());
    // The lines and the series on the screen.
    EXPECT_EQ(s->line_label(1)->text(), " 25mm : F = -11.94 +  20.14 C/W");
    EXPECT_EQ(s->line_label(0)->text(), "");
    EXPECT_EQ(s->field("l_wc1")->text(), "41.7");
    EXPECT_EQ(s->field("l_sa1")->text(), "43");
    EXPECT_EQ(s->field("l_w1")->text(), "181");
    EXPECT_TRUE(s->field("l_wc1")->isReadOnly());
    EXPECT_EQ(s->field("w2")->text(), "183");      // +4 cm: round(175 × 1.048)
    EXPECT_EQ(s->field("c_wc1")->text(), "66.7");  // the 40 mm levels
    EXPECT_EQ(s->field("c_cw1")->text(), "1.499");
    EXPECT_TRUE(s->warning()->text().contains("20mm"));
    // The lookups read the bands and add none.
    Cursor bands(shell->mdbf, "HGESU", "peek");
    EXPECT_EQ(bands.reccount(), 3);
    look(s, "YMDESIGN1");
}

TEST_F(SpecifiedScreen, SavedArraysComeBackAndTheLinesFollowTheNumberShown)
{
    seed_with_trials();
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    type_series(s);
    type(s->field("ss2"), "12.5");
    type(s->field("l_wk3"), "양호");
    type(s->field("c_wk22"), "보통");
    const QString folder = QDir(shell->data_folder()).filePath("MDBF1");
    for (const char* a : {"XX", "YY", "ARP", "SLP", "WKP", "WCB", "SAB", "BSL", "BAI", "BWR", "WWB"})
        EXPECT_TRUE(QFile::exists(saved_array_path(folder, QString::fromLatin1(a), "1"))) << a;

    // Another number: its own (empty) tables and no line, not the last computed number's.
    s->choose("2");
    EXPECT_EQ(s->line_label(1)->text(), "");
    EXPECT_EQ(s->field("c_st22")->text(), "");
    EXPECT_EQ(s->field("ss2")->text(), "");
    // Back: everything typed, and the line of its saved levels.
    s->choose("1");
    EXPECT_EQ(s->field("c_st22")->text(), "24.0");
    EXPECT_EQ(s->field("ss2")->text(), "12.5");
    EXPECT_EQ(s->field("l_wk3")->text(), "양호");
    EXPECT_EQ(s->field("c_wk22")->text(), "보통");
    EXPECT_EQ(s->field("Text1")->text(), "55.0");
    EXPECT_EQ(s->line_label(1)->text(), " 25mm : F = -11.94 +  20.14 C/W");
}

// A damaged saved array is named on the screen and never written over unasked: No leaves the
// file as it is (and asks no more while the number is shown), Yes keeps it aside whole first.
TEST_F(SpecifiedScreen, ADamagedSavedArrayIsNamedAndNotWrittenOverUnasked)
{
    seed_with_trials();
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    type_series(s);
    const QString folder = QDir(shell->data_folder()).filePath("MDBF1");
    const QString yy = saved_array_path(folder, "YY", "1");
    const QByteArray damaged =
        "{\"array\":\"YY\",\"rows\":3,\"columns\":8,\"elements\":[[null,null,null,null,null,null,null,null],"
        "[\"1,8\",24,31,null,null,null,null,null],[null,null,null,null,null,null,null,null]]}";
    auto write_damaged = [&] {
        QFile f(yy);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
    };
    auto content = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    auto questions = [this] {
        int n = 0;
        for (const MessageRequest& m : msgs->shown)
            n += m.text.startsWith("손상된 배합 배열 파일이 있습니다");
        return n;
    };
    write_damaged();
    s->choose("1");
    EXPECT_TRUE(s->warning()->text().contains("MEM_YY1.json")) << s->warning()->text().toStdString();
    EXPECT_EQ(s->field("c_st22")->text(), "");  // not half-read

    msgs->shown.clear();
    msgs->push(Answer::No);
    type(s->field("c_st11"), "20");
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(content(yy), damaged);
    EXPECT_TRUE(s->warning()->text().contains("이 배열의 값은 저장되지 않습니다"));
    type(s->field("c_st12"), "26");
    EXPECT_EQ(questions(), 1);
    EXPECT_EQ(content(yy), damaged);

    // Shown again: asked again; Yes keeps the damaged file aside and writes the array anew.
    s->choose("1");
    msgs->shown.clear();
    msgs->push(Answer::Yes);
    type(s->field("c_st11"), "20");
    EXPECT_EQ(questions(), 1);
    const QStringList aside = QDir(folder).entryList({"MEM_YY1.json.damaged-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(content(QDir(folder).filePath(aside[0])), damaged);
    QList<SavedArray> back = blank_saved_arrays();
    EXPECT_TRUE(read_saved_arrays(folder, "1", back).isEmpty());
    EXPECT_EQ(back[1].at(1, 1), Value(20.0));
}

TEST_F(SpecifiedScreen, SandSharesNotMaking100WriteNoRow)
{
    seed_with_trials();
    Cursor& bch = area(mix_area::BCH);
    ASSERT_TRUE(go_mix_row(bch, "1"));
    bch.set("SY3", "10");
    bch.set("SY4", "0");
    ASSERT_TRUE(bch.commit_all());
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    type_series(s);
    EXPECT_DOUBLE_EQ(stored("MDESIGN", "1")[0].value("SAND").to_number(), 0);
    EXPECT_DOUBLE_EQ(stored("MDESIGN", "1")[0].value("WC").to_number(), 0);
    EXPECT_TRUE(s->warning()->toolTip().contains("S1 50 + S2 30 + S3 10 = 90%"));
}

TEST_F(SpecifiedScreen, DuplicateSpecificationsGoInOneCommit)
{
    seed(mix_area::MDESIGN,
         {{"MSX", "1"}, {"CODE", 1}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}, {"WC", 50}});
    seed(mix_area::MDESIGN,
         {{"MSX", "1"}, {"CODE", 2}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}, {"WC", 51}});
    seed(mix_area::MDESIGN,
         {{"MSX", "1"}, {"CODE", 3}, {"GMAX", "25"}, {"HCGD", 21}, {"SLMP", 120}, {"WC", 55}});
    seed(mix_area::MDESIGN, {{"MSX", "2"}, {"CODE", 9}, {"GMAX", "25"}, {"HCGD", 21}, {"SLMP", 120}});
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);

    // Another PC holds the table: nothing is deleted, it waits, and no success is claimed.
    auto other = Database::open(shell->mdbf->path());
    Cursor holder(other, "MDESIGN", "holder");
    Database::set_lock_retries(5);
    ASSERT_TRUE(holder.lock_table(0));
    msgs->push(Answer::Yes);
    msgs->shown.clear();
    s->click_배합정리();
    EXPECT_EQ(stored("MDESIGN", "1").size(), 3);
    for (const MessageRequest& m : msgs->shown)
        EXPECT_FALSE(m.text.contains("삭제 완료")) << m.text.toStdString();
    holder.unlock();
    Database::set_lock_retries(shell->settings.lock_retries);
    area(mix_area::MDESIGN).revert_all();

    msgs->push(Answer::Yes);
    msgs->shown.clear();
    s->click_배합정리();
    ASSERT_FALSE(msgs->shown.isEmpty());
    EXPECT_EQ(msgs->shown.first().title, "종료 확인");
    EXPECT_EQ(msgs->shown.first().text, "1번 배합중 중복 규격을 삭제 합니다!");
    EXPECT_EQ(msgs->shown.last().text, "중복 규격을 삭제 완료!");
    const auto rows = stored("MDESIGN", "1");
    ASSERT_EQ(rows.size(), 2);
    // In the order of size, strength and slump; the one stored last of the pair, its code kept.
    EXPECT_DOUBLE_EQ(rows[0].value("CODE").to_number(), 3);
    EXPECT_DOUBLE_EQ(rows[1].value("CODE").to_number(), 2);
    EXPECT_DOUBLE_EQ(rows[1].value("WC").to_number(), 51);
    EXPECT_EQ(stored("MDESIGN", "2").size(), 1);
    // No answers No: nothing happens.
    msgs->push(Answer::No);
    s->click_배합정리();
    EXPECT_EQ(stored("MDESIGN", "1").size(), 2);
}

TEST_F(SpecifiedScreen, TheSpecifiedMixTablePrints)
{
    seed_with_trials();
    Cursor& mdat = area(mix_area::MDAT);
    ASSERT_TRUE(go_mix_row(mdat, "1"));
    mdat.set("SDATE", QDate(2024, 3, 11));
    mdat.set("S_MAN", "김설계");
    ASSERT_TRUE(mdat.commit_all());
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    type_series(s);
    const QString text = print(
        s, [s] { s->click_인쇄(); }, "MDESIG1");
    EXPECT_EQ(shell->g.finame.to_text(), "MDESIG1");
    EXPECT_TRUE(text.contains("2251")) << text.toStdString();
    EXPECT_TRUE(text.contains("김설계")) << text.toStdString();
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/trial/golden/MDESIG1.txt"));
}

// The table prints the gravel slots in the column map's order (G2 is G40, where a 40 mm row's
// gravel goes), and a row this run could not compute prints blank with its reason, not the
// quantities an earlier run left in it.
TEST_F(SpecifiedScreen, TheSpecifiedMixTablePrintsSlotsInOrderAndUncomputedRowsBlank)
{
    seed_with_trials();
    seed(mix_area::MDESIGN, {{"MSX", "1"}, {"CODE", 4105}, {"GMAX", "40"}, {"HCGD", 24}, {"SLMP", 150}});
    // 45 MPa has no premium band: left as an earlier run wrote it.
    seed(mix_area::MDESIGN, {{"MSX", "1"},
                             {"CODE", 2145},
                             {"GMAX", "25"},
                             {"HCGD", 45},
                             {"SLMP", 150},
                             {"TYPE", "25-  45-150"},
                             {"WC", 61.3},
                             {"SAND", 765},
                             {"CEMENT", 321},
                             {"WATER", 173},
                             {"UTW", 2246}});
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    type_series(s);
    type(s->field("c_st31"), "20");
    type(s->field("c_st32"), "26");
    type(s->field("c_st33"), "33");
    const auto rows = stored("MDESIGN", "1");
    ASSERT_EQ(rows.size(), 3);
    const auto& r40 = rows[1];
    ASSERT_GT(r40.value("G40").to_number(), 0);
    // The copies in slot order too.
    EXPECT_EQ(r40.value("GOL1"), r40.value("G25"));
    EXPECT_EQ(r40.value("GOL2"), r40.value("G40"));
    EXPECT_EQ(r40.value("GOL3"), r40.value("G19"));

    QString text = print(
        s, [s] { s->click_인쇄(); }, "MDESIG1-slots");
    EXPECT_TRUE(mdesig1_uncomputed().isEmpty());
    text.replace(QRegularExpression(" +"), " ");
    const QString line40 =
        QStringLiteral("4105 40- 24-150 %1 %2 %3 %4 0 0 ")
            .arg(num_fixed(r40.value("WC").to_number(), 1), num_fixed(r40.value("SA").to_number(), 1))
            .arg(num_fixed(r40.value("G25").to_number(), 0), num_fixed(r40.value("G40").to_number(), 0));
    EXPECT_TRUE(text.contains(line40)) << line40.toStdString() << "\n" << text.toStdString();
    for (const char* stale : {"61.3", "765", "321", "173", "2246"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(stale))) << stale;
    EXPECT_TRUE(text.contains("2145 25- 45-150\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("이번 계산으로 구하지 못해 재료량을 비운 규격")) << text.toStdString();
    EXPECT_TRUE(text.contains("코드 2145")) << text.toStdString();
}

// The sheet is printed for the number's own BCH row, which here is not record 1, with this
// run's quantities (the row held none before it), and the type text read by its parts.
TEST_F(SpecifiedScreen, TheSpecificationSheetPrintsThisRunsQuantities)
{
    seed(mix_area::BCH, {{"MSX", "7"}, {"SNM1", "다른 배합의 모래"}});
    seed_with_trials();
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    type(s->field("Text1"), "55");
    type(s->field("Text3"), "1.5");
    type(s->field("Text6"), "2.0");
    type(s->field("c_st21"), "18");
    // The row still holds nothing: the 25 mm line has one strength only.
    EXPECT_DOUBLE_EQ(stored("MDESIGN", "1")[0].value("WC").to_number(), 0);
    // The other strengths typed in their boxes, not yet left: the sheet's own computation
    // takes them.
    s->field("c_st22")->setText("24");
    s->field("c_st23")->setText("31");
    const QString text = print(
        s, [s] { s->click_규격별인쇄(); }, "CONMIX1");
    EXPECT_EQ(shell->g.finame.to_text(), "CONMIX1");
    EXPECT_FALSE(text.contains("다른 배합의 모래")) << text.toStdString();
    EXPECT_TRUE(text.contains("한일시멘트")) << text.toStdString();
    EXPECT_TRUE(text.contains("48.7")) << text.toStdString();
    EXPECT_TRUE(text.contains("2251")) << text.toStdString();
    EXPECT_TRUE(text.contains("175+( 2.0+ 6.4+ 4.5+2.0 ) =190")) << text.toStdString();
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/trial/golden/CONMIX1.txt"));
}

TEST_F(SpecifiedScreen, TheDesignBasisReportAndItsCharts)
{
    seed_with_trials();
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->button("Command2")->isEnabled());
    EXPECT_TRUE(s->button("Command5")->isEnabled());
    type_series(s);
    s->prbogo();
    ValueMap& v = sibang_values();
    EXPECT_EQ(v.get("TITLE")->to_text(), "콘크리트시방배합설계내역");
    EXPECT_EQ(v.get("bk_4")->to_text(), " 29.4");
    EXPECT_EQ(v.get("STT1", {5, 4})->to_text(), " 190: 48");
    s->그래프인쇄();
    Cursor& gwc2 = *s->own_areas().area(28);
    gwc2.go_top();
    EXPECT_DOUBLE_EQ(gwc2.get("RR").to_number(), 18);
    EXPECT_DOUBLE_EQ(gwc2.get("WC").to_number(), 66.7);
    EXPECT_EQ(gwc2.reccount(), 4);
}

// "근거인쇄" asks first (No changes nothing), then prints this mix number's design-basis report
// through the page dialog: six pages over its BCH row, the charts fed, the kind's approval
// boxes; no design-process document is open, and none is needed.
TEST_F(SpecifiedScreen, TheDesignBasisReportPrintsFromItsButton)
{
    seed(mix_area::BCH, {{"MSX", "7"}, {"CNM", "다른 배합의 시멘트"}});
    seed_with_trials();
    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    type_series(s);
    // Stored rows differ from what the next computation writes: No must leave them.
    Cursor& m = area(mix_area::MDESIGN);
    m.go_top();
    m.set("WC", 10);
    ASSERT_TRUE(m.commit_all());
    msgs->shown.clear();
    msgs->push(Answer::No);
    s->button("Command2")->click();
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_EQ(msgs->shown[0].text, "작업하시겠습니까? 재료량계산다시됩니다...");
    EXPECT_EQ(msgs->shown[0].title, "재료량인쇄");
    EXPECT_EQ(s->findChild<YnasaPrintDialog*>(), nullptr);
    EXPECT_DOUBLE_EQ(stored("MDESIGN", "1")[0].value("WC").to_number(), 10);

    msgs->shown.clear();
    msgs->push(Answer::Yes);
    s->button("Command2")->click();
    EXPECT_DOUBLE_EQ(stored("MDESIGN", "1")[0].value("WC").to_number(), 48.7);
    YnasaPrintDialog* d = s->findChild<YnasaPrintDialog*>();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->page_button(6)->isEnabled());
    EXPECT_FALSE(d->page_button(7)->isEnabled());
    // The charts are fed.
    Cursor& gwc2 = *s->own_areas().area(28);
    gwc2.go_top();
    EXPECT_DOUBLE_EQ(gwc2.get("RR").to_number(), 18);
    const QString pdf = tmp.filePath("PRBOGO.pdf");
    shell->g.lq1551 = pdf_printer_name();
    PrintRequest req;
    req.pdf_path = pdf;
    d->print_all(req);
    for (const MessageRequest& b : msgs->shown) EXPECT_NE(b.title, "에러 발생") << b.text.toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    keep_pdf(pdf, QStringLiteral("trial-look"), "PRBOGO");
    const QString text = pdf_text(pdf);
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
    EXPECT_EQ(pages.size(), 6);
    EXPECT_TRUE(text.contains("콘크리트시방배합설계내역"));
    EXPECT_TRUE(text.contains("한일시멘트")) << "its own BCH row";
    EXPECT_FALSE(text.contains("다른 배합의 시멘트"));
    EXPECT_TRUE(text.contains("29.4"));  // bk_4
    EXPECT_TRUE(text.contains("25mm : F = -11.94 +   20.14 C/W")) << text.toStdString();
    EXPECT_TRUE(text.contains("190: 48"));  // STT1(5, 4)
    EXPECT_TRUE(text.contains("담 당"));    // the kind's approval boxes
    EXPECT_TRUE(QString(text).remove(' ').contains("-6/6-"));
    expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/trial/golden/PRBOGO.txt"));
    // The approval boxes are the kind's own print row.
    EXPECT_TRUE(find_print_row("PRBOGO"));
}

// The design-process screen and this one give their tables the same numbers: each keeps its
// own, so opening one closes nothing of the other and the charts go to their own tables.
TEST_F(SpecifiedScreen, ItsTablesAndTheDesignProcessScreensDoNotDisturbEachOther)
{
    seed_with_trials();
    QPointer<QWidget> design = ScreenRegistry::find("NASATEST")(nullptr);
    ASSERT_NE(design, nullptr);
    QMap<int, QString> held;
    QMap<int, Cursor*> cursors;
    for (int a = 26; a <= 31; ++a)
        if (Cursor* c = shell->areas.area(a)) {
            held.insert(a, c->alias());
            cursors.insert(a, c);
        }
    ASSERT_TRUE(held.contains(27) && held.contains(28)) << "the design screen's chart and print copy";

    auto* s = open<Ymdesign1Screen>("YMDESIGN1");
    ASSERT_NE(s, nullptr);
    for (auto it = held.cbegin(); it != held.cend(); ++it) {
        ASSERT_NE(shell->areas.area(it.key()), nullptr) << it.key();
        EXPECT_EQ(shell->areas.area(it.key()), cursors.value(it.key())) << it.key();
        EXPECT_EQ(shell->areas.area(it.key())->alias(), it.value()) << it.key();
    }
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(s->own_areas().area(26 + k)->alias().toUpper(), QStringLiteral("GWC%1").arg(k));
    EXPECT_EQ(s->own_areas().area(30)->alias().toUpper(), "JEPUM1");

    type_series(s);
    s->그래프인쇄();
    for (auto it = cursors.cbegin(); it != cursors.cend(); ++it)
        EXPECT_FALSE(it.value()->has_changes()) << it.key();
    Cursor gwc2(shell->open_free_table("PDBF\\GWC2"), "GWC2", "peek");
    gwc2.go_top();
    EXPECT_DOUBLE_EQ(gwc2.get("RR").to_number(), 18);

    // The design screen opened again afterwards leaves this screen's tables open.
    delete design.data();
    design = ScreenRegistry::find("NASATEST")(nullptr);
    ASSERT_NE(design, nullptr);
    EXPECT_EQ(s->own_areas().area(28)->alias().toUpper(), "GWC2");
    delete design.data();
}

}  // namespace
}  // namespace kv::test
