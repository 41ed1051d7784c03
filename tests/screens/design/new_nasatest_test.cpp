// The six-page mix design through the application's registry: documents made, copied and
// deleted with their rows in every table; what a visit, a page click and each box store;
// the trial batches, the series, the strengths and the line as the document keeps them; the
// generated values and their marks; the six pages looked at.
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <deque>

#include "base/numtext.h"
#include "chart/chart.h"
#include "framework/generated_mark.h"
#include "new_nasatest_fixture.h"
#include "pdf_text.h"
#include "shell/messages.h"

namespace kv::test {
namespace {

using namespace nasa;

design::Random scripted(std::deque<double> values)
{
    return [values]() mutable {
        if (values.empty()) return 0.0;
        const double v = values.front();
        values.pop_front();
        return v;
    };
}

class NewNasatest : public NewNasatestFixture {
protected:
    // Changes a stored field of a document's row, as another session would have left it.
    void update(const QString& table, const QString& no, const QString& field, const Value& v, int index = 0)
    {
        Cursor c(db, table, QStringLiteral("edit"));
        c.set_buffering(Buffering::Table);
        int i = 0;
        for (c.go_top(); !c.eof(); c.skip(1))
            if (c.get(QStringLiteral("docuno")).to_text().trimmed() == no && i++ == index) {
                c.set(field, v);
                break;
            }
        ASSERT_TRUE(c.commit_all());
    }
    bool said(const QString& part) const
    {
        for (const MessageRequest& r : msgs->shown)
            if (r.text.contains(part)) return true;
        return false;
    }
};

// "입력" copies the last document in entry order (not the highest number) with each of its
// rows once, numbered the next free serial of today; a number a table already holds or a
// hundredth document of the day makes nothing; "삭제" asks naming the document and takes its
// rows out of every table.
TEST_F(NewNasatest, DocumentsAreMadeCopiedAndDeletedWithEveryChildRow)
{
    seed(QStringLiteral("2024031402"));
    add(재료시험결과, {{"docuno", "2024031402"}, {"재료명", "잔골재2"}, {"밀도", 2.55}});
    seed(QStringLiteral("2024031401"));  // entered last: the source of a copy
    NewNasatestScreen* s = open();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->current_document(), QStringLiteral("2024031401"));

    s->bar()->button(QStringLiteral("Command1"))->click();
    const QString first = QStringLiteral("2024031501");
    EXPECT_EQ(s->current_document(), first);
    EXPECT_EQ(n(설계기준자료, first, QStringLiteral("설계기준강도")), 24);
    for (const QString& t : nasatest_child_tables())
        EXPECT_EQ(rows(t, first).size(), rows(t, QStringLiteral("2024031401")).size()) << t.toStdString();
    EXPECT_EQ(rows(재료시험결과, first).size(), 6);  // the source's six, not the other document's seven
    EXPECT_EQ(stored(재료시험결과, first, QStringLiteral("재료명"), 1).to_text(), QStringLiteral("혼합재1"));
    EXPECT_EQ(stored(보정조건, first, QStringLiteral("공기량sa")).to_text(), QStringLiteral("-0.75"));

    s->bar()->button(QStringLiteral("Command1"))->click();
    const QString second = QStringLiteral("2024031502");
    EXPECT_EQ(s->current_document(), second);
    EXPECT_EQ(rows(배치시험결과, second).size(), 3);
    EXPECT_EQ(rows(배치시험결과, first).size(), 3);  // the copy took the rows of its source only once

