// A number box tells a reading never made from a typed 0: an empty number shows blank, an
// emptied box stores an empty number, and a typed 0 stays a 0.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

#include "framework/cursor_grid.h"
#include "framework/input_box.h"
#include "table/table.h"

namespace kv {
namespace {

// Gives each test a fresh table with one row, in which EX1 has never been set and EX2 holds 0.4.
// Both fields have two decimals, which is why 0.4 is shown as 0.40.
class EmptyNumber : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db = Database::open(dir.filePath(QStringLiteral("T.kvdb")), true);
        db->ensure({QStringLiteral("T"), {{"EX1", 'N', 6, 2}, {"EX2", 'N', 6, 2}}});
        cursor = std::make_unique<Cursor>(db, QStringLiteral("T"), QStringLiteral("T"));
        cursor->append_blank();
        cursor->set("EX2", 0.4);
    }
    std::unique_ptr<BoundEdit> box(const QString& field)
    {
        auto b = std::make_unique<BoundEdit>(1, field, QString());
        // The cursor source has to be set before refresh, which reads the field's value through
        // it.
        b->cursor_fn = [this] { return cursor.get(); };
        b->refresh();
        return b;
    }

    // Members are destroyed in reverse order, so the cursor goes first, then the database, and the
    // directory is removed last; keep this order.
    QTemporaryDir dir;
    std::shared_ptr<Database> db;
    std::unique_ptr<Cursor> cursor;
};

TEST_F(EmptyNumber, BoxesShowItBlankAndKeepATypedZero)
{
    auto ex1 = box(QStringLiteral("EX1"));
    EXPECT_EQ(ex1->text(), QString());  // never typed
    ex1->setText(QStringLiteral("0.00"));
    // Leaving the box is the step that stores its text in the row, so the cursor is checked after
    // it.
    ex1->leave();
    EXPECT_EQ(cursor->get("EX1"), Value(0.0));  // a typed 0 is a reading
    // Reading the row again proves that the text comes from the stored 0 and not from what was
    // typed.
    ex1->refresh();
    EXPECT_EQ(ex1->text(), QStringLiteral("0.00"));

    auto ex2 = box(QStringLiteral("EX2"));
    EXPECT_EQ(ex2->text(), QStringLiteral("0.40"));
    ex2->setText(QString());
    ex2->leave();
    EXPECT_TRUE(cursor->get("EX2").is_null());  // emptied: no reading any more

    // Text made of blanks alone counts as empty, not as 0.
    EXPECT_TRUE(typed_number(QStringLiteral("  ")).is_null());
    EXPECT_EQ(typed_number(QStringLiteral("0")), Value(0.0));
    EXPECT_EQ(field_text(Value(), 'N', 2), QString());
    EXPECT_EQ(field_text(Value(0.0), 'N', 2), QStringLiteral("0.00"));
}

TEST_F(EmptyNumber, GridCellsShowAndStoreItAlike)
{
    CursorGridModel model([this] { return cursor.get(); },
                          {GridColumn(QStringLiteral("1"), QStringLiteral("EX1")),
                           GridColumn(QStringLiteral("2"), QStringLiteral("EX2"))});
    EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("0.40"));
    // An empty text is an accepted edit: setData returns true and the field becomes null.
    ASSERT_TRUE(model.setData(model.index(0, 1), QString(), Qt::EditRole));
    EXPECT_TRUE(cursor->get("EX2").is_null());
    ASSERT_TRUE(model.setData(model.index(0, 0), QStringLiteral("0"), Qt::EditRole));
    EXPECT_EQ(cursor->get("EX1"), Value(0.0));
}

}  // namespace
}  // namespace kv
