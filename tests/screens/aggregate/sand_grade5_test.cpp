#include "framework/panels.h"
#include "framework/value_fields.h"
#include "pdf_text.h"
#include "sand_fixture.h"
#include "screens/aggregate/grade25.h"
#include "screens/aggregate/grade5.h"
#include "screens/aggregate/grading_curve_view.h"
#include "screens/aggregate/grading_sheet.h"
#include "screens/aggregate/sand_curve.h"
#include "shell/print/prt_docu.h"

namespace kv::test {

namespace {

class Grade5Test : public SandTest {};

const QString kPass = QStringLiteral("합   격");
const QString kFail = QStringLiteral("불합격");

void type_masses(GradingSheet* sheet, const std::vector<double>& m)
{
    for (size_t i = 0; i < m.size(); ++i) type(sheet->남은량(int(i) + 1), QString::number(m[i]));
}

TEST_F(Grade5Test, AnEmptyDocumentShowsNoVerdictAndNoFinenessModulus)
{
    // Nothing weighed, no colour chosen: it read a fineness modulus of 7.00 and failed on the
    // organic impurity.
    add_doc(QStringLiteral("GRADE5"), QStringLiteral("2024031501"), "0101", "잔골재");
    auto* s = open<Grade5Screen>();
    GradingSheet* sh = s->sheet();
    EXPECT_EQ(sh->조립율->text(), QString());
    EXPECT_EQ(sh->통과율(1)->text(), QString());
    EXPECT_EQ(s->유기판->text(), QString());
    EXPECT_EQ(s->ptot(), QString());
}

TEST_F(Grade5Test, TypedMassesGiveStoredRowPassingAndFinenessModulus)
{
    add_doc(QStringLiteral("GRADE5"), QStringLiteral("2024031501"), "0101", "잔골재");
    auto* s = open<Grade5Screen>();
    GradingSheet* sh = s->sheet();
    type_masses(sh, kSand);

    const QStringList passing = {"100.0", "95.0", "80.0", "60.0", "35.0", "15.0", "5.0"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(sh->통과율(i + 1)->text(), passing[i]) << i + 1;
    EXPECT_TRUE(sh->통과율(8)->text().isEmpty());  // the pan's cell is not filled
    EXPECT_EQ(sh->시료량->text(), QStringLiteral("500.0"));
    EXPECT_EQ(sh->조립율->text(), QStringLiteral("3.10"));
    EXPECT_EQ(s->report_value("fm").to_text(), QStringLiteral("3.10"));
    EXPECT_EQ(s->report_value("t2").to_text(), QStringLiteral("  475.0"));
    EXPECT_EQ(s->report_value("p6").to_number(), 85.0);
    EXPECT_EQ(s->report_value("jjong").to_text(), QStringLiteral("잔        골          재"));
    EXPECT_EQ(stored("GRADE5", "2024031501", "JR5").to_number(), 125);
    EXPECT_EQ(stored("GRADE5", "2024031501", "JR8").to_number(), 25);
    EXPECT_EQ(stored("GRADE5", "2024031501", "USE_CHK").to_number(), 1);
    // The curve table follows the document.
    Cursor& c = sa_curve();
    c.go_to(4);
    EXPECT_EQ(c.get(QStringLiteral("통과율")).to_number(), 60.0);
    EXPECT_EQ(c.get(QStringLiteral("상한")).to_number(), 85.0);
    EXPECT_EQ(c.get(QStringLiteral("하한")).to_number(), 50.0);
    EXPECT_EQ(c.count_visible(), 7);
    // Drawn: 10 mm on the left edge, 0.15 mm on the right, 100 % on the top edge.
    const grading::CurveGeometry& g = s->curve()->geometry_shown();
    ASSERT_TRUE(g.drawable);
    ASSERT_EQ(g.points.size(), 7u);
    EXPECT_DOUBLE_EQ(g.points.front().x, 652);
    EXPECT_DOUBLE_EQ(g.points.back().x, 872);
    EXPECT_DOUBLE_EQ(g.points.front().y_passing, 368);
    s->surface_click(QPoint(700, 368));
    EXPECT_EQ(s->curve()->readout(), QStringLiteral("통과율:100.0%"));
}

TEST_F(Grade5Test, PropertyVerdictsAndOverallVerdict)
{
    add_doc(QStringLiteral("GRADE5"), QStringLiteral("2024031501"), "0101", "잔골재", kSand);
    auto* s = open<Grade5Screen>();
    GradingSheet* sh = s->sheet();
    auto verdict = [&](const char* label) { return sh->property_label(QString::fromUtf8(label))->text(); };

    // Nothing loaded or typed but the masses: no two-value property has a standard, so none
    // is judged; the colour was never chosen (code 0): not judged, and the report, begun,
    // is not passed without it.
    EXPECT_EQ(verdict("절판"), QString());
    EXPECT_EQ(verdict("염분판"), QString());
    EXPECT_EQ(s->유기판->text(), QString());
    EXPECT_EQ(s->ptot(), QStringLiteral("불 합 격"));

    ListBox* colour = s->유기불순물1->유기불순물;
    struct ColourCase {
        int row;
        QString verdict, overall;
    } colours[] = {
        {2, kPass, QStringLiteral("합    격")},  // 동일색이다
        {1, kFail, QStringLiteral("불 합 격")},  // 진하다
        {5, QString(), QString()},               // 측정 안함, and no standard typed: nothing was judged
    };
    for (const ColourCase& c : colours) {
        colour->choose(c.row);
        EXPECT_EQ(stored("GRADE5", "2024031501", "YU_CODE").to_number(), c.row + 1);
        EXPECT_EQ(s->유기판->text(), c.verdict) << c.row;
        EXPECT_EQ(s->ptot(), c.overall) << c.row;
    }
    colour->choose(2);

    // Salt content equal to its standard passes; the average takes four decimals.
    type(sh->property_cell(QStringLiteral("기염분")), "0.02");
    type(sh->property_cell(QStringLiteral("염분1")), "0.02");
    type(sh->property_cell(QStringLiteral("염분2")), "0.015");
    EXPECT_EQ(verdict("염분판"), kPass);
    EXPECT_EQ(s->report_value("yum_pun").to_text(), QStringLiteral("0.0175"));
    EXPECT_EQ(s->ptot(), QStringLiteral("합    격"));

    // A single measurement below a minimum fails; so does a first value of 0 with the
    // second above the minimum, whose average shows the first value.
    type(sh->property_cell(QStringLiteral("기절건")), "2.5");
    type(sh->property_cell(QStringLiteral("절건1")), "2.45");
    EXPECT_EQ(verdict("절판"), kFail);
    type(sh->property_cell(QStringLiteral("절건1")), "0");
    type(sh->property_cell(QStringLiteral("절건2")), "2.6");
    EXPECT_EQ(verdict("절판"), kFail);
    EXPECT_EQ(sh->property_label(QStringLiteral("절건평"))->text(), QStringLiteral("0.00"));
    type(sh->property_cell(QStringLiteral("절건1")), "2.58");
    EXPECT_EQ(verdict("절판"), kPass);
    EXPECT_EQ(sh->property_label(QStringLiteral("절건평"))->text(), QStringLiteral("2.59"));
    EXPECT_EQ(s->ptot(), QStringLiteral("합    격"));

    // The particle shape below its standard alone fails the whole report.
    type(sh->property_cell(QStringLiteral("기입형")), "53");
    type(sh->property_cell(QStringLiteral("실적율1")), "52.5");
    EXPECT_EQ(verdict("실적판"), kFail);
    EXPECT_EQ(s->report_value("PAN_SIL").to_text(), kFail);
    EXPECT_EQ(s->ptot(), QStringLiteral("불 합 격"));
    EXPECT_EQ(stored("GRADE5", "2024031501", "SILJUK1").to_number(), 52.5);
    // The grading is not judged on this report: a sample far out of limits changes nothing.
    type(sh->property_cell(QStringLiteral("실적율1")), "54");
    type_masses(sh, {400, 0, 0, 0, 0, 0, 0, 100});
    EXPECT_EQ(s->ptot(), QStringLiteral("합    격"));
}

TEST_F(Grade5Test, LoadsThePropertyResultsOfTheSameNumber)
{
    const QString no = QStringLiteral("2024031501");
    add_doc(QStringLiteral("GRADE5"), no, "0101", "잔골재");
    add_doc(QStringLiteral("NEWGR5"), no, "0101", "잔골재", kSand);
    add_row("SAND", no,
            {{"BIJUNG1", 2.61},
             {"BIJUNG2", 2.63},
             {"BIJUNG11", 2.55},
             {"BIJUNG12", 2.57},
             {"BIJUNG21", 2.68},
             {"BIJUNG22", 2.7},
             {"HUBSU1", 1.2},
             {"HUBSU2", 1.4},
             {"GIBIJU", 2.5},
             {"GIHUB", 3.0}});
    add_row("ANJUNG2", no, {{"ANJUNG", 4.2}, {"HAPBU", 10}});
    add_row("YUM", no, {{"YUMAVE1", 0.0125}, {"YUMAVE2", 0.0131}, {"KIJUN", 0.02}});
    add_row("IPTEST", no, {{"IP", 53}, {"IPAN1", 55.1}, {"IPAN2", 54.7}});
    add_row("JUMTO", no, {{"JUMTO1", 0.4}, {"JUMTO2", 0.6}, {"JBI", 1.0}});
    add_row("NO200", no, {{"NO2001", 2.1}, {"NO2002", 2.3}, {"GIBIJU", 3.0}});
    // Another lot's unit mass: this lot has none.
    add_row("GUNIT", QStringLiteral("2024031502"), {{"GUNIT1", 1.6}, {"GUNIT2", 1.62}, {"GIBIJU", 1.5}});

    auto* s = open<Grade5Screen>();
    GradingSheet* sh = s->sheet();
    s->유기불순물1->유기불순물->choose(3);                    // 연하다
    type(sh->property_cell(QStringLiteral("단위1")), "1.7");  // typed: no unit-mass test of the number
    type(sh->property_cell(QStringLiteral("안정2")), "3.0");

    for (int pass = 0; pass < 2; ++pass) {  // loading twice gives the same document
        s->불러오기->setChecked(true);
        s->data_load();
        EXPECT_FALSE(s->불러오기->isChecked());
        EXPECT_EQ(stored("GRADE5", no, "PYOGUN1").to_number(), 2.61);
        EXPECT_EQ(stored("GRADE5", no, "JULGUN2").to_number(), 2.57);
        EXPECT_EQ(stored("GRADE5", no, "GUDBOGI1").to_number(), 2.68);
        for (const char* f : {"G_JGUN", "G_PGUN", "G_GGUN"})
            EXPECT_EQ(stored("GRADE5", no, f).to_number(), 2.5) << f;  // one density standard
        EXPECT_EQ(stored("GRADE5", no, "G_HUB").to_number(), 3.0);
        EXPECT_EQ(stored("GRADE5", no, "ANJUNG1").to_number(), 4.2);
        EXPECT_EQ(stored("GRADE5", no, "ANJUNG2").to_number(), 0);  // soundness: once
        EXPECT_EQ(stored("GRADE5", no, "G_AN").to_number(), 10);
        EXPECT_EQ(stored("GRADE5", no, "YUM2").to_number(), 0.0131);
        EXPECT_EQ(stored("GRADE5", no, "G_IP").to_number(), 53);
        EXPECT_EQ(stored("GRADE5", no, "SILJUK1").to_number(), 55.1);
        EXPECT_EQ(stored("GRADE5", no, "DANWI1").to_number(), 1.7);  // kept (the load wrote 0 over it)
        EXPECT_EQ(stored("GRADE5", no, "G_DAN").to_number(), 0);
        EXPECT_TRUE(msgs->shown.last().text.contains(QStringLiteral("단위질량")));
        EXPECT_EQ(stored("GRADE5", no, "JR3").to_number(), 75);
        EXPECT_EQ(sh->조립율->text(), QStringLiteral("3.10"));
        EXPECT_EQ(sh->property_label(QStringLiteral("안정판"))->text(), kPass);
        EXPECT_EQ(sh->property_label(QStringLiteral("단위판"))->text(), QString());  // no standard
        EXPECT_EQ(sh->property_label(QStringLiteral("흡평"))->text(), QStringLiteral("1.30"));
        EXPECT_EQ(s->ptot(), QStringLiteral("합    격"));
    }
    EXPECT_TRUE(browsed.isEmpty());
}

TEST_F(Grade5Test, WithoutAGradingTestTheUserPicksOne)
{
    add_doc(QStringLiteral("GRADE5"), QStringLiteral("2024031509"), "0101", "잔골재");
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031501"), "0101", "잔골재", kSandFine);
    add_doc(QStringLiteral("NEWGR5"), QStringLiteral("2024031502"), "0101", "잔골재", kSand);
    auto* s = open<Grade5Screen>();
    type(s->sheet()->property_cell(QStringLiteral("기절건")), "2.5");
    choose_row = 0;
    s->data_load();
    ASSERT_EQ(browsed.size(), 1);
    EXPECT_EQ(browsed[0].title, QStringLiteral(" >   잔 골 재 입 도 시 험     < "));
    EXPECT_EQ(browsed[0].headers.size(), 5);
    EXPECT_EQ(browsed[0].rows.size(), 2);
    EXPECT_EQ(stored("GRADE5", "2024031509", "JR5").to_number(), 125);  // the first one picked
    EXPECT_EQ(s->sheet()->조립율->text(), QStringLiteral("2.40"));
    // No test documents at all: nothing is taken, the typed standard stays, the user is told.
    EXPECT_EQ(stored("GRADE5", "2024031509", "G_JGUN").to_number(), 2.5);
    EXPECT_FALSE(msgs->shown.isEmpty());
}

TEST_F(Grade5Test, BackCalculationFromTypedPassingPercentages)
{
    add_doc(QStringLiteral("GRADE5"), QStringLiteral("2024031501"), "0101", "잔골재");
    auto* s = open<Grade5Screen>();
    GradingSheet* sh = s->sheet();
    sh->시료량->setText(QStringLiteral("500"));
    const QStringList typed = {"100", "95", "80", "60", "35", "15"};
    for (int i = 0; i < typed.size(); ++i) sh->통과율(i + 1)->setText(typed[i]);
    type(sh->통과율(7), QStringLiteral("5"));
    for (size_t i = 0; i < kSand.size(); ++i)
        EXPECT_EQ(stored("GRADE5", "2024031501", QStringLiteral("JR%1").arg(i + 1)).to_number(), kSand[i])
            << i + 1;
    EXPECT_EQ(sh->조립율->text(), QStringLiteral("3.10"));
    EXPECT_EQ(sh->통과율(2)->text(), QStringLiteral("95.0"));
}

TEST_F(Grade5Test, PrintsToPdfWithItsValuesAndCurve)
{
    add_doc(QStringLiteral("GRADE5"), QStringLiteral("2024031501"), "0101", "잔골재", kSand);
    add_row("SAND", QStringLiteral("2024031501"),
            {{"BIJUNG1", 2.61},
             {"BIJUNG11", 2.55},
             {"BIJUNG21", 2.68},
             {"HUBSU1", 1.2},
             {"GIBIJU", 2.5},
             {"GIHUB", 3.0}});
    auto* s = open<Grade5Screen>();
    s->유기불순물1->유기불순물->choose(3);
    s->data_load();
    Shell& sh = *shell;
    sh.g.빈양식인쇄매수 = 0;
    sh.g.top_margin = 0;
    sh.g.hor_margin = 0;
    sh.g.form_name = s;
    s->그래프인쇄();
    EXPECT_EQ(sa_curve_chart_data(), QStringLiteral("\t 1.0\t 0.7\t 0.4\t 0.1\t-0.2\t-0.5\t-0.8\r\n"
                                                    "\t100.0\t100.0\t100.0\t 85.0\t 60.0\t 30.0\t 10.0\r\n"
                                                    "\t100.0\t 90.0\t 80.0\t 50.0\t 25.0\t 10.0\t  2.0\r\n"
                                                    "\t100.0\t 95.0\t 80.0\t 60.0\t 35.0\t 15.0\t  5.0\r\n"));
    const QString pdf = QDir(tmp.path()).filePath(QStringLiteral("GRADE5.pdf"));
    PrintRequest req;
    req.ss_docu = QStringLiteral("2024031501");
    req.ll_docu = QStringLiteral("2024031501");
    req.pdf_path = pdf;
    prt_docu(1, req);
    ASSERT_TRUE(QFile::exists(pdf));
    keep_look(pdf, QStringLiteral("GRADE5"), s);
    const QString text = pdf_text(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("잔 골 재 인수검사 성적서"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2024031501")));
    EXPECT_TRUE(text.contains(QStringLiteral("3.10")));
    EXPECT_TRUE(text.contains(QStringLiteral("475.0")));
    EXPECT_TRUE(text.contains(QStringLiteral("2.61")));
    EXPECT_TRUE(text.contains(QStringLiteral("연하다")));
    EXPECT_TRUE(text.contains(QStringLiteral("합    격")) || text.contains(QStringLiteral("합 격")));
}

// The acceptance sheets' limit boxes take whole percents over the kinds' one-decimal
// limits: a limit is shown to the box's mask, so passing through it unchanged is no entry
// the mask refuses, and a typed whole percent still reaches the kind.
TEST_F(Grade5Test, AcceptanceLimitBoxesShowTheirLimitToTheMask)
{
    add_doc(QStringLiteral("GRADE25"), QStringLiteral("2024031501"), "0001", "25mm 부순 굵은골재", kExample);
    add_doc(QStringLiteral("GRADE5"), QStringLiteral("2024031501"), "0101", "잔골재", kSand);
    auto stored_limit = [this](const char* code, const char* field) {
        auto db = Database::open(shell->sdbf->path());
        Cursor c(db, QStringLiteral("JONG"), QStringLiteral("check"));
        c.locate([&](const Cursor& r) { return r.get("CODE").to_text().trimmed() == QLatin1String(code); });
        return c.get(QString::fromLatin1(field)).to_number();
    };
    struct Case {
        std::function<GradingSheet*()> open;
        const char* code;
    };
    const Case cases[] = {{[this] { return open<Grade25Screen>()->sheet(); }, "0001"},
                          {[this] { return open<Grade5Screen>()->sheet(); }, "0101"}};
    for (const Case& c : cases) {
        for (auto& w : screens) delete w.data();  // one at a time: the screens share the kinds' area
        GradingSheet* sheet = c.open();
        SCOPED_TRACE(sheet->objectName().toStdString());
        FieldEdit* up = sheet->상한(5);
        EXPECT_EQ(up->text().trimmed(), QStringLiteral("60"));
        msgs->shown.clear();
        up->leave();
        EXPECT_TRUE(msgs->shown.isEmpty());
        EXPECT_DOUBLE_EQ(stored_limit(c.code, "SA5"), 60);
        type(up, QStringLiteral("65"));
        sheet->focus_left();
        EXPECT_DOUBLE_EQ(stored_limit(c.code, "SA5"), 65);
    }
}

}  // namespace

}  // namespace kv::test