    // A table already holding rows of the next number: nothing of the document is stored.
    add(재료시험결과, {{"docuno", "2024031503"}, {"재료명", "남은 행"}});
    msgs->shown.clear();
    s->bar()->button(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(said(QStringLiteral("이미 있어")));
    EXPECT_TRUE(rows(설계기준자료, QStringLiteral("2024031503")).isEmpty());
    EXPECT_TRUE(rows(배합강도결정, QStringLiteral("2024031503")).isEmpty());
    EXPECT_EQ(rows(재료시험결과, QStringLiteral("2024031503")).size(), 1);
    EXPECT_EQ(s->current_document(), second);

    // A hundredth document of the day is refused.
    add(설계기준자료, {{"docuno", "2024031599"}});
    const int before = int(rows(설계기준자료, QStringLiteral("2024031599")).size());
    msgs->shown.clear();
    s->bar()->button(QStringLiteral("Command1"))->click();
    EXPECT_TRUE(said(QStringLiteral("99건")));
    EXPECT_EQ(rows(설계기준자료, QStringLiteral("2024031599")).size(), before);

    // Deleting asks, naming the document; No keeps it.
    s->show_document(second);
    ASSERT_EQ(s->current_document(), second);
    msgs->shown.clear();
    msgs->push(Answer::No);
    s->bar()->button(QStringLiteral("Command3"))->click();
    ASSERT_FALSE(msgs->shown.isEmpty());
    EXPECT_TRUE(msgs->shown.last().text.contains(second));
    EXPECT_EQ(rows(설계기준자료, second).size(), 1);
    msgs->push(Answer::Yes);
    s->bar()->button(QStringLiteral("Command3"))->click();
    EXPECT_TRUE(rows(설계기준자료, second).isEmpty());
    for (const QString& t : nasatest_child_tables())
        EXPECT_TRUE(rows(t, second).isEmpty()) << t.toStdString();
    EXPECT_EQ(rows(재료시험결과, first).size(), 6);
    EXPECT_NE(s->current_document(), second);
}

// Opening the screen and moving the list show the documents and store nothing; a click on
// pages 2 and 6 leaves a typed target alone. A changed design strength or b stores fcr, the
// W/B in its three places and the target.
TEST_F(NewNasatest, VisitingStoresNothingAndAChangeStoresTheStrengthDecision)
{
    for (const char* no : {"2024031401", "2024031402"}) {
        const QString d = QString::fromLatin1(no);
        seed(d);
        update(배합강도결정, d, QStringLiteral("배합강도"), 30);
        update(배합강도결정, d, QStringLiteral("최종물비"), 40);
        update(배합강도결정, d, QStringLiteral("목표강도"), 31);
    }
    const QString a = QStringLiteral("2024031401"), b = QStringLiteral("2024031402");
    NewNasatestScreen* s = open();
    ASSERT_EQ(s->current_document(), b);
    // The header's boxes write the document shown, not the first one.
    set_text(s->bound(설계기준자료, QStringLiteral("골재최대치")), QStringLiteral("20"));
    EXPECT_EQ(n(설계기준자료, b, QStringLiteral("골재최대치")), 20);
    EXPECT_EQ(n(설계기준자료, a, QStringLiteral("골재최대치")), 25);
    s->list_moved(0);
    ASSERT_EQ(s->current_document(), a);
    s->page_clicked(2);
    s->page_clicked(6);
    for (const QString& d : {a, b}) {
        EXPECT_EQ(n(배합강도결정, d, QStringLiteral("배합강도")), 30) << d.toStdString();
        EXPECT_EQ(n(배합강도결정, d, QStringLiteral("최종물비")), 40);
        EXPECT_EQ(n(배합강도결정, d, QStringLiteral("목표강도")), 31);
    }
    EXPECT_EQ(s->str1, QStringLiteral(" fcr = fck+8.5(Mpa)"));

    // fck 30: fcr 38.5, W/B = 21.6 / (38.5 + 13.5) × 100 = 41.538… → 41.54.
    set_text(s->bound(설계기준자료, QStringLiteral("설계기준강도")), QStringLiteral("30"));
    EXPECT_EQ(n(배합강도결정, a, QStringLiteral("배합강도")), 38.5);
    EXPECT_EQ(n(배합강도결정, a, QStringLiteral("최종물비")), 41.54);
    EXPECT_EQ(n(배합강도결정, a, QStringLiteral("목표강도")), 38.5);
    EXPECT_EQ(n(배합기준자료, a, QStringLiteral("물결합재비")), 41.54);
    EXPECT_EQ(n(배치시험결과, a, QStringLiteral("wc비")), 41.54);
    EXPECT_EQ(n(배합강도결정, b, QStringLiteral("배합강도")), 30);  // the other document untouched
    // b 20: 20 / 52 × 100 = 38.46; the −a box shows 13.5.
    set_text(s->bound(배합강도결정, QStringLiteral("토목b")), QStringLiteral("20"));
    EXPECT_EQ(n(배합강도결정, a, QStringLiteral("최종물비")), 38.46);
    EXPECT_EQ(s->minus_a()->text(), QStringLiteral("13.50"));
    // a typed equal to fcr: no W/B from a division by 0, a note says why.
    set_text(s->bound(배합강도결정, QStringLiteral("토목a")), QStringLiteral("38.5"));
    EXPECT_FALSE(s->notes().isEmpty());
    EXPECT_EQ(n(배합강도결정, a, QStringLiteral("최종물비")), 0);  // an empty number
    EXPECT_TRUE(s->bound(배합강도결정, QStringLiteral("최종물비"))->text().isEmpty() ||
                s->bound(배합강도결정, QStringLiteral("최종물비"))->text().toDouble() == 0);
}

// Page 3: the corrections of the calculation tests, the corrected S/A stored in the mix
// conditions; batch 1's typed S/A and water stay until the user asks for the corrected ones.
TEST_F(NewNasatest, TheCorrectionsLeaveTypedBatchOneValuesAlone)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    s->page_clicked(3);
    EXPECT_EQ(s->p3(QStringLiteral("c_FM"))->text(), QStringLiteral("0.5"));
    EXPECT_EQ(s->p3(QStringLiteral("c_WB"))->text(), QStringLiteral("-1.6"));
    EXPECT_EQ(s->p3(QStringLiteral("w_SL"))->text(), QStringLiteral("14.7"));
    EXPECT_EQ(s->p3(QStringLiteral("S"))->text(), QStringLiteral("44.3"));
    EXPECT_EQ(s->p3(QStringLiteral("W"))->text(), QStringLiteral("193.0"));  // 175 + [18.25]₀
    EXPECT_EQ(n(배합기준자료, d, QStringLiteral("잔골재울")), 44.3);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("잔골재율")), 45);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("단위수량")), 180);
    s->apply_to_batch1();
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("잔골재율")), 44.3);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("단위수량")), 193);
}

