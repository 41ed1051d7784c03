#pragma once
// Commits of the document screens. Several PCs edit the same document tables; a row that
// another PC changed since this PC read it is never overwritten blindly and never dropped
// silently: where the two PCs changed different fields both are kept, where they changed
// the same field the user decides, and a document the other PC deleted is not brought back
// unasked.
#include <QString>

#include "table/table.h"

namespace kv {

enum class CommitOutcome {
    Committed,  // the buffer is empty
    Merged,     // it is empty after rows that another PC had changed were brought together
    Pending,    // the table was locked or busy: the changes stay buffered for a later commit
};

enum class CommitKind {
    Running,  // while the screen works: a busy table keeps the changes for the next commit
    Closing,  // the screen or the program ends: a busy table is offered again until stored
};

// Commits every buffered row of `c` (not forced). Rows another PC changed meanwhile are
// resolved as said above and written; the user is told of each. Fields in `recomputed`
// are derived by the screen's recompute, which runs again after a merge: both PCs having
// changed one of them is no question for the user.
CommitOutcome commit_document(Cursor& c, CommitKind kind = CommitKind::Running,
                              const QStringList& recomputed = {});

// A lock of a whole table for the time of a scope; released only when this scope took it.
class TableLock {
public:
    explicit TableLock(Cursor& c);
    ~TableLock();
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;
    bool granted() const { return granted_; }

private:
    Cursor& c_;
    bool granted_ = false;
    bool mine_ = false;
};

// Sets a field only where its stored value would change, so that a recompute that finds
// the same values leaves the row unchanged (and no other PC sees a change that is none).
// True when it changed the row.
bool set_field(Cursor& c, const QString& field, const Value& v);

// The document-number text of the row at record `recno` (the row is looked at without
// moving the pointer for longer than the call).
QString docuno_at(Cursor& c, int recno);

}  // namespace kv
