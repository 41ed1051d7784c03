// A new installation ships, for each mix number 1 to 20, one bare design-conditions row and
// one range row (25 mm, 0 to below 50 MPa); an existing installation keeps what it holds.
#include <gtest/gtest.h>

#include "shell/mixdesign/mix_tables.h"
#include "shell/shell_fixture.h"

namespace kv::test {
namespace {

class ShippedRows : public ShellFixture {
protected:
    QList<QMap<QString, Value>> rows(const char* table)
    {
        Cursor c(shell->mdbf, QString::fromLatin1(table), QStringLiteral("peek"));
        QList<QMap<QString, Value>> out;
        for (c.go_top(); !c.eof(); c.skip(1)) {
            QMap<QString, Value> r;
            for (const QString& f : c.structure().names()) r.insert(f.toUpper(), c.get(f));
            out << r;
        }
        return out;
    }
};

TEST_F(ShippedRows, EveryMixNumberHasItsConditionsAndRangeRow)
{
    started();
    const auto mdata = rows("MDATA");
    const auto mixdata = rows("MIXDATA");
    ASSERT_EQ(mdata.size(), 20);
    ASSERT_EQ(mixdata.size(), 20);
    for (int n = 1; n <= 20; ++n) {
        const auto& d = mdata[n - 1];
        EXPECT_EQ(d.value("MSX").to_text(), QString::number(n));
        EXPECT_TRUE(d.value("SDATE").is_empty());
        EXPECT_EQ(d.value("VV").to_number(), 0);
        const auto& m = mixdata[n - 1];
        EXPECT_EQ(m.value("MSX").to_text(), QString::number(n));
        EXPECT_EQ(m.value("SIZE").to_number(), 25);
        EXPECT_EQ(m.value("IHGD").to_number(), 0);
        EXPECT_EQ(m.value("MHGD").to_number(), 50);
        EXPECT_EQ(m.value("PWC").to_number(), 0);
    }

    // Installing again over the same folder adds nothing and keeps a typed value.
    {
        Cursor c(shell->mdbf, QStringLiteral("MDATA"), QStringLiteral("edit"));
        c.go_top();
        c.set(QStringLiteral("VV"), 4.5);
        ASSERT_TRUE(c.commit_all());
    }
    shell.reset();
    started();
    EXPECT_EQ(rows("MIXDATA").size(), 20);
    ASSERT_EQ(rows("MDATA").size(), 20);
    EXPECT_EQ(rows("MDATA")[0].value("VV").to_number(), 4.5);
}

}  // namespace
}  // namespace kv::test