// Steps of 0 and a base slump of 0 are stored as their defaults in mm: 10 mm and 80 mm.
TEST_F(NewNasatest, DefaultStepsAndBaseSlumpInMillimetres)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    for (const char* f : {"조립율변동", "wb변동", "slump_보정", "공기량변동", "spa_sa"})
        update(보정조건, d, QString::fromUtf8(f), 0);
    update(설계기준자료, d, QStringLiteral("기준슬럼프"), 0);
    open()->page_clicked(3);
    EXPECT_EQ(n(설계기준자료, d, QStringLiteral("기준슬럼프")), 80);
    EXPECT_EQ(n(보정조건, d, QStringLiteral("slump_보정")), 10);
    EXPECT_EQ(n(보정조건, d, QStringLiteral("조립율변동")), 1);
    EXPECT_EQ(n(보정조건, d, QStringLiteral("wb변동")), 5);
    EXPECT_EQ(n(보정조건, d, QStringLiteral("공기량변동")), 1);
    EXPECT_EQ(n(보정조건, d, QStringLiteral("spa_sa")), 1);
}

// Page 4: batch 2 is derived when a batch box changes (never on a box left as it was), its
// air drawn only by "공기량생성" and kept with the batch; what is worked out is marked and
// shown with "모의 데이터"; the masses take the second binder out of the binder.
TEST_F(NewNasatest, TrialBatchesAreDerivedOnChangeAndTheAirDrawnOnlyOnRequest)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    update(배치시험결과, d, QStringLiteral("slump"), QStringLiteral("75"));
    NewNasatestScreen* s = open();
    int draws = 0;
    s->random = [&draws] {
        ++draws;
        return 0.5;
    };
    s->page_clicked(4);
    EXPECT_EQ(s->p4(QStringLiteral("Text5"))->text(), QStringLiteral("75"));
    set_text(s->p4(QStringLiteral("Text13")), s->p4(QStringLiteral("Text13"))->text());  // left as it was
    EXPECT_TRUE(stored(배치시험결과, d, QStringLiteral("slump"), 1).to_text().isEmpty());

    // The example of the calculation tests: batch 2 slump 165, S/A 44.5, water 193, air 4.2037.
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("80"));
    EXPECT_EQ(stored(배치시험결과, d, QStringLiteral("slump"), 1).to_text(), QStringLiteral(" 165"));
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("잔골재율"), 1), 44.5);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("단위수량"), 1), 193);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("air"), 1), 4.2);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("wc비"), 2), 46.96);
    EXPECT_EQ(s->p4(QStringLiteral("Text3"))->text(), QStringLiteral("165"));
    EXPECT_EQ(draws, 0);
    // Worked out, not measured: batch 2 wholly, batch 3's air (the target) beside its typed slump.
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("gen_chk"), 0), 0);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("gen_chk"), 1), generated::kMade);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("gen_chk"), 2),
              generated::after_typed(generated::kMade, 0, 2));
    EXPECT_FALSE(s->simulated(4)->isHidden());
    // Batch 1 at W/B 46.96, S/A 45, water 180: binder [383.30]₂, second [76.66]₂, cement 306.64;
    // V = 1000 − (306.64 / 3.15 + 76.66 / 2.2 + 180 + 45) = 642.8085: sand [752.09]₂, gravel [936.89]₂.
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("시멘트")), 306.64);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("플라이애시")), 76.66);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("잔골재1")), 752.09);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("부순골재1")), 936.89);
    EXPECT_NEAR(n(배치시험결과, d, QStringLiteral("혼화제1")), 3.0664, 1e-9);

    // The explicit draw: digit 5 (odd) and u 0.5 raise the start by 0.3.
    s->random = scripted({0.55, 0.5});
    s->draw_batch_air();
    EXPECT_DOUBLE_EQ(n(배치시험결과, d, QStringLiteral("gen_air"), 1), 0.3);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("gen_chk"), 1), 1);
    const double drawn_air = n(배치시험결과, d, QStringLiteral("air"), 1);
    EXPECT_NE(drawn_air, 4.2);
    EXPECT_FALSE(s->simulated(4)->isHidden());
    // A later derivation keeps the draw: the same inputs give the same batch 2.
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("85"));
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("80"));
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("air"), 1), drawn_air);
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("gen_chk"), 0), 0);  // batch 1 is measured
}

// The series and strength rows copy the trial batches' slump and air: a copy of batch 2's or
// of batch 3's (the target air) carries the mark, batch 1's typed readings stay measured;
// slump and air typed into a batch's row are readings again.
TEST_F(NewNasatest, CopiesOfWorkedOutBatchesCarryTheirMark)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    s->page_clicked(4);
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("85"));
    s->page_clicked(5);
    ASSERT_EQ(rows(시방배합산출결과, d).size(), 6);
    for (int x = 0; x < 3; ++x) {
        // Each mix per m³ takes batch 3's slump and air; each per trial batch and each strength
        // row those of trial batch x.
        EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("air"), 2 * x), 4.5) << x;
        EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("gen_chk"), 2 * x), generated::kMade) << x;
        EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("gen_chk"), 2 * x + 1), x == 0 ? 0 : generated::kMade)
            << x;
        EXPECT_EQ(n(강도시험결과, d, QStringLiteral("gen_mix"), x), x == 0 ? 0 : generated::kMade) << x;
    }
    EXPECT_FALSE(s->simulated(5)->isHidden());
    EXPECT_FALSE(s->simulated(6)->isHidden());

    // Batch 2's slump and air measured and typed in the grid: a reading, no longer marked.
    s->page_clicked(4);
    CursorGrid* g = s->grid(배치시험결과);
    ASSERT_NE(g, nullptr);
    QAbstractItemModel* m = g->model();
    ASSERT_TRUE(m->setData(m->index(1, 4), QStringLiteral("160"), Qt::EditRole));
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("gen_chk"), 1),
              generated::after_typed(generated::kMade, 0, 2));
    ASSERT_TRUE(m->setData(m->index(1, 5), QStringLiteral("4.4"), Qt::EditRole));
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("gen_chk"), 1), 0);
}

