#pragma once
// Commits of the document screens. Several PCs edit the same document tables; a row that
// another PC changed since this PC read it is never overwritten blindly and never dropped
// silently: where the two PCs changed different fields both are kept, where they changed
// the same field the user decides, and a document the other PC deleted is not brought back
// unasked.
#include <QString>
#include <QStringList>

#include "table/table.h"

namespace kv {

enum class CommitOutcome {
    Committed,  // the buffer is empty
    Merged,     // it is empty after rows that another PC had changed were brought together
    Pending,    // the table was locked or busy: the changes stay buffered for a later commit
    Discarded,  // closing, the user chose not to store what another PC's lock kept out
};

enum class CommitKind {
    Running,  // while the screen works: a busy table keeps the changes for the next commit
    Closing,  // the screen or the program ends: a busy table is offered again until stored
};

// Commits every buffered row of `c` (not forced). Rows another PC changed meanwhile are
// resolved as said above and written; the user is told of each. The table lock is held
// from reading the other PC's changes through the question to the write, so a third PC's
// commit cannot slip in between and be overwritten unasked. Fields in `recomputed` are
// derived by the screen's recompute, which runs again after a merge: both PCs having
// changed one of them is no question for the user.
[[nodiscard]] CommitOutcome commit_document(Cursor& c, CommitKind kind = CommitKind::Running,
                                            const QStringList& recomputed = {});

// commit_document for the stores whose caller has nothing else to do with the outcome:
// what another PC's lock keeps out stays pending (the close and the exit store it, asking
// until it is stored or the user lets it go) and the user is told so once. True when
// nothing is left pending.
bool commit_or_keep(Cursor& c, const QStringList& recomputed = {});

// Installs, for the life of the scope, the close handler of the table engine that offers
// a cursor's unstored rows again (naming the table and the document numbers) when it is
// closed: at the exit, when a work area is reused, when a screen's own cursor ends.
class ClosingCommits {
public:
    ClosingCommits();
    ~ClosingCommits();
    ClosingCommits(const ClosingCommits&) = delete;
    ClosingCommits& operator=(const ClosingCommits&) = delete;

private:
    Cursor::CloseHandler previous_;
};

// The questions and the note of a commit that found another PC's changes, for the stores
// that resolve such rows themselves (the shipping system's register) as commit_document
// does: whether to bring back the documents another PC deleted, whether to keep this PC's
// values of the fields both PCs changed, and that both PCs' changes were kept.
bool ask_restore_deleted(const QString& docs);
bool ask_keep_mine(const QString& docs, const QStringList& fields);
void tell_merged(const QString& docs, const QStringList& fields);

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
// True when it changed the row. A number too wide for its field is not stored: the field
// keeps its value and the user is told which field it was (once per WidthReport scope).
bool set_field(Cursor& c, const QString& field, const Value& v);

// Gathers the fields that set_field could not store during a recompute and says them in
// one message when the scope ends.
class WidthReport {
public:
    WidthReport();
    ~WidthReport();
    WidthReport(const WidthReport&) = delete;
    WidthReport& operator=(const WidthReport&) = delete;

private:
    WidthReport* outer_;
    QStringList fields_;
    friend bool set_field(Cursor&, const QString&, const Value&);
};

// The document-number text of the row at record `recno` (the row is looked at without
// moving the pointer for longer than the call); empty for a table without DOCUNO.
QString docuno_at(Cursor& c, int recno);

}  // namespace kv
