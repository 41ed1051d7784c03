// A grid over a work area shows the cursor's visible rows in the cursor's order however many
// there are, though it reads them a page at a time: the same rows, numbers and order as a
// walk of the cursor, whichever rows are asked for first, and the record pointer where it was.
#include "framework/cursor_grid.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "table/table.h"

namespace kv {
namespace {

class GridRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = Database::open(dir.filePath(QStringLiteral("T.kvdb")), true);
        db->ensure({QStringLiteral("T"), {{"NO", 'N', 6, 0}, {"KEY", 'C', 10, 0}}});
    }
    // `n` rows numbered 1..n; every seventh deleted; the key runs against the record order
    // in steps of three, so that the order differs from the numbers.
    std::unique_ptr<Cursor> table_of(int n)
    {
        auto c = std::make_unique<Cursor>(db, QStringLiteral("T"), QStringLiteral("T"));
        c->zap();
        c->set_buffering(Buffering::Table);
        for (int i = 1; i <= n; ++i) {
            c->append_blank();
            c->set(QStringLiteral("NO"), Value(double(i)));
            c->set(QStringLiteral("KEY"), QString::asprintf("%06d", (n - i) % 3 * 100000 + n - i));
        }
        for (int i = 7; i <= n; i += 7) {
            c->go_to(i);
            c->delete_row();
        }
        EXPECT_TRUE(c->commit_all());
        c->set_buffering(Buffering::None);
        c->define_order(QStringLiteral("BYKEY"),
                        [](const Cursor& r) { return r.get(QStringLiteral("KEY")).to_text(); });
        return c;
    }
    static QList<int> walked(Cursor& c)
    {
        QList<int> out;
        const int here = c.eof() ? 0 : c.recno();
        for (c.go_top(); !c.eof(); c.skip()) out << c.recno();
        c.go_to_or_last(here);
        return out;
    }

    QTemporaryDir dir;
    std::shared_ptr<Database> db;
};

TEST_F(GridRows, SameRowsAndOrderAsAWalkWhateverIsAskedFirst)
{
    const struct {
        const char* order;
        bool filtered;
    } ways[] = {{"", false}, {"BYKEY", false}, {"", true}, {"BYKEY", true}};
    for (int n : {0, 5, 100, 101, 150, 230, 260, 1000}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message()
                         << n << " rows, order '" << way.order << "', filter " << way.filtered);
            std::unique_ptr<Cursor> c = table_of(n);
            c->set_order(QString::fromLatin1(way.order));
            if (way.filtered)
                c->set_filter(
                    [](const Cursor& r) { return int(r.get(QStringLiteral("NO")).to_number()) % 5 != 0; });
            const QList<int> rows = walked(*c);
            c->go_top();
            if (!c->eof()) c->skip(rows.size() / 3);
            const int here = c->eof() ? 0 : c->recno();
            CursorGridModel model([&] { return c.get(); },
                                  {GridColumn(QStringLiteral("번호"), QStringLiteral("NO"))});
            EXPECT_EQ(here ? c->recno() : 0, here);
            ASSERT_EQ(model.rowCount(), rows.size());
            // The last row first, then one in the middle, then every row from the top.
            const int k = int(rows.size());
            if (k > 0) {
                EXPECT_EQ(model.recno_of(k - 1), rows.last());
                EXPECT_EQ(model.recno_of(k / 2), rows[k / 2]);
            }
            for (int i = 0; i < k; ++i) {
                ASSERT_EQ(model.recno_of(i), rows[i]) << "row " << i;
                EXPECT_EQ(model.data(model.index(i, 0), Qt::DisplayRole).toString().trimmed(),
                          QString::number(rows[i]));
            }
            EXPECT_EQ(model.recno_of(k), 0);
            EXPECT_EQ(here ? c->recno() : 0, here);
        }
    }
}

TEST_F(GridRows, RowOfFindsRowsNotYetShownAndTheEndGoesToTheTop)
{
    std::unique_ptr<Cursor> c = table_of(1000);
    c->set_order(QStringLiteral("BYKEY"));
    const QList<int> rows = walked(*c);
    c->go_bottom();
    c->skip(1);
    ASSERT_TRUE(c->eof());
    CursorGridModel model([&] { return c.get(); },
                          {GridColumn(QStringLiteral("번호"), QStringLiteral("NO"))});
    // From the end of the table the pointer goes to the top, as it always did.
    EXPECT_EQ(c->recno(), rows.first());
    const int k = int(rows.size());
    for (int i : {500, 101, k - 101, 0, k - 1}) EXPECT_EQ(model.row_of(rows[i]), i);
    EXPECT_EQ(model.row_of(7), -1);  // deleted: not shown
    // A reset after rows went reads them afresh.
    c->go_to(rows[10]);
    c->delete_row();
    model.reset();
    EXPECT_EQ(model.rowCount(), rows.size() - 1);
    EXPECT_EQ(model.recno_of(10), rows[11]);
    EXPECT_EQ(model.recno_of(int(rows.size()) - 2), rows.last());
}

TEST_F(GridRows, ReadAsScrolledGivesTheSameRowsPageByPage)
{
    for (int n : {0, 100, 260}) {
        SCOPED_TRACE(n);
        std::unique_ptr<Cursor> c = table_of(n);
        c->set_order(QStringLiteral("BYKEY"));
        const QList<int> rows = walked(*c);
        CursorGridModel model([&] { return c.get(); },
                              {GridColumn(QStringLiteral("번호"), QStringLiteral("NO"))}, nullptr, true);
        EXPECT_EQ(model.rowCount(), std::min<qsizetype>(rows.size(), CursorGridModel::kPage));
        QList<int> seen;
        for (;;) {
            for (int i = int(seen.size()); i < model.rowCount(); ++i) seen << model.recno_of(i);
            if (!model.canFetchMore({})) break;
            model.fetchMore({});
        }
        EXPECT_EQ(seen, rows);
    }
}

}  // namespace
}  // namespace kv