// The boxes of the numbers kept as texts (a, the air rules) take numbers as every number box
// does: a text that is not a whole number is refused with a word and stores nothing, a
// number is stored as its plain text and recomputes.
TEST_F(NewNasatest, TextFieldsOfNumbersTakeNumbersOnly)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    s->page_clicked(2);
    s->page_clicked(3);
    struct Case {
        const char* table;
        const char* field;
        const char* text;
    };
    const Case refused[] = {{"배합강도결정", "토목a", "-13,5"},
                            {"배합강도결정", "토목a", "abc"},
                            {"배합강도결정", "토목a", "−13.5"},  // a typographic minus
                            {"보정조건", "공기량sa", "-0,75"},
                            {"보정조건", "공기량wa", "-3a"}};
    for (const Case& c : refused) {
        const QString table = QString::fromUtf8(c.table), field = QString::fromUtf8(c.field);
        msgs->shown.clear();
        const Value before = stored(table, d, field);
        set_text(s->bound(table, field), QString::fromUtf8(c.text));
        EXPECT_FALSE(msgs->shown.isEmpty()) << c.text;
        EXPECT_EQ(stored(table, d, field), before) << c.text;
        EXPECT_EQ(s->bound(table, field)->text(), before.to_text()) << c.text;
    }
    EXPECT_EQ(n(배합강도결정, d, QStringLiteral("최종물비")), 46.96);
    EXPECT_EQ(s->p3(QStringLiteral("S"))->text(), QStringLiteral("44.3"));
    // 21.6 / (32.5 + 13) = 47.47; the S/A rule −0.5 per point of air gives c_AIR 0.3 (from 0.25).
    set_text(s->bound(배합강도결정, QStringLiteral("토목a")), QStringLiteral("-13"));
    EXPECT_EQ(stored(배합강도결정, d, QStringLiteral("토목a")).to_text(), QStringLiteral("-13"));
    EXPECT_EQ(n(배합강도결정, d, QStringLiteral("최종물비")), 47.47);
    set_text(s->bound(보정조건, QStringLiteral("공기량sa")), QStringLiteral("-0.5"));
    EXPECT_EQ(s->p3(QStringLiteral("c_AIR"))->text(), QStringLiteral("0.3"));
}

// A density, a mass or a slump below 0 is refused wherever it is typed, the message naming
// the box, and nothing is stored or recomputed from it.
TEST_F(NewNasatest, NoDensityMassOrSlumpBelowZero)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    auto told = [&](const QString& box) {
        const bool ok = !msgs->shown.isEmpty() &&
                        msgs->shown.last().text.contains(QLatin1Char('\'') + box + QLatin1Char('\''));
        msgs->shown.clear();
        return ok;
    };
    // The header's slump and page 3's base slump.
    set_text(s->bound(설계기준자료, QStringLiteral("슬럼프")), QStringLiteral("-5"));
    EXPECT_TRUE(told(QStringLiteral("슬럼프")));
    EXPECT_EQ(n(설계기준자료, d, QStringLiteral("슬럼프")), 150);
    set_text(s->bound(설계기준자료, QStringLiteral("기준슬럼프")), QStringLiteral("-5"));
    EXPECT_TRUE(told(QStringLiteral("기준슬럼프")));
    EXPECT_EQ(n(설계기준자료, d, QStringLiteral("기준슬럼프")), 80);
    // Batch 1's slump and water on page 4: no derivation from them.
    s->page_clicked(4);
    set_text(s->p4(QStringLiteral("Text5")), QStringLiteral("-5"));
    EXPECT_TRUE(told(QStringLiteral("제1 시험배치 슬럼프(mm)")));
    EXPECT_EQ(s->p4(QStringLiteral("Text5"))->text(), QStringLiteral("80"));
    set_text(s->p4(QStringLiteral("Text13")), QStringLiteral("-18"));
    EXPECT_TRUE(told(QStringLiteral("제1 시험배치 수량(kg/m3)")));
    EXPECT_TRUE(stored(배치시험결과, d, QStringLiteral("slump"), 1).to_text().isEmpty());
    // The cement's density in the material grid of page 1, and a mass in the grid of page 4.
    QAbstractItemModel* materials = s->grid(재료시험결과)->model();
    EXPECT_FALSE(materials->setData(materials->index(0, 2), QStringLiteral("-3.15"), Qt::EditRole));
    EXPECT_TRUE(told(QStringLiteral("밀  도")));
    EXPECT_EQ(n(재료시험결과, d, QStringLiteral("밀도")), 3.15);
    QAbstractItemModel* batches = s->grid(배치시험결과)->model();
    EXPECT_FALSE(batches->setData(batches->index(0, 10), QStringLiteral("-20"), Qt::EditRole));
    EXPECT_TRUE(told(QStringLiteral("S2")));
    // 0 and above are taken.
    EXPECT_TRUE(materials->setData(materials->index(0, 2), QStringLiteral("3.16"), Qt::EditRole));
    EXPECT_EQ(n(재료시험결과, d, QStringLiteral("밀도")), 3.16);
}

