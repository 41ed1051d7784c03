/*
 * Tests the single-value containers: caption, bound field, input mask and unit, and what happens
 * when a box is left. Typing goes through key events, and moving the focus to another widget is
 * what writes a value to the cursor's buffer. From there the containers differ: some wait for the
 * screen's recompute, the volume triggers one itself, and the test date commits without one.
 * Comparing doc().get with stored() and the recompute count tells these cases apart.
 */
#include "framework/value_fields.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include "container_fixture.h"
#include "framework/date_picker.h"

namespace kv::test {
namespace {

class ValueFieldsTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        documents(2);
    }
    // Types `text` into an empty box as the user would; true when the box took all of it.
    static bool typed(QLineEdit* b, const QString& text)
    {
        // Selecting all and deleting empties the box through its own key handling. Characters are
        // then sent one at a time, so a refused one is simply missing and the final comparison
        // fails.
        b->setFocus();
        b->selectAll();
        key(b, Qt::Key_Delete);
        for (QChar ch : text) key(b, Qt::Key_unknown, QString(ch));
        return b->text() == text;
    }
};

TEST_F(ValueFieldsTest, CaptionsFieldsMasksAndUnits)
{
    // Box and field names are separate on purpose: box s283 is bound to S23, and 슬럼프 and 측정슬럼프
    // share the field SL. A null unit means the container has no unit label.
    struct Case {
        ValueField* c;
        const char* caption;
        const char* box;
        const char* field;
        const char* mask;
        const char* unit;
    };
    // Every container is placed while this table is built, so all of them are on the screen
    // together before the first check.
    const Case cases[] = {
        {place(new 강도7), "7일강도", "s72", "S72", "999.9", "MPa"},
        {place(new 강도28), "28일강도", "s283", "S23", "999.9", "MPa"},
        {place(new 공기량), "공기량", "공기량", "AIR", "99.9", "%"},
        {place(new 슬럼프), "슬 럼 프", "슬럼프", "SL", "999", "mm"},
        {place(new 측정슬럼프), "측정슬럼프", "측정슬럼프", "SL", "999", nullptr},
        {place(new 염화물량), "염화 물량", "염화물량", "YUM", "9.9999", "㎏/㎥"},
        {place(new 온도), "온 도", "온도", "ONDO", "99.9", "℃"},
        {place(new 시료번호), "시료 번호", "번호", "GONGNO", "", nullptr},
        {place(new 차량번호), "차량 번호", "차량번호", "CNO", "9999", nullptr},
        {place(new 로트크기), "로트 크기", "로트크기", "LOT", "", nullptr},
        {place(new 관리빈도), "관리 빈도", "관리빈도", "BINDO", "XXXXXXXX", nullptr},
        {place(new 공정관리자), "공정관리자", "공정관리자", "GOMAN", "", nullptr},
        {place(new 용량), "용량", "용량", "M3", "9.99", nullptr},
        {place(new 비중), "밀   도", "비중", "S", "", nullptr},
        {place(new 혼합량), "혼 합 량", "혼합량", "H", "", nullptr},
        {place(new 종류), "종   류", "종류", "JONG", "", nullptr},
        {place(new 후로우값), "후로우값", "후로우값", "HU", "999", nullptr},
    };
    for (const Case& c : cases) {
        // Names the failing row by its caption, as all rows share the same expectations.
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(c.c->caption()->text(), QString::fromUtf8(c.caption));
        ValueBox* b = c.c->box(QString::fromUtf8(c.box));
        // The box is used right after this, so a missing one has to end the test.
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->field(), c.field);
        EXPECT_EQ(b->mask(), c.mask);
        if (c.unit)
            EXPECT_EQ(c.c->unit()->text(), QString::fromUtf8(c.unit));
        else
            EXPECT_EQ(c.c->unit(), nullptr);
    }
}

