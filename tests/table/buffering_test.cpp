/*
 * Checks that a cursor's pending changes stay its own until they are written or dropped. The tests
 * buffer edits, deletions and appended rows, read them back with get, and compare with committed,
 * which reads the stored row, or with a second cursor. Cursors on the shared db act as one PC; a
 * second Database opened on the same path plays another, which brings in conflicts, locks and
 * shifted record numbers. Buffers reach the file through commit_all, by leaving a row in row mode,
 * or by closing the cursor.
 */
#include "table_fixture.h"

namespace kv::test {
namespace {

using Buffers = TableTest;

TEST_F(Buffers, TableBufferingKeepsChangesUntilCommitAndCommittedReadsTheFile)
{
    fill({{"A1", "가", "1", 24}, {"A2", "나", "1", 21}});
    Cursor c(db, "GRADE25", "g");
    Cursor other(db, "GRADE25", "g2");  // a second alias: its own buffer
    c.set_buffering(Buffering::Table);
    c.set("NAP", "바뀜");
    c.skip();
    c.set("HCGD", 30.04);
    EXPECT_TRUE(c.has_changes());
    // The field keeps one decimal and the value is rounded when it is set, before the commit:
    // 30.04 reads back as 30.0.
    EXPECT_EQ(c.get("HCGD").to_number(), 30.0);
    EXPECT_EQ(c.committed("HCGD").to_number(), 21.0);
    other.go_top();
    EXPECT_EQ(trimmed(other.get("NAP")), "가");

    c.append_blank();  // appended rows take the next numbers at once
    EXPECT_EQ(c.recno(), 3);
    EXPECT_EQ(c.reccount(), 3);
    // reccount adds the cursor's own appended rows to the stored ones, so c counts 2 + 1 while the
    // other alias still counts 2.
    EXPECT_EQ(other.reccount(), 2);
    c.set("DOCUNO", "A3");
    EXPECT_EQ(trimmed(c.committed("DOCUNO")), "");

    EXPECT_TRUE(c.commit_all());
    EXPECT_FALSE(c.has_changes());
    EXPECT_EQ(c.recno(), 3);  // the same number after the commit
    other.refresh();
    other.go_top();
    EXPECT_EQ(trimmed(other.get("NAP")), "바뀜");
    other.go_bottom();
    EXPECT_EQ(trimmed(other.get("DOCUNO")), "A3");
    EXPECT_EQ(other.reccount(), 3);
}

TEST_F(Buffers, RevertDropsTheBufferAndAnAppendedRow)
{
    fill({{"A1", "가", "1", 24}});
    Cursor c(db, "GRADE25", "g");
    c.set_buffering(Buffering::Table);
    c.set("NAP", "바뀜");
    c.delete_row();
    c.append_blank();
    // Both pending changes count already: one stored row, less the deleted one, plus the appended
    // one makes 1.
    EXPECT_EQ(c.count_visible(), 1);
    c.revert_all();
    // The pointer stood on appended row 2, which is gone now, so it ends up past the last row.
    EXPECT_TRUE(c.eof());
    EXPECT_EQ(c.reccount(), 1);
    c.go_top();
    EXPECT_EQ(trimmed(c.get("NAP")), "가");
    EXPECT_FALSE(c.is_deleted());
    EXPECT_NO_THROW(c.set_buffering(Buffering::Row));
    c.set("NAP", "또");
    EXPECT_THROW(c.set_buffering(Buffering::None), Error);  // not with changes pending
}

// The rows of a transaction that was rolled back are gone also from what the engine knew
// of the table while the transaction was open.
TEST_F(Buffers, ARolledBackTransactionLeavesNoRowsBehindForTheNextCursor)
{
    fill({{"A1", "가", "1", 24}, {"A2", "나", "1", 21}});
    {
        // tx is never committed, so its destructor rolls back what commit_all wrote inside it. The
        // cursors are declared after it and are therefore destroyed first, while the transaction
        // is still open.
        DatabaseTransaction tx(*db);
        Cursor c(db, "GRADE25", "g");
        c.set_buffering(Buffering::Table);
        c.append_blank();
        c.set("DOCUNO", "A3");
        ASSERT_TRUE(c.commit_all());
        Cursor seen(db, "GRADE25", "seen");
        seen.go_bottom();
        EXPECT_EQ(trimmed(seen.get("DOCUNO")), "A3");
    }
    Cursor c(db, "GRADE25", "g");
    c.go_bottom();
    EXPECT_EQ(trimmed(c.get("DOCUNO")), "A2");
    EXPECT_EQ(c.reccount(), 2);
}

// Reverting puts the rows the buffer held back in their stored places in the order.
TEST_F(Buffers, RevertKeepsTheOrderOfTheRowsItPutsBack)
{
    fill({{"01", "다", "1", 0}, {"02", "가", "1", 0}, {"03", "마", "1", 0}, {"04", "나", "1", 0}});
    Cursor c(db, "GRADE25", "g");
    c.set_buffering(Buffering::Table);
    c.define_order("이름별", by_name);
    c.set_order("이름별");
    const QStringList stored = walk(c);
    c.go_to(2);
    c.set("NAP", "하");
    c.go_to(3);
    c.delete_row();
    c.append_blank();
    c.set("DOCUNO", "05");
    c.set("NAP", "라");
    // Row 2 moves last with its new key, row 3 drops out as deleted, and the appended row sorts
    // between 다 and 하; the stored order was 02, 04, 01, 03.
    EXPECT_EQ(walk(c), QStringList({"04나", "01다", "05라", "02하"}));
    c.revert_all();
    EXPECT_EQ(walk(c), stored);
    EXPECT_TRUE(c.seek("가"));
    EXPECT_EQ(c.recno(), 2);
}

TEST_F(Buffers, RowBufferingCommitsTheRowThatIsLeft)
{
    fill({{"A1", "가", "1", 24}, {"A2", "나", "1", 21}});
    Cursor c(db, "GRADE25", "mdesign");
    c.set_buffering(Buffering::Row);
    c.set("NAP", "바뀜");
    EXPECT_EQ(trimmed(c.committed("NAP")), "가");
    // Leaving row 1 is what writes it; no commit is called here.
    c.skip();
    EXPECT_FALSE(c.has_changes());
    c.go_top();
    EXPECT_EQ(trimmed(c.committed("NAP")), "바뀜");
}

TEST_F(Buffers, CommitNotForcedWritesWhatNobodyChangedAndKeepsTheConflict)
{
    fill({{"A1", "가", "1", 24}, {"A2", "나", "1", 21}, {"A3", "다", "1", 18}});
    auto db2 = Database::open(db->path());  // another PC
    Cursor mine(db, "GRADE25", "g");
    Cursor theirs(db2, "GRADE25", "g");
    mine.set_buffering(Buffering::Table);
    theirs.set_buffering(Buffering::Table);

    mine.go_to(1);
    mine.set("HCGD", 1);
    mine.go_to(2);
    mine.set("HCGD", 2);  // the row the other PC changes too
    mine.append_blank();
    mine.set("DOCUNO", "NEW");

    theirs.go_to(2);
    theirs.set("HCGD", 99);
    ASSERT_TRUE(theirs.commit_all());

    // A commit without force decides row by row: rows 1 and 4 are written, while row 2, stored as
    // 99 since it was buffered, stays pending.
    EXPECT_FALSE(mine.commit_all());  // not empty afterwards: row 2 stays
    EXPECT_TRUE(mine.has_changes());
    mine.go_to(2);
    EXPECT_EQ(mine.get("HCGD").to_number(), 2.0);  // still our buffered value
    EXPECT_EQ(mine.committed("HCGD").to_number(), 99.0);
    mine.go_to(1);
    EXPECT_EQ(mine.committed("HCGD").to_number(), 1.0);
    mine.go_to(4);
    EXPECT_EQ(trimmed(mine.committed("DOCUNO")), "NEW");

    EXPECT_TRUE(mine.commit_all(true));  // forced: ours wins
    theirs.refresh();
    theirs.go_to(2);
    EXPECT_EQ(theirs.get("HCGD").to_number(), 2.0);
}

TEST_F(Buffers, TableLockBetweenTwoConnections)
{
    fill({{"A1", "", "1", 1}});
    auto db2 = Database::open(db->path());
    Cursor mine(db, "GRADE25", "g");
    Cursor alias2(db, "GRADE25", "g2");  // the same PC: shares the lock
    Cursor theirs(db2, "GRADE25", "g");
    ASSERT_TRUE(mine.lock_table());
    EXPECT_TRUE(mine.is_locked());
    EXPECT_FALSE(theirs.lock_table(3));
    theirs.set_buffering(Buffering::Table);
    theirs.set("HCGD", 9);
    // Refused because the other connection holds the table lock. The buffer survives the refusal,
    // so the same change can be tried again below.
    EXPECT_FALSE(theirs.commit_all());
    alias2.set("HCGD", 2);  // written at once: this PC holds the lock
    EXPECT_EQ(mine.committed("HCGD").to_number(), 2.0);
    mine.unlock();
    EXPECT_FALSE(mine.is_locked());
    EXPECT_FALSE(theirs.commit_all()) << "the row changed since it was read";
    EXPECT_TRUE(theirs.commit_all(true));
    EXPECT_TRUE(theirs.lock_table(3));
}

TEST_F(Buffers, AppendedRowsMoveUpWhenAnotherPcAppendsFirst)
{
    fill({{"A1", "", "1", 0}});
    auto db2 = Database::open(db->path());
    Cursor mine(db, "GRADE25", "g");
    mine.set_buffering(Buffering::Table);
    mine.append_blank();
    mine.set("DOCUNO", "MINE");
    EXPECT_EQ(mine.recno(), 2);
    {
        Cursor theirs(db2, "GRADE25", "g");
        theirs.append_blank();
        theirs.set("DOCUNO", "THEIRS");
    }
    // THEIRS was stored first and took number 2, so the count is 2 stored rows plus 1 buffered,
    // and the pending row shifts from 2 to 3.
    EXPECT_EQ(mine.reccount(), 3);
    EXPECT_EQ(mine.recno(), 3);  // our row now follows theirs
    EXPECT_TRUE(mine.commit_all());
    EXPECT_EQ(mine.recno(), 3);
    mine.go_to(2);
    EXPECT_EQ(trimmed(mine.get("DOCUNO")), "THEIRS");
    mine.go_to(3);
    EXPECT_EQ(trimmed(mine.get("DOCUNO")), "MINE");
}

TEST_F(Buffers, ClosingACursorWritesItsBuffer)
{
    fill({{"A1", "가", "1", 24}});
    {
        // The end of this block destroys the cursor, and that writes the change before the next
        // cursor opens.
        Cursor c(db, "GRADE25", "g");
        c.set_buffering(Buffering::Table);
        c.set("NAP", "저장됨");
    }
    Cursor c(db, "GRADE25", "g");
    EXPECT_EQ(trimmed(c.get("NAP")), "저장됨");
}

TEST_F(Buffers, CommittingAThousandBufferedRowsIsOneTransaction)
{
    {
        Cursor c(db, "GRADE25", "g");
        c.set_buffering(Buffering::Table);
        for (int i = 0; i < 1000; ++i) {
            c.append_blank();
            c.set("DOCUNO", QString::number(i));
        }
        EXPECT_TRUE(c.commit_all());
        for (c.go_top(); !c.eof(); c.skip()) c.set("USE_CHK", 1);
        EXPECT_TRUE(c.commit_all());
    }
    auto q = Query::select(db, "SELECT count(*) AS N, sum(USE_CHK) AS S FROM GRADE25", {}, "q");
    // N shows that each append arrived once, S that the second commit updated all of them.
    EXPECT_EQ(q->get("N").to_number(), 1000.0);
    EXPECT_EQ(q->get("S").to_number(), 1000.0);
}

}  // namespace
}  // namespace kv::test