// Two PCs on one document: each screen opens the database on a connection of its own, as two
// PCs do. A value the other PC stored after this screen showed its own is never overwritten
// unasked; a box left as shown writes nothing; boxes that only one PC changed keep each PC's
// value; typing into a document the other PC deleted is said and stores nothing.
TEST_F(NewNasatest, TwoPcsOnOneDocumentKeepBothUsersValues)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    std::unique_ptr<NewNasatestScreen> a(open());
    NewNasatestScreen* b = open();
    ASSERT_TRUE(a && b);
    a->page_clicked(3);
    b->page_clicked(3);
    auto asked = [&](const QString& field) {
        for (const MessageRequest& r : msgs->shown)
            if (r.title == QStringLiteral("다른 컴퓨터와 저장 충돌") && r.text.contains(field)) return true;
        return false;
    };

    // A stores 40 while B's box still shows 45; B types 42 and keeps the other PC's value.
    set_text(a->bound(설계기준자료, QStringLiteral("잔골재율")), QStringLiteral("40"));
    EXPECT_EQ(n(설계기준자료, d, QStringLiteral("잔골재율")), 40);
    EXPECT_EQ(b->bound(설계기준자료, QStringLiteral("잔골재율"))->text(), QStringLiteral("45.0"));
    msgs->shown.clear();
    msgs->push(Answer::No);
    set_text(b->bound(설계기준자료, QStringLiteral("잔골재율")), QStringLiteral("42"));
    EXPECT_TRUE(asked(QStringLiteral("잔골재율")));
    EXPECT_EQ(n(설계기준자료, d, QStringLiteral("잔골재율")), 40);
    EXPECT_EQ(b->bound(설계기준자료, QStringLiteral("잔골재율"))->text(), QStringLiteral("40.0"));
    // Now B has seen 40: its 42 is stored without a question.
    msgs->shown.clear();
    set_text(b->bound(설계기준자료, QStringLiteral("잔골재율")), QStringLiteral("42"));
    EXPECT_FALSE(asked(QStringLiteral("잔골재율")));
    EXPECT_EQ(n(설계기준자료, d, QStringLiteral("잔골재율")), 42);

    // A page-3 rule: A stores 0.6 over 0.5; B types 0.7 and keeps its own value.
    set_text(a->bound(보정조건, QStringLiteral("조립율sa")), QStringLiteral("0.6"));
    msgs->shown.clear();
    msgs->push(Answer::Yes);
    set_text(b->bound(보정조건, QStringLiteral("조립율sa")), QStringLiteral("0.7"));
    EXPECT_TRUE(asked(QStringLiteral("조립율sa")));
    EXPECT_EQ(n(보정조건, d, QStringLiteral("조립율sa")), 0.7);

    // Different boxes: A's water and B's air are both kept, and B leaving its water box as it
    // showed it (175) writes nothing over A's 176.
    set_text(a->bound(설계기준자료, QStringLiteral("단위수량")), QStringLiteral("176"));
    msgs->shown.clear();
    BoundEdit* water = b->bound(설계기준자료, QStringLiteral("단위수량"));
    set_text(water, water->text());
    set_text(b->bound(설계기준자료, QStringLiteral("기준공기량")), QStringLiteral("5.5"));
    EXPECT_FALSE(asked(QStringLiteral("단위수량")));
    EXPECT_EQ(n(설계기준자료, d, QStringLiteral("단위수량")), 176);
    EXPECT_EQ(n(설계기준자료, d, QStringLiteral("기준공기량")), 5.5);
    EXPECT_EQ(n(보정조건, d, QStringLiteral("조립율sa")), 0.7);

    // A deletes the document; B's typing is said and stores nothing, and no row comes back.
    msgs->push(Answer::Yes);
    a->bar()->button(QStringLiteral("Command3"))->click();
    ASSERT_TRUE(rows(설계기준자료, d).isEmpty());
    msgs->shown.clear();
    set_text(b->bound(설계기준자료, QStringLiteral("설계기준강도")), QStringLiteral("27"));
    EXPECT_TRUE(said(QStringLiteral("다른 컴퓨터에서 이 배합설계 서류를 삭제했습니다")));
    EXPECT_TRUE(rows(설계기준자료, d).isEmpty());
    EXPECT_TRUE(rows(배합강도결정, d).isEmpty());
    b->page_clicked(4);
    EXPECT_TRUE(rows(배치시험결과, d).isEmpty());
}