TEST_F(ValueFieldsTest, MasksRefuseWhatDoesNotFit)
{
    auto* s = place(new 강도7);
    auto* y = place(new 염화물량);
    auto* cno = place(new 차량번호);
    auto* b = place(new 관리빈도);
    show();
    EXPECT_TRUE(typed(s->s71, "24.5"));
    EXPECT_TRUE(typed(s->s72, "123.4"));
    // The mask 999.9 holds three digits before the point and one after, so a fourth digit is
    // refused here and a second decimal on the next line.
    EXPECT_FALSE(typed(s->s73, "1234"));
    EXPECT_FALSE(typed(s->s73, "12.34"));
    EXPECT_TRUE(typed(y->염화물량, "0.0125"));
    // 9.9999 has a single place before the point, so the 2 is refused.
    EXPECT_FALSE(typed(y->염화물량, "12.5"));
    // A 9 in the mask takes digits only.
    EXPECT_FALSE(typed(cno->차량번호, "12가"));
    EXPECT_TRUE(typed(b->관리빈도, "1회/일"));
    // Eight X places take any character, including Hangul and the slash above, but not a ninth
    // one.
    EXPECT_FALSE(typed(b->관리빈도, "123456789"));
}

// The document boxes follow the framework's one input rule: commas between groups of three
// digits are taken as typed and dropped when the box is left, a pasted non-number is
// refused with a message.
TEST_F(ValueFieldsTest, NumbersTypedAndPastedIntoADocumentBox)
{
    auto* h = place(new 혼합량);  // H, N(8,2)
    auto* other = place(new QLineEdit);
    show();
    focus(h->혼합량);
    // The return value is not needed; the next line checks the text with its comma.
    typed(h->혼합량, "12,500");
    EXPECT_EQ(h->혼합량->text(), QStringLiteral("12,500"));
    focus(other);
    EXPECT_EQ(h->혼합량->text(), QStringLiteral("12500"));
    EXPECT_EQ(doc().get("H").to_number(), 12500);

    focus(h->혼합량);
    // Ordinary number parsing would read this as 1000, so the refusal shows that exponent notation
    // is not accepted. The field keeps the 12500 from before.
    QApplication::clipboard()->setText(QStringLiteral("1e3"));
    h->혼합량->selectAll();
    key(h->혼합량, Qt::Key_V, QString(), Qt::ControlModifier);
    focus(other);
    EXPECT_EQ(doc().get("H").to_number(), 12500);
    // Exactly one message: the number typed with a comma earlier caused none.
    ASSERT_EQ(msgs->shown.size(), 1);
    EXPECT_TRUE(msgs->shown[0].text.contains(QStringLiteral("숫자가 아닙니다")));
}

TEST_F(ValueFieldsTest, TypingChangesOnlyTheFieldAndTheNextRecomputeShowsTheRest)
{
    auto* s = place(new 강도7);
    auto* other = place(new QLineEdit);
    show();
    focus(s->s71);
    typed(s->s71, "30");
    focus(s->s72);
    typed(s->s72, "33");
    focus(other);
    EXPECT_EQ(doc().get("S71").to_number(), 30);
    EXPECT_EQ(doc().get("S72").to_number(), 33);
    EXPECT_EQ(doc().get("AVG7").to_number(), 0);
    EXPECT_EQ(screen->recomputes, 0);
    EXPECT_EQ(stored("S71").to_number(), 0);  // in the buffer only
    screen->화면계산표시();
    // S73 is still zero and counts in the average: (30 + 33 + 0) / 3 = 21.
    EXPECT_EQ(doc().get("AVG7").to_number(), 21);
    // The recompute also redraws the boxes, and the mask 999.9 adds the decimal.
    EXPECT_EQ(s->s71->text(), "30.0");
}

TEST_F(ValueFieldsTest, LeavingTheVolumeRecomputesEvenUnchanged)
{
    auto* v = place(new 용량);
    auto* other = place(new QLineEdit);
    show();
    focus(v->용량);
    // Nothing was typed: leaving the box is enough to recompute.
    focus(other);
    EXPECT_EQ(screen->recomputes, 1);
    EXPECT_EQ(sh->areas.selected(), 1);
}

