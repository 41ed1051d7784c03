// A refused "입력" on the six-page design rolls back the screen's own connection, whose
// first select ran inside it: the copies and numbers after it see the rows as stored, with
// no deleted row among them.
#include <QToolButton>

#include "new_nasatest_fixture.h"
#include "shell/messages.h"

namespace kv::test {
namespace {

using namespace nasa;

using NewNasatestRefusedCopy = NewNasatestFixture;

TEST_F(NewNasatestRefusedCopy, LaterCopiesTakeNoDeletedRowAndADeletedNumberIsFreeAgain)
{
    seed(QStringLiteral("2024031401"));
    add(재료시험결과, {{"docuno", "2024031401"}, {"재료명", "지운 행"}});
    add(재료시험결과, {{"docuno", "2024031501"}, {"재료명", "남은 행"}});  // refuses the first copy
    auto remove = [&](const QString& name) {
        Cursor c(db, 재료시험결과, QStringLiteral("remove"));
        for (c.go_top(); !c.eof(); c.skip(1))
            if (c.get(QStringLiteral("재료명")).to_text().trimmed() == name) c.delete_row();
    };
    remove(QStringLiteral("지운 행"));
    NewNasatestScreen* s = open();
    ASSERT_NE(s, nullptr);
    QToolButton* make = s->bar()->button(QStringLiteral("Command1"));

    make->click();
    ASSERT_EQ(s->current_document(), QStringLiteral("2024031401"));
    remove(QStringLiteral("남은 행"));  // the number is free now
    msgs->shown.clear();
    make->click();
    const QString first = QStringLiteral("2024031501");
    ASSERT_EQ(s->current_document(), first);
    EXPECT_EQ(rows(재료시험결과, first).size(), 6);  // the source's six, not the deleted seventh
    EXPECT_EQ(rows(배치시험결과, first).size(), 3);

    // A document deleted gives its number back to the next one.
    msgs->push(Answer::Yes);
    s->bar()->button(QStringLiteral("Command3"))->click();
    ASSERT_TRUE(rows(설계기준자료, first).isEmpty());
    s->show_document(QStringLiteral("2024031401"));
    make->click();
    EXPECT_EQ(s->current_document(), first);
    EXPECT_EQ(rows(재료시험결과, first).size(), 6);
}

}  // namespace
}  // namespace kv::test