// Two PCs typing into the grids of one document: a cell whose stored value the other PC
// changed since this screen showed it asks before overwriting it, as the boxes do; once the
// other value is shown, or in a cell only this PC changed, what is typed is stored unasked.
TEST_F(NewNasatest, TwoPcsTypingIntoOneDocumentsGridsAskFirst)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    std::unique_ptr<NewNasatestScreen> a(open());
    NewNasatestScreen* b = open();
    ASSERT_TRUE(a && b);
    auto asked = [&](const QString& field) {
        for (const MessageRequest& r : msgs->shown)
            if (r.title == QStringLiteral("다른 컴퓨터와 저장 충돌") && r.text.contains(field)) return true;
        return false;
    };
    struct Grid {
        int page;
        const char* table;
        int column;
        const char* field;
        const char *mine, *theirs, *again;
    };
    const Grid grids[] = {{4, "배치시험결과", 4, "slump", "160", "170", "175"},
                          {5, "시방배합산출결과", 5, "air", "4.6", "4.8", "4.9"}};
    for (const Grid& g : grids) {
        const QString t = QString::fromUtf8(g.table), field = QString::fromUtf8(g.field);
        SCOPED_TRACE(g.table);
        a->page_clicked(g.page);
        b->page_clicked(g.page);
        QAbstractItemModel* ma = a->grid(t)->model();
        QAbstractItemModel* mb = b->grid(t)->model();
        ASSERT_GT(ma->rowCount(), 1);
        ASSERT_EQ(mb->rowCount(), ma->rowCount());
        const QModelIndex at_a = ma->index(1, g.column), at_b = mb->index(1, g.column);

        // A stores its value while B's grid still shows the older one; B types its own and
        // keeps A's.
        ASSERT_TRUE(ma->setData(at_a, QString::fromUtf8(g.mine), Qt::EditRole));
        EXPECT_DOUBLE_EQ(n(t, d, field, 1), text_value(QString::fromUtf8(g.mine)));
        msgs->shown.clear();
        msgs->push(Answer::No);
        EXPECT_FALSE(mb->setData(at_b, QString::fromUtf8(g.theirs), Qt::EditRole));
        EXPECT_TRUE(asked(field));
        EXPECT_DOUBLE_EQ(n(t, d, field, 1), text_value(QString::fromUtf8(g.mine)));
        EXPECT_DOUBLE_EQ(text_value(mb->data(at_b, Qt::DisplayRole).toString()),
                         text_value(QString::fromUtf8(g.mine)));
        // B has seen A's value now: its own is stored without a question.
        msgs->shown.clear();
        ASSERT_TRUE(mb->setData(at_b, QString::fromUtf8(g.theirs), Qt::EditRole));
        EXPECT_FALSE(asked(field));
        EXPECT_DOUBLE_EQ(n(t, d, field, 1), text_value(QString::fromUtf8(g.theirs)));
        // A, still showing its own, types again and keeps its value when asked.
        msgs->push(Answer::Yes);
        ASSERT_TRUE(ma->setData(at_a, QString::fromUtf8(g.again), Qt::EditRole));
        EXPECT_TRUE(asked(field));
        EXPECT_DOUBLE_EQ(n(t, d, field, 1), text_value(QString::fromUtf8(g.again)));
        // Another row's cell, which only B changes, is stored unasked.
        msgs->shown.clear();
        ASSERT_TRUE(mb->setData(mb->index(0, g.column), QString::fromUtf8(g.theirs), Qt::EditRole));
        EXPECT_FALSE(asked(field));
        EXPECT_DOUBLE_EQ(n(t, d, field, 0), text_value(QString::fromUtf8(g.theirs)));
        EXPECT_DOUBLE_EQ(n(t, d, field, 1), text_value(QString::fromUtf8(g.again)));
    }
}

// A rule row without the S/A water (k_SA 0): batch 2 has no value, stored blank, with a note;
// a W/B of 0 leaves the masses blank.
TEST_F(NewNasatest, DivisionsWithoutADivisorStoreNothing)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    update(보정조건, d, QStringLiteral("잔골재율wa"), 0);
    update(배치시험결과, d, QStringLiteral("wc비"), 0);
    NewNasatestScreen* s = open();
    s->page_clicked(4);
    set_text(s->p4(QStringLiteral("Text13")), QStringLiteral("181"));
    EXPECT_TRUE(s->notes().join(QLatin1Char('\n')).contains(QStringLiteral("잔골재율wa")))
        << s->notes().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(stored(배치시험결과, d, QStringLiteral("slump"), 1).to_text().isEmpty());
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("단위수량"), 1), 0);
    EXPECT_TRUE(s->p4(QStringLiteral("Text14"))->text().isEmpty());
    EXPECT_EQ(n(배치시험결과, d, QStringLiteral("시멘트")), 0);
    EXPECT_TRUE(s->notes().join(QLatin1Char('\n')).contains(QStringLiteral("물-결합재비가 없거나 0")));
}