TEST_F(ValueFieldsTest, TheTestDateCommitsEveryPendingChangeWithoutRecomputing)
{
    auto* t = place(new 시험일자);
    auto* other = place(new QLineEdit);
    show();
    // Set directly in the buffer so that it can serve as a probe: if leaving the date commits the
    // whole row, this value goes with it.
    doc().set("S71", 28.0);  // pending, typed elsewhere
    focus(t->Dpk1);
    // Space fills in a date, which is 17 May 2024 under this fixture.
    key(t->Dpk1, Qt::Key_Space, " ");
    focus(other);
    EXPECT_EQ(stored("TDATE").to_date(), QDate(2024, 5, 17));
    EXPECT_EQ(stored("S71").to_number(), 28);
    EXPECT_EQ(screen->recomputes, 0);
    EXPECT_EQ(t->caption()->text(), "시험 일자");
}

TEST_F(ValueFieldsTest, TheIssueDateWaitsForTheScreensCommit)
{
    auto* b = place(new 발급일자);
    auto* other = place(new QLineEdit);
    show();
    focus(b->Dpk1);
    key(b->Dpk1, Qt::Key_Space, " ");
    focus(other);
    EXPECT_EQ(doc().get("BDATE").to_date(), QDate(2024, 5, 17));
    // The date is in the buffer but not in the table, unlike the test date above, which commits as
    // it is left.
    EXPECT_FALSE(stored("BDATE").to_date().isValid());
    // The recompute commits the row, and that is when the date reaches the table.
    screen->화면계산표시();
    EXPECT_EQ(stored("BDATE").to_date(), QDate(2024, 5, 17));
}

TEST_F(ValueFieldsTest, DateContainersBindTheirFieldsAndVariables)
{
    doc().set("JDATE", QDate(2024, 4, 1));
    doc().set("CDATE", QDate(2024, 4, 2));
    doc().set("NDATE", QDate(2024, 4, 3));
    doc().set("NDATE1", QDate(2024, 4, 4));
    auto* w = place(new 작성일자);
    auto* c = place(new 채취일자);
    auto* m = place(new 제작일);
    auto* s = place(new 공시체제조일);
    auto* r = place(new 입고일자);
    // false stands for a period variable that has not been set, and the date box must show it as
    // blank.
    Value gg1 = false, gg2 = QDate(2024, 4, 30);
    auto* p1 = place(new 기간1(nullptr, &gg1));
    auto* p2 = place(new 기간2(nullptr, &gg2));
    EXPECT_EQ(w->Dpk1->date(), QDate(2024, 4, 1));
    EXPECT_EQ(c->Dpk1->date(), QDate(2024, 4, 2));
    // 채취일자 and 제작일 are bound to the same field, CDATE, so both show 2 April.
    EXPECT_EQ(m->Dpk1->date(), QDate(2024, 4, 2));
    EXPECT_EQ(m->caption(), nullptr);
    EXPECT_EQ(s->Dpk1->field(), "TDATE");
    EXPECT_EQ(s->caption()->text(), "공시체제조일");
    EXPECT_EQ(r->Dpk1->date(), QDate(2024, 4, 3));
    EXPECT_EQ(r->Dpk2->date(), QDate(2024, 4, 4));
    EXPECT_FALSE(p1->Dpk1->date().isValid());  // a variable not yet set shows a blank date
    EXPECT_EQ(p2->Dpk1->date(), QDate(2024, 4, 30));
    p1->Dpk1->set_value(Value(QDate(2024, 4, 1)));
    // Leaving the box writes through the pointer, so the caller's variable changes.
    p1->Dpk1->leave();
    EXPECT_EQ(gg1.to_date(), QDate(2024, 4, 1));
    // A container accepts an empty date and keeps it empty.
    c->Dpk1->set_value(Value::blank_date());
    c->Dpk1->leave();
    EXPECT_FALSE(doc().get("CDATE").to_date().isValid());
    EXPECT_EQ(screen->recomputes, 0);
}

