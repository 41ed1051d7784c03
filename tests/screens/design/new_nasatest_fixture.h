#pragma once
// The six-page mix design on a fresh installation: the screen opened through the
// application's registry, its own database seeded with one worked document (the numbers of
// the calculation tests: fck 24, a −13.5, b 21.6, the page-3 corrections, the trial batches
// of page 4) and read back on cursors of their own.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "screens/design/new_nasatest.h"
#include "screens/design/new_nasatest_tables.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/screen_registry.h"

namespace kv::test {

class NewNasatestFixture : public ScreenTest<NewNasatestScreen> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(begin());
        previous_opener = NewNasatestScreen::open_workbook();
        NewNasatestScreen::open_workbook() = [this](const QString& p) { opened.append(p); };
        register_screens();
        start_shell();
        db = open_nasatest_database(*shell);
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        NewNasatestScreen::open_workbook() = previous_opener;
    }

    void add(const QString& table, const Fields& values)
    {
        Cursor c(db, table, QStringLiteral("seed"));
        c.set_buffering(Buffering::Table);
        c.append_blank();
        set(c, values);
        ASSERT_TRUE(c.commit_all());
    }

    // One document: the design conditions, rules, materials and trial batches worked by hand in
    // the calculation tests; `strengths` adds the three strength rows of a series at 41, 46, 51.
    void seed(const QString& no, bool strengths = false)
    {
        using namespace nasa;
        add(설계기준자료, {{"docuno", no},
                           {"골재최대치", 25},
                           {"설계기준강도", 24},
                           {"슬럼프", 150},
                           {"잔골재율", 45.0},
                           {"물시멘트비", 55},
                           {"단위수량", 175},
                           {"조립율", 2.8},
                           {"기준공기량", 5.0},
                           {"용적공기량", 4.5},
                           {"설계공기량", 4.5},
                           {"혼화제사용", 1.0},
                           {"기준슬럼프", 80}});
        add(배합강도결정, {{"docuno", no},
                           {"배합강도", 32.5},
                           {"토목a", "-13.5"},
                           {"토목b", 21.6},
                           {"최종물비", 46.96},
                           {"목표강도", 32.5},
                           {"변동폭", 2}});
        add(배합기준자료, {{"docuno", no},
                           {"잔골재조립", 2.9},
                           {"물결합재비", 46.96},
                           {"슬럼프", 150},
                           {"공기량", 4.5},
                           {"잔골재울", 44.3}});
        add(보정조건, {{"docuno", no},
                       {"조립율변동", 0.1},
                       {"조립율sa", 0.5},
                       {"wb변동", 5},
                       {"sa_변동", 1},
                       {"slump_보정", 10},
                       {"슬럼프wa", 1.2},
                       {"공기량변동", 1},
                       {"공기량sa", "-0.75"},
                       {"공기량wa", "-3"},
                       {"spa_sa", 1},
                       {"잔골재율wa", 1.5},
                       {"부순골재wa", 2.0},
                       {"물결합재비", 1.0},
                       {"SAP_변동", 9.9}});
        const Fields materials[] = {
            {{"재료명", "시멘트"}, {"종류", "보통 포틀랜드"}, {"밀도", 3.15}, {"제조사산지", "가나시멘트"}},
            {{"재료명", "혼합재1"},
             {"종류", "플라이애시"},
             {"밀도", 2.2},
             {"사용비율", 20},
             {"제조사산지", "다라화력"}},
            {{"재료명", "굵은골재1"},
             {"종류", "부순돌 25mm"},
             {"밀도", 2.65},
             {"조립율", 6.8},
             {"흡수율", 0.8},
             {"사용비율", 100},
             {"제조사산지", "마바석산"}},
            {{"재료명", "잔골재1"},
             {"종류", "세척사"},
             {"밀도", 2.6},
             {"조립율", 2.9},
             {"흡수율", 1.2},
             {"사용비율", 100},
             {"제조사산지", "사아강"}},
            {{"재료명", "혼화제1"},
             {"종류", "AE감수제"},
             {"밀도", 1.05},
             {"사용비율", 1.0},
             {"제조사산지", "자차화학"}},
            {{"재료명", "물1"}, {"종류", "상수도"}, {"밀도", 1.0}}};
        for (Fields m : materials) {
            m.prepend({"docuno", no});
            add(재료시험결과, m);
        }
        add(배치시험결과, {{"docuno", no},
                           {"배치순서", 1},
                           {"wc비", 46.96},
                           {"잔골재율", 45.0},
                           {"단위수량", 180},
                           {"slump", "80.0"},
                           {"air", 4.0},
                           {"work", 0.5},
                           {"배치용량", 30}});
        add(배치시험결과, {{"docuno", no}, {"배치순서", 2}, {"wc비", 46.96}});
        add(배치시험결과, {{"docuno", no},
                           {"배치순서", 3},
                           {"wc비", 46.96},
                           {"잔골재율", 46.0},
                           {"단위수량", 190},
                           {"slump", " 150"},
                           {"air", 4.5}});
        add(확인배합산출결과, {{"docuno", no}, {"배치순서", 1}, {"비고", "확인"}});
        add(물시멘트비, {{"docuno", no}, {"배치순서", 1}, {"비고", "근거"}});
        if (!strengths) return;
        const double wb[] = {41, 46, 51}, mean[] = {38.0, 33.0, 28.5};
        for (int x = 0; x < 3; ++x)
            add(강도시험결과, {{"docuno", no},
                               {"배치순서", x + 1},
                               {"wb", wb[x]},
                               {"강도1", mean[x]},
                               {"강도2", mean[x]},
                               {"강도3", mean[x]},
                               {"평균", mean[x]},
                               {"최종wb", 46.96},
                               {"목표wb", 46.96}});
    }

    NewNasatestScreen* open()
    {
        QWidget* w = ScreenRegistry::find(QStringLiteral("new_nasatest"))(nullptr);
        screen = qobject_cast<NewNasatestScreen*>(w);
        return screen.data();
    }

    // The committed rows of a document in a table, in entry order.
    QList<QList<Value>> rows(const QString& table, const QString& no)
    {
        Cursor c(db, table, QStringLiteral("check"));
        QList<QList<Value>> out;
        for (c.go_top(); !c.eof(); c.skip(1))
            if (c.get(QStringLiteral("docuno")).to_text().trimmed() == no) out << c.scatter();
        return out;
    }
    // A field of the document's row `index` (0-based) as stored.
    Value stored(const QString& table, const QString& no, const QString& field, int index = 0)
    {
        Cursor c(db, table, QStringLiteral("check"));
        int i = 0;
        for (c.go_top(); !c.eof(); c.skip(1))
            if (c.get(QStringLiteral("docuno")).to_text().trimmed() == no && i++ == index)
                return c.get(field);
        return Value(QStringLiteral("<no row>"));
    }
    double n(const QString& table, const QString& no, const QString& field, int index = 0)
    {
        return stored(table, no, field, index).to_number();
    }
    void set_text(MaskEdit* b, const QString& text)
    {
        ASSERT_NE(b, nullptr);
        b->setText(text);
        b->leave();
    }

    std::shared_ptr<Database> db;
    QStringList opened;
    std::function<void(const QString&)> previous_opener;
};

}  // namespace kv::test
