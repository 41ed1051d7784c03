// The key handler of the earlier code-lookup name boxes: Insert, Enter and Delete on the
// code tables of the fixed work areas.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "framework/hman_input.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv::test {
namespace {

class HmanInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = set_messages(std::make_unique<ScriptedMessages>());
        install(tmp.path(), resources_folder());
        shell = std::make_unique<Shell>(QDir(tmp.path()).filePath(QStringLiteral("program")));
        shell->start();
        form.setObjectName(QStringLiteral("TEST"));
        title = new QWidget(&form);
        title->setObjectName(QStringLiteral("TITLE1"));
        name = new QLineEdit(title);
        name->setObjectName(QStringLiteral("납품처"));
        Cursor& g = *shell->areas.area(2);
        g.zap();
    }
    void TearDown() override
    {
        shell.reset();
        set_messages(std::move(previous));
    }
    QStringList codes(int area, const QString& field)
    {
        Cursor& c = *shell->areas.area(area);
        const QString order = c.order();
        c.set_order(QString());  // record order
        QStringList out;
        for (c.go_top(); !c.eof(); c.skip())
            out << c.get(QStringLiteral("CODE")).to_text().trimmed() + QLatin1Char('=') +
                       c.get(field).to_text().trimmed();
        c.set_order(order);
        return out;
    }

    QTemporaryDir tmp;
    std::unique_ptr<MessageService> previous;
    std::unique_ptr<Shell> shell;
    QWidget form;
    QWidget* title = nullptr;
    QLineEdit* name = nullptr;
};

TEST_F(HmanInput, InsertRenameAndDeleteCodes)
{
    name->setText(QStringLiteral("한빛 현장"));
    hman_input(hman_key::Insert, &form, QStringLiteral("납품처"));
    EXPECT_EQ(shell->areas.selected(), 2);
    EXPECT_EQ(codes(2, QStringLiteral("GONAME")),
              QStringList{QStringLiteral("0001=한빛 현장")});  // empty table
    name->setText(QStringLiteral("둘째"));
    hman_input(hman_key::Insert, &form, QStringLiteral("납품처"));
    EXPECT_EQ(codes(2, QStringLiteral("GONAME")).last(), QStringLiteral("0002=둘째"));

    Cursor& g = *shell->areas.area(2);
    g.go_to(2);
    name->setText(QString());
    hman_input(hman_key::Enter, &form, QStringLiteral("납품처"));  // an empty name is a name
    EXPECT_EQ(codes(2, QStringLiteral("GONAME")).last(), QStringLiteral("0002="));

    g.go_to(1);
    hman_input(hman_key::Delete, &form, QStringLiteral("납품처"));  // 0001 is never deleted
    EXPECT_EQ(codes(2, QStringLiteral("GONAME")).size(), 2);
    g.go_to(2);
    hman_input(hman_key::Delete, &form, QStringLiteral("납품처"));
    EXPECT_EQ(codes(2, QStringLiteral("GONAME")), QStringList{QStringLiteral("0001=한빛 현장")});
    EXPECT_EQ(g.reccount(), 2);  // the shared table is not compacted

    hman_input(65, &form, QStringLiteral("납품처"));  // any other key: nothing
    EXPECT_EQ(g.count_visible(), 1);
}

// The kinds table is read by every station all the time: a deleted kind is stored at once,
// alone, while others have the table open, and nothing compacts it under them.
TEST_F(HmanInput, DeleteStoresTheRowAloneWhileOthersReadTheTable)
{
    auto* kind = new QLineEdit(title);
    kind->setObjectName(QStringLiteral("규격"));
    Cursor& jong = *shell->areas.area(4);
    jong.zap();
    for (const char* code : {"0001", "0002", "0003"}) {
        jong.append_blank();
        jong.set(QStringLiteral("CODE"), QString::fromLatin1(code));
        jong.set(QStringLiteral("NAME"), QStringLiteral("종류 %1").arg(QString::fromLatin1(code)));
    }
    ASSERT_TRUE(jong.commit_all());
    // Another station has the table open, reading it.
    auto other = Database::open(shell->sdbf->path());
    Cursor reader(other, QStringLiteral("JONG"), QStringLiteral("reader"));
    reader.go_top();
    ASSERT_FALSE(reader.eof());
    // A rename typed on this station waits in the buffer for its own commit.
    jong.go_to(2);
    jong.set(QStringLiteral("NAME"), QStringLiteral("바뀐 이름"));
    jong.go_to(3);
    hman_input(hman_key::Delete, &form, QStringLiteral("규격"));
    auto stored = [&] {
        Cursor c(other, QStringLiteral("JONG"), QStringLiteral("check"));
        QStringList out;
        for (c.go_top(); !c.eof(); c.skip())
            out << c.get(QStringLiteral("CODE")).to_text().trimmed() + QLatin1Char('=') +
                       c.get(QStringLiteral("NAME")).to_text().trimmed();
        return out;
    };
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("0001=종류 0001"), QStringLiteral("0002=종류 0002")}));
    EXPECT_EQ(jong.reccount(), 3);
    EXPECT_TRUE(jong.has_changes());  // the rename is still this station's to store
}

TEST(HmanKinds, TableAndBoxesOfEachKind)
{
    EXPECT_EQ(hman_kind(QStringLiteral("채취장소")).area, 5);
    EXPECT_EQ(hman_kind(QStringLiteral("납품처")).name_field, QStringLiteral("GONAME"));
    EXPECT_EQ(hman_kind(QStringLiteral("규격")).table, QStringLiteral("JONG"));
    EXPECT_EQ(hman_kind(QStringLiteral("확인자")).code_box, QStringLiteral("확인자번호"));
    EXPECT_EQ(hman_kind(QStringLiteral("채취자")).area, 3);
    EXPECT_EQ(hman_kind(QStringLiteral("모름")).area, 0);
}

}  // namespace
}  // namespace kv::test