// Page 5: the series around int(46.96) = 46 with the second binder out of the binder; it
// follows batch 1's W/B until strengths are typed, and only "시방배합생성" draws a centre,
// never under typed strengths.
TEST_F(NewNasatest, TheSeriesKeepsItsCentreUnderTypedStrengths)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    s->page_clicked(5);
    ASSERT_EQ(rows(시방배합산출결과, d).size(), 6);
    ASSERT_EQ(rows(강도시험결과, d).size(), 3);
    const double wc[] = {41, 41, 46, 46, 51, 51};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("물시멘트비"), i), wc[i]);
    // Mix 2 per m³ at W/B 46, S/A 46, water 190 (the masses test); per batch × 30 L / 1000.
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("시멘트"), 2), 330.43);
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("플라이애시"), 2), 82.61);
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("잔골재1"), 2), 744.57);
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("굵은골재1"), 2), 890.87);
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("시멘트"), 3), 9.91);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("wb"), 1), 46);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("bw"), 0), 2.4);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("최종wb"), 0), 46.96);
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("gen_chk"), 0), 0);

    // Without typed strengths the series follows batch 1's W/B …
    Cursor& bt = s->table(배치시험결과);
    bt.go_top();
    bt.set(QStringLiteral("wc비"), 50.2);
    ASSERT_TRUE(bt.commit_all());
    s->page_clicked(5);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("wb"), 0), 45);
    // … and with them it stays where they were measured.
    s->page_clicked(6);
    set_text(s->p6(QStringLiteral("Text17")), QStringLiteral("38.0"));
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("강도1"), 0), 38.0);
    bt.go_top();
    bt.set(QStringLiteral("wc비"), 46.96);
    ASSERT_TRUE(bt.commit_all());
    s->page_clicked(5);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("wb"), 0), 45);
    msgs->shown.clear();
    s->random = scripted({0.002, 0.9});
    s->draw_series();
    EXPECT_TRUE(said(QStringLiteral("입력한 강도가 있어")));
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("wb"), 0), 45);
    EXPECT_TRUE(s->simulated(5)->isHidden());
}

TEST_F(NewNasatest, AGeneratedSeriesIsMarkedAndKept)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    // Even integer (2), k 2: centre 46 + 2 = 48; the rows' air 4.5 + 0.3 u, slump 150 + 3 u′.
    s->random = scripted({0.002, 0.9, 0.5, 0.1, 0.5, 0.1, 0.5, 0.1});
    s->draw_series();
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("물시멘트비"), 2), 48);
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("air"), 0), 4.65);
    EXPECT_EQ(stored(시방배합산출결과, d, QStringLiteral("slump"), 0).to_text(), QStringLiteral(" 150"));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("gen_chk"), i), 1) << i;
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("gen_mix"), 0), 1);
    EXPECT_FALSE(s->simulated(5)->isHidden());
    // A page click recomputes the series without a new draw.
    s->random = scripted({0.001, 0.5});
    s->page_clicked(5);
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("물시멘트비"), 2), 48);
    EXPECT_EQ(n(시방배합산출결과, d, QStringLiteral("air"), 0), 4.65);
}

// Page 6: the line of the calculation tests, stored with the strength rows when the page is
// worked (not when the document is visited); strengths edited in the grid move the mean,
// the chart rows and the line; a 0 in a strength box is refused.
TEST_F(NewNasatest, TheLineIsStoredAndFollowsEditedStrengths)
{
    const QString d = QStringLiteral("2024031401");
    seed(d, true);
    NewNasatestScreen* s = open();
    EXPECT_TRUE(s->msg()->text().startsWith(QStringLiteral("Fcr =   -10.3 +  19.8  B/W")));
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("기울기a")), 0);  // a visit stores nothing
    Cursor& g = s->chart_table();
    g.go_top();
    EXPECT_EQ(g.get(QStringLiteral("WC")).to_number(), 51);
    EXPECT_EQ(g.get(QStringLiteral("GR_CHK")).to_number(), 1);
    s->page_clicked(6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(n(강도시험결과, d, QStringLiteral("기울기a"), i), -10.3);
        EXPECT_EQ(n(강도시험결과, d, QStringLiteral("기울기b"), i), 19.8);
        EXPECT_EQ(n(강도시험결과, d, QStringLiteral("최종bw"), i), 2.162);  // (32.5 + 10.3) / 19.8
    }
    EXPECT_EQ(s->p6(QStringLiteral("Text17"))->text(), QStringLiteral("38.000"));

    // The grid's first strength of mix 1 to 40.0: mean [(40 + 38 + 38) / 3]₁ = 38.7.
    CursorGrid* grid = s->grid(강도시험결과);
    ASSERT_NE(grid, nullptr);
    grid->grid_model()->setData(grid->grid_model()->index(0, 6), QStringLiteral("40.0"), Qt::EditRole);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("평균"), 0), 38.7);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("gen_chk"), 0), 0);
    g.go_top();
    g.skip(2);
    EXPECT_EQ(g.get(QStringLiteral("RR")).to_number(), 38.7);  // the chart row of W/B 41
    EXPECT_NE(n(강도시험결과, d, QStringLiteral("기울기a")), -10.3);
    g.go_top();
    EXPECT_TRUE(Chart::is_chart(g.get(QStringLiteral("GEN1")).to_binary()));

    msgs->shown.clear();
    set_text(s->p6(QStringLiteral("Text18")), QStringLiteral("0"));
    EXPECT_TRUE(said(QStringLiteral("0 은 안됩니다!!")));
    EXPECT_EQ(s->p6(QStringLiteral("Text18"))->text(), QStringLiteral("38.000"));
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("강도2"), 0), 38.0);
}

