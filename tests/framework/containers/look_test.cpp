// Pictures of the containers on sample data, for a person to look at. Written only when
// KV_LOOK_DIR names a folder: KV_LOOK_DIR=/tmp/look test_framework --gtest_filter='ContainerLook*'
#include <QDir>
#include <QGroupBox>
#include <QPixmap>

#include "container_fixture.h"
#include "framework/banner.h"
#include "framework/code_lookup.h"
#include "framework/lot_header.h"
#include "framework/mix_lookup.h"
#include "framework/panels.h"
#include "framework/panels_origin.h"
#include "framework/value_fields.h"

namespace kv::test {
namespace {

// Fills the code tables and one document with sample data, then offers helpers that put a
// container on a screen and write it as a PNG. The expectations cover whether a picture could be
// made and saved; whether it looks right is left to the person viewing it.
class ContainerLook : public ContainerTest {
protected:
    void SetUp() override
    {
        folder = qEnvironmentVariable("KV_LOOK_DIR");
        // The skip returns from SetUp before the base class is set up. The test body is then not
        // run, but gtest still calls TearDown, so a TearDown added here must cope with a fixture
        // that was never built.
        if (folder.isEmpty()) GTEST_SKIP() << "KV_LOOK_DIR is not set";
        // Creates missing parent folders too and accepts a folder that already exists. If it
        // cannot be made, the failure shows up in save().
        QDir().mkpath(folder);
        ContainerTest::SetUp();
        // Codes and names here agree with the document below: NAP_CODE "0002" goes with 대한골재,
        // M_CODE "0001" with 김철수. Change both together, or a picture will show a code beside the
        // wrong name.
        add_codes(2, {{"0001", "한국건설(주) 세종현장"}, {"0002", "대한골재"}});
        add_codes(3, {{"0001", "김철수"}, {"0002", "홍길동"}, {"0003", "박영희"}});
        add_codes(4, {{"0001", "25mm 쇄석"}, {"0002", "세척사"}});
        add_codes(5, {{"0001", "1호 골재장"}});
        Cursor& c = documents(1);
        // Codes such as "0002" are text so that their leading zeros survive, while measurements
        // are numbers that the boxes format themselves.
        const QList<QPair<const char*, Value>> values = {
            {"DOCUNO", "2024051701"},
            {"TDATE", QDate(2024, 5, 17)},
            {"NDATE", QDate(2024, 5, 13)},
            {"NDATE1", QDate(2024, 5, 16)},
            {"CDATE", QDate(2024, 5, 16)},
            {"BDATE", QDate(2024, 6, 14)},
            {"JDATE", QDate(2024, 5, 17)},
            {"NAP_CODE", "0002"},
            {"NAP", "대한골재"},
            {"TNO", "L-2405-03"},
            {"LOT", "1,000㎥"},
            {"J_CODE", "0001"},
            {"AGG", "25mm 쇄석"},
            {"M_CODE", "0001"},
            {"MAN", "김철수"},
            {"C_CODE", "0002"},
            {"CMAN", "홍길동"},
            {"H_CODE", "0003"},
            {"HMAN", "박영희"},
            {"SA_CODE", "0001"},
            {"SANJI", "1호 골재장"},
            {"S71", 24.3},
            {"S72", 25.1},
            {"S73", 23.8},
            {"S21", 31.2},
            {"S22", 30.6},
            {"S23", 32.0},
            {"AIR", 4.5},
            {"SL", 150},
            {"YUM", 0.021},
            {"ONDO", 21.5},
            {"GONGNO", "A-12"},
            {"CNO", "3417"},
            {"BINDO", "1회/일"},
            {"GOMAN", "최공정"},
            {"M3", 6.0},
            {"S", 2.62},
            {"H", 120},
            {"JONG", "보통"},
            {"HU", 210},
            {"MSX", "1"},
            {"SNO", "11"},
            {"TYPE", "25-  24-150"},
            {"HON", 1},
            {"YUPAN", "연하다"},
            {"YU_CODE", 4},
            {"c_jep1", "한라시멘트"},
            {"c_jon1", "1종"},
            {"c_na1", "한국"},
            {"c_ci1", "강릉"},
            {"c_fac1", "옥계공장"},
            {"c_mil1", 3.15},
            {"s_jep1", "세척사"},
            {"s_pm1", 2.58},
            {"s_fm1", 2.85},
            {"g_jep1", "쇄석"},
            {"g_pm1", 2.65},
            {"g_sil1", 58.5},
            {"a_jep1", "AE감수제"},
        };
        for (const auto& [f, v] : values) c.set(QString::fromUtf8(f), v);
        c.set("Hmult", 1);
        // With Hmult above, this sets fifteen fields: the plain name and the numbers 1 to 14.
        for (int i = 1; i <= 14; ++i) c.set(QStringLiteral("Hmult%1").arg(i), 1);
        // An EXPECT, so a failed commit is reported and the pictures are still made.
        EXPECT_TRUE(c.commit_all());
    }
    void save(QWidget* w, const QString& name)
    {
        // Lets pending layout and show events finish, so the grab has the final geometry.
        QApplication::processEvents();
        const QPixmap pm = w->grab();
        // A failed ASSERT leaves this helper and not the calling test, so the remaining pictures
        // are still attempted.
        ASSERT_FALSE(pm.isNull());
        EXPECT_TRUE(pm.save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    }
    // A container alone on a fresh screen of its own natural size.
    void one(QWidget* w, const QString& name, int width = 0)
    {
        // Destroys the previous screen together with the container laid out on it, so a pointer
        // passed to an earlier call is dead after this line. The new container has no parent yet
        // and is unaffected.
        screen.reset();
        make_screen();
        screen->layout()->addWidget(w);
        screen->adjustSize();
        // Height comes from adjustSize; a width of zero keeps the natural width as well.
        if (width) screen->resize(width, screen->height());
        screen->setFocusPolicy(Qt::StrongFocus);
        // Focus rests on the screen itself, so no box is pictured as the one being edited.
        screen->setFocus();
        screen->show();
        QApplication::processEvents();
        save(w, name);
    }
    // The layout gives the widgets to the group box, and the screen later takes the box, so
    // callers need not delete anything. They appear from top to bottom in list order.
    QGroupBox* group(const QString& title, const QList<QWidget*>& widgets)
    {
        auto* g = new QGroupBox(title);
        auto* lay = new QVBoxLayout(g);
        for (QWidget* w : widgets) lay->addWidget(w);
        return g;
    }
    QString folder;
};

TEST_F(ContainerLook, EachContainer)
{
    one(new 서류상단제목, "banner", 900);
    one(new title, "lot_header", 1000);
    one(new 로트번호, "lot_number");
    one(group("코드 조회", {new 납품처, new 납품처1, new 현장명, new 시험자, new 채취자, new 확인자,
                            new 공정자, new 채취장소, new 규격}),
        "code_lookups", 420);
    one(group("값 입력", {new 강도7, new 강도28, new 공기량, new 슬럼프, new 측정슬럼프, new 염화물량,
                          new 온도, new 시료번호, new 차량번호, new 로트크기, new 관리빈도, new 공정관리자,
                          new 용량, new 비중, new 혼합량, new 종류, new 후로우값, new 공시체규격}),
        "value_fields");
    // The two period boxes get the addresses of these variables, which must outlive them. They do:
    // the next call of one() destroys the date group while this function is still running.
    Value gg1 = QDate(2024, 5, 1), gg2 = QDate(2024, 5, 31);
    one(group("날짜 입력", {new 시험일자, new 발급일자, new 작성일자, new 채취일자, new 공시체제조일,
                            new 제작일, new 입고일자, new 기간1(nullptr, &gg1), new 기간2(nullptr, &gg2)}),
        "date_fields");
    one(group("배합", {new 배합명, new 배합명1, new 배합비}), "mix_lookups", 420);
    one(group("표면수·희석율·유기불순물", {new 표면수, new 희석율, new 유기불순물}), "panels");
    one(new 배합시멘, "origin_cement", 520);
    one(new 배합잔골, "origin_sand", 640);
    one(new 배합골재, "origin_gravel", 520);
    one(new 배합혼화, "origin_mineral", 640);
    one(new 배합ad, "origin_admixture", 760);
}

TEST_F(ContainerLook, DatePickerOpen)
{
    // Kept in a variable because the picker is needed again after one() has handed the container
    // to the screen and saved it closed.
    auto* d = new 시험일자;
    one(d, "date_picker_box");
    screen->resize(400, 260);
    d->Dpk1->setFocus();
    QApplication::processEvents();
    d->Dpk1->DropDown();
    QApplication::processEvents();
    // Has to stop the test here, because save() grabs through this pointer. The calendar is saved
    // as a picture of its own.
    ASSERT_NE(d->Dpk1->calendar_form_ref(), nullptr);
    save(d->Dpk1->calendar_form_ref(), "date_picker_calendar");
}

}  // namespace
}  // namespace kv::test