// A value typed into a bound box with no row to keep it (the table past its last row, a row
// another PC deleted) is said, with the value, and the box shows its field again.
TEST_F(ValueFieldsTest, AValueWithNoRowToKeepItIsSaid)
{
    auto* slump = place(new 슬럼프);
    auto* issued = place(new 발급일자);
    auto* other = place(new QLineEdit);
    show();
    // Counts messages with exactly this text and value, so expecting 1 rules out both a lost
    // message and a repeated one.
    const auto told = [&](const QString& value) {
        int n = 0;
        for (const MessageRequest& m : msgs->shown)
            n += m.text ==
                 QStringLiteral("입력한 값 '%1'을(를) 저장할 서류가 없어 저장하지 못했습니다.").arg(value);
        return n;
    };
    // Each case holds a function that brings the cursor to a place with no usable row; the loop
    // then runs the same steps for both.
    struct Case {
        const char* name;
        std::function<void()> leave_no_row;
    };
    const Case cases[] = {{"past the last row",
                           [&] {
                               doc().go_bottom();
                               // One step beyond the last row, where there is no record to write
                               // to.
                               doc().skip(1);
                           }},
                          {"deleted by another PC", [&] {
                               // A second connection with its own cursor plays the other PC. Its
                               // deletion has to be committed before doc() refreshes, or doc()
                               // would not see it.
                               auto db = Database::open(path("KVQC_KDBF.db"));
                               Cursor c(db, QStringLiteral("TESTDOC"), QStringLiteral("other"));
                               c.go_to(2);
                               c.delete_row();
                               EXPECT_TRUE(c.commit_all());
                               doc().refresh();
                               // The deleted row can still be reached by number; it is marked as
                               // deleted, not gone.
                               doc().go_to(2);
                               EXPECT_TRUE(doc().is_deleted());
                           }}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.leave_no_row();
        refresh_bound(screen.get());
        // Cleared after the refresh, so the counts below start from zero in each case.
        msgs->shown.clear();
        focus(slump->슬럼프);
        focus(other);  // left as shown: nothing to say
        EXPECT_TRUE(msgs->shown.isEmpty());
        focus(slump->슬럼프);
        typed(slump->슬럼프, "150");
        // Moving to the date leaves the slump box, and that is when the value is found to have
        // nowhere to go.
        focus(issued->Dpk1);
        EXPECT_EQ(told(QStringLiteral("150")), 1);
        // The refused value must not stay on the screen, where it would look saved.
        EXPECT_NE(slump->슬럼프->text(), QStringLiteral("150"));
        key(issued->Dpk1, Qt::Key_Space, " ");
        focus(other);
        // The message quotes the date as the box displays it, with dots.
        EXPECT_EQ(told(QStringLiteral("2024.05.17")), 1);
        EXPECT_NE(issued->Dpk1->date(), QDate(2024, 5, 17));
    }
    // Neither refused value may wait in the buffer, where a later commit could write it to some
    // row.
    EXPECT_FALSE(doc().has_changes());
    EXPECT_EQ(stored("SL", 2).to_number(), 0);
    EXPECT_FALSE(stored("BDATE", 2).to_date().isValid());
}

TEST_F(ValueFieldsTest, TheSpecimenSizeCannotBeEntered)
{
    auto* s = place(new 공시체규격);
    EXPECT_FALSE(s->box->isEnabled());
    EXPECT_TRUE(s->box->text().isEmpty());
    // The size is a fixed label next to the disabled box and is not read from the document.
    EXPECT_EQ(s->size_text->text(), "50mm X 50mm X 50mm");
}

TEST_F(ValueFieldsTest, BoxesFollowTheRowChange)
{
    doc().go_to(1);
    doc().set("YUM", 0.015);
    doc().set("LOT", "300㎥");
    doc().go_to(2);
    doc().set("YUM", 0.02);
    auto* y = place(new 염화물량);
    auto* l = place(new 로트크기);
    // The mask sets the number of decimals shown: 0.02 under 9.9999 becomes 0.0200.
    EXPECT_EQ(y->염화물량->text(), "0.0200");
    doc().go_to(1);
    // The values set on document 1 were never committed, so the boxes are reading the cursor's
    // buffer and not the table.
    refresh_bound(screen.get());
    EXPECT_EQ(y->염화물량->text(), "0.0150");
    EXPECT_EQ(l->로트크기->text(), "300㎥");
}

}  // namespace
}  // namespace kv::test