// "강도생성" writes strengths only into rows without typed ones, marks them and shows
// "모의 데이터"; a strength typed into a generated row makes the row a measurement the next
// generation leaves alone.
TEST_F(NewNasatest, GeneratedStrengthsNeverOverwriteTypedOnes)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    s->page_clicked(5);  // the strength rows at 41, 46, 51
    update(배합강도결정, d, QStringLiteral("변동폭"), 0);
    s->show_document(d);
    s->random = scripted({});
    s->strength_check()->click();
    // Spread 0: a + b × 100 / 46 = −13.5 + 46.9565… for mix 2.
    EXPECT_NEAR(n(강도시험결과, d, QStringLiteral("강도1"), 1), 33.45652, 1e-5);
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("평균"), 1), 33.5);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(n(강도시험결과, d, QStringLiteral("gen_chk"), i), 1);
    EXPECT_FALSE(s->simulated(6)->isHidden());

    set_text(s->p6(QStringLiteral("Text17")), QStringLiteral("40.123"));
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("강도1"), 0), 40.123);
    EXPECT_GT(n(강도시험결과, d, QStringLiteral("gen_chk"), 0), 1);  // typed into: no longer wholly generated
    update(배합강도결정, d, QStringLiteral("변동폭"), 3);
    s->show_document(d);
    s->random = scripted({0.9, 0.1, 0.9, 0.9, 0.9, 0.1, 0.9, 0.9, 0.9, 0.1, 0.9, 0.9});
    s->strength_check()->click();
    EXPECT_EQ(n(강도시험결과, d, QStringLiteral("강도1"), 0), 40.123);
    EXPECT_NE(n(강도시험결과, d, QStringLiteral("평균"), 1), 33.5);
    EXPECT_TRUE(s->notes().join(QLatin1Char('\n')).contains(QStringLiteral("입력한 강도")));
}

// A material row added at the end of the page-1 grid belongs to the document on the screen;
// closing the screen stores what is pending.
TEST_F(NewNasatest, AMaterialRowGetsTheDocumentNumberAndClosingStores)
{
    const QString d = QStringLiteral("2024031401");
    seed(d);
    NewNasatestScreen* s = open();
    s->show();
    CursorGrid* g = s->grid(재료시험결과);
    ASSERT_NE(g, nullptr);
    g->insert_row();
    ASSERT_EQ(rows(재료시험결과, d).size(), 7);
    EXPECT_EQ(stored(재료시험결과, d, QStringLiteral("docuno"), 6).to_text(), d);
    Cursor& b = s->design_basis();
    b.set(QStringLiteral("비고"), Value::memo(QStringLiteral("닫을 때 저장")));
    s->close();
    EXPECT_EQ(stored(설계기준자료, d, QStringLiteral("비고")).to_text(), QStringLiteral("닫을 때 저장"));
}

// The six pages, looked at, each inside the workspace of the main window.
// Every caption of the six pages and every heading of their grids shows whole.
TEST_F(NewNasatest, EveryHeadingShowsWhole)
{
    seed(QStringLiteral("2024031401"), true);
    NewNasatestScreen* s = open();
    QStringList clipped;
    for (int p = 1; p <= 6; ++p) {
        s->page_frame()->setCurrentIndex(p - 1);
        QWidget* page = s->page_frame()->widget(p - 1);
        for (QLabel* l : page->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(page) || l->wordWrap() || l->text().isEmpty()) continue;
            const QFontMetrics fm(l->font());
            for (const QString& line : l->text().split(QLatin1Char('\n')))
                if (fm.horizontalAdvance(line) > l->contentsRect().width())
                    clipped << QStringLiteral("page %1 label '%2' %3 > %4")
                                   .arg(p)
                                   .arg(line)
                                   .arg(fm.horizontalAdvance(line))
                                   .arg(l->contentsRect().width());
        }
        for (CursorGrid* g : page->findChildren<CursorGrid*>()) {
            QHeaderView* h = g->horizontalHeader();
            const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int c = 0; c < h->count(); ++c) {
                const QString text = g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                if (h->fontMetrics().horizontalAdvance(text) + margin > h->sectionSize(c))
                    clipped << QStringLiteral("page %1 grid %2 heading '%3' %4 > %5")
                                   .arg(p)
                                   .arg(g->objectName(), text)
                                   .arg(h->fontMetrics().horizontalAdvance(text) + margin)
                                   .arg(h->sectionSize(c));
            }
        }
    }
    EXPECT_TRUE(clipped.isEmpty()) << clipped.join(QLatin1Char('\n')).toStdString();
}

TEST_F(NewNasatest, SixPagesFitTheWorkspace)
{
    seed(QStringLiteral("2024031401"), true);
    NewNasatestScreen* s = open();
    s->show();
    EXPECT_LE(s->width(), 970);
    EXPECT_LE(s->height(), 680);
    for (int p = 1; p <= 6; ++p) {
        s->page_frame()->setCurrentIndex(p - 1);
        s->page_clicked(p);
        QWidget* page = s->page_frame()->widget(p - 1);
        for (QWidget* w : page->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(page) || w->parentWidget() != page) continue;
            EXPECT_TRUE(page->rect().contains(w->geometry())) << p << " " << w->objectName().toStdString();
        }
        keep_screen(s, QStringLiteral("new_nasatest-look"), QStringLiteral("page%1").arg(p));
    }
    EXPECT_EQ(s->page_frame()->tabText(5), QStringLiteral("그래프작성"));
}

}  // namespace
}  // namespace kv::test
