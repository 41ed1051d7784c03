/*
 * Keeps a local mirror cursor in step with the register view of a peer database. query() fills the
 * mirror for a period and remembers two snapshots per row, commit() compares them with the mirror
 * and with the view's present rows to merge edits from both sides, and append() and remove() act
 * on the view alone. The mirror's ID carries the state of a row: positive is a key in the view, 0
 * is a new row not yet sent, negative is a row already dealt with that waits for the next query.
 * Since query() empties the mirror, pending edits must be committed before it.
 */
#include "screens/specimen/register_view.h"

#include "shell/commits.h"
#include "shell/peer_database.h"

namespace kv {

namespace {

// Makes an SQL identifier: a quote inside the name is doubled, so a"b becomes "a""b".
QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(u'"', QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The form in which values are compared. Null and blank text both give an empty string and outer
// spaces are dropped, so such differences never count as a change.
QString text_of(const Value& v)
{
    const Value p = view_param(v);
    return p.type() == ValueType::Null ? QString() : p.to_text().trimmed();
}

// A row whose ID was never set is expected to read as 0, which marks it as new.
qint64 key_of(const Cursor& c) { return qint64(c.get(QStringLiteral("ID")).to_number()); }

}  // namespace

// Dates go to the view as ISO text, which date() in the period query can read and which sorts by
// time. An invalid date becomes null rather than an empty text; other types pass unchanged.
Value view_param(const Value& v)
{
    switch (v.type()) {
        case ValueType::Date:
            return v.to_date().isValid() ? Value(v.to_date().toString(QStringLiteral("yyyy-MM-dd")))
                                         : Value();
        case ValueType::DateTime:
            return v.to_datetime().isValid()
                       ? Value(v.to_datetime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
                       : Value();
        default:
            return v;
    }
}

// Without a database columns_ stays empty, and the methods below each return early. Otherwise the
// column names are taken from the structure of the result; its rows are not used here.
RegisterView::RegisterView(std::shared_ptr<PeerDatabase> db) : db_(std::move(db))
{
    if (!db_) return;
    std::unique_ptr<Cursor> c = db_->select(QStringLiteral("SELECT * FROM %1").arg(quoted(kRegisterView)), {},
                                            QStringLiteral("v"), false);
    for (const FieldDef& f : c->structure().fields()) columns_.append(f.name);
}

// The fields found in both tables, in the mirror's order but with the view's spelling, so they can
// go straight into SQL. ID is left out because the view assigns it. The snapshots and the index
// lists in commit() refer to positions in this list, so its order must not change between query
// and commit.
QList<QString> RegisterView::shared_fields(const Cursor& mirror) const
{
    QList<QString> out;
    for (const FieldDef& f : mirror.structure().fields()) {
        if (f.name.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) continue;
        for (const QString& col : columns_)
            if (col.compare(f.name, Qt::CaseInsensitive) == 0) out.append(col);
    }
    return out;
}

// Replaces the mirror with the rows whose CDATE lies in the period, both end days included. Any
// time part is cut off by date(), so a row of the last day at 15:00 is still found.
void RegisterView::query(Cursor& mirror, const QDate& from, const QDate& to)
{
    mirror.zap();
    read_.clear();
    raw_.clear();
    if (!db_) return;
    std::unique_ptr<Cursor> rows =
        db_->select(QStringLiteral("SELECT * FROM %1 WHERE date(CDATE) >= date(?) AND date(CDATE) <= date(?) "
                                   "ORDER BY DOCUNO, ID")
                        .arg(quoted(kRegisterView)),
                    {view_param(Value(from)), view_param(Value(to))}, QStringLiteral("v"));
    const QList<QString> fields = shared_fields(mirror);
    for (rows->go_top(); !rows->eof(); rows->skip(1)) {
        mirror.append_blank();
        mirror.set(QStringLiteral("ID"), rows->get(QStringLiteral("ID")));
        // Two snapshots are needed because the mirror may give a value back in another form than
        // the view holds. kept is read back from the mirror and shows what was edited here; raw
        // comes from the view and shows what others changed. Comparing across the two could report
        // changes nobody made.
        QStringList kept, raw;
        for (const QString& f : fields) {
            mirror.set(f, rows->get(f));
            kept.append(text_of(mirror.get(f)));
            raw.append(text_of(rows->get(f)));
        }
        read_.insert(key_of(mirror), kept);
        raw_.insert(key_of(mirror), raw);
    }
    // The mirror holds what the view holds: nothing of it is a change of this PC's.
    (void)mirror.commit_all(true);
    mirror.go_top();
}

// Stops at the first new or edited row and puts the cursor back. A row with a positive ID but no
// snapshot compares with an empty list and so counts as changed.
bool RegisterView::has_changes(Cursor& mirror) const
{
    if (!db_) return false;
    const QList<QString> fields = shared_fields(mirror);
    const int here = mirror.recno();
    bool changed = false;
    for (mirror.go_top(); !mirror.eof() && !changed; mirror.skip(1)) {
        const qint64 id = key_of(mirror);
        if (id < 0) continue;  // sent already
        if (id == 0) {
            changed = true;
            break;
        }
        QStringList now;
        for (const QString& f : fields) now.append(text_of(mirror.get(f)));
        changed = read_.value(id) != now;
    }
    mirror.go_to_or_last(here);
    return changed;
}

namespace {

// Fields every commit of this PC writes without asking: the in-use mark, and the test dates
// that follow the casting date whenever a row becomes current.
bool never_asked(const QString& field)
{
    // Such a field is still sent when it was changed here. If the other side changed it too, this
    // PC's value wins without a question.
    for (const char* f : {"USE_CHK", "CDAT7", "CDATE28"})
        if (field.compare(QLatin1String(f), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

// Returns true when everything is stored or nothing was pending, and false when the database call
// fails; the mirror's IDs and the snapshots are then untouched, so the same changes are found at
// the next try. It works in three stages: collect the changes, build and run the statements,
// repeating after each question, and finally bring mirror and snapshots up to date.
bool RegisterView::commit(Cursor& mirror)
{
    if (!db_) return true;
    (void)mirror.commit_all(true);
    const QList<QString> fields = shared_fields(mirror);
    // Runs parallel to fields: cols[i] is the quoted form of fields[i].
    QStringList cols;
    for (const QString& f : fields) cols.append(quoted(f));

    // What this PC changed since the query, row by row: the fields and their values.
    struct Change {
        qint64 id = 0;
        int recno = 0;
        QString docuno;
        QStringList now;      // the mirror's values as texts, every shared field
        QList<Value> params;  // ... as the view takes them
        QList<int> mine;      // the fields changed here
    };
    QList<Change> changes;
    const int here = mirror.recno();
    for (mirror.go_top(); !mirror.eof(); mirror.skip(1)) {
        Change ch;
        ch.id = key_of(mirror);
        if (ch.id < 0) continue;  // sent already, not read back yet
        ch.recno = mirror.recno();
        ch.docuno = mirror.get(QStringLiteral("DOCUNO")).to_text().trimmed();
        for (const QString& f : fields) {
            ch.now.append(text_of(mirror.get(f)));
            ch.params.append(view_param(mirror.get(f)));
        }
        // A new row keeps mine empty, as it is inserted whole. For a known row, a position missing
        // from the snapshot counts as changed.
        if (ch.id > 0) {
            const QStringList was = read_.value(ch.id);
            for (int i = 0; i < fields.size(); ++i)
                if (i >= was.size() || was[i] != ch.now[i]) ch.mine.append(i);
            if (ch.mine.isEmpty()) continue;
        }
        changes.append(ch);
    }
    mirror.go_to_or_last(here);
    if (changes.isEmpty()) return true;

    // A row the shipping side or another PC changed since the query is written only in the
    // fields this PC changed; where both changed one field, or the row is gone, the user is
    // asked (outside the write, so the shipping side is never held up by a question) and the
    // answer counts only while the row still holds what it held when asked.
    struct Decision {
        bool gone = false;
        QStringList seen;
        bool keep_mine = true;
    };
    // Answers outlive a pass of the loop below, so a row is not asked about again unless its state
    // in the view has moved on since.
    QHash<qint64, Decision> decided;
    struct Written {
        int change = 0;
        bool gone = false;
        QList<Value> theirs;  // the view's values when written
        QStringList seen;
        QList<int> taken;  // fields that take the view's value
        QList<int> sent;   // fields written
    };
    for (;;) {
        QList<Written> written;
        QList<int> gone_asks, clash_asks;
        QHash<int, QList<int>> clash_fields;
        QHash<int, QStringList> asked_seen;
        // The callback reads the rows as they are now and derives the statements from that
        // reading. It clears its results first, so they describe only its latest run.
        const bool ok = db_->exec_after_reading([&]() -> QList<PeerDatabase::Statement> {
            written.clear();
            gone_asks.clear();
            clash_asks.clear();
            clash_fields.clear();
            asked_seen.clear();
            QList<PeerDatabase::Statement> statements;
            for (int n = 0; n < changes.size(); ++n) {
                const Change& ch = changes[n];
                if (ch.id == 0) {
                    statements.append(
                        {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(quoted(kRegisterView), cols.join(QStringLiteral(", ")),
                                  QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                         ch.params});
                    written.append({n, false, {}, {}, {}, {}});
                    continue;
                }
                std::unique_ptr<Cursor> row =
                    db_->select(QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(quoted(kRegisterView)),
                                {Value(double(ch.id))}, QStringLiteral("now"));
                Written w;
                w.change = n;
                w.gone = row->eof();
                if (!w.gone)
                    for (const QString& f : fields) {
                        w.theirs.append(row->get(f));
                        w.seen.append(text_of(w.theirs.last()));
                    }
                // Compares three states. If a field was "18" at the query and is "21" here, then
                // "18" in the view is simply overwritten, "24" is a clash, and "21" is none, since
                // both sides agree.
                const QStringList base = raw_.value(ch.id);
                QList<int> theirs, clashes;
                for (int i = 0; !w.gone && i < fields.size(); ++i) {
                    if (i < base.size() && base[i] == w.seen[i]) continue;
                    theirs.append(i);
                    if (ch.mine.contains(i) && ch.now[i] != w.seen[i] && !never_asked(fields[i]))
                        clashes.append(i);
                }
                bool keep_mine = true;
                if (w.gone || !clashes.isEmpty()) {
                    // An answer holds only for the exact state it was given for. If the row has
                    // since vanished, come back or taken other values, it is asked about again.
                    const auto d = decided.constFind(ch.id);
                    if (d == decided.cend() || d->gone != w.gone || d->seen != w.seen) {
                        (w.gone ? gone_asks : clash_asks).append(n);
                        clash_fields.insert(n, clashes);
                        asked_seen.insert(n, w.seen);
                        continue;
                    }
                    keep_mine = d->keep_mine;
                }
                // The INSERT carries no ID, so a restored row gets a new key. Both outcomes are
                // recorded in written, because the old key has to leave the mirror either way.
                if (w.gone) {
                    // Brought back as a new row, or left deleted.
                    if (keep_mine)
                        statements.append({QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(quoted(kRegisterView), cols.join(QStringLiteral(", ")),
                                                    QStringList(cols.size(), QStringLiteral("?"))
                                                        .join(QStringLiteral(", "))),
                                           ch.params});
                    written.append(w);
                    continue;
                }
                // Fields changed only on the other side are taken, and clashing ones too if the
                // user gave way. In the example above, giving way takes "24" and does not send
                // "21"; keeping one's own sends "21".
                for (int i : theirs)
                    if (!ch.mine.contains(i) || (!keep_mine && clashes.contains(i))) w.taken.append(i);
                for (int i : ch.mine)
                    if (!w.taken.contains(i)) w.sent.append(i);
                // Nothing is left to send when every field changed here was given up; the row is
                // still recorded so that the mirror takes the other values.
                if (!w.sent.isEmpty()) {
                    QStringList sets;
                    QList<Value> params;
                    for (int i : w.sent) {
                        sets.append(cols[i] + QStringLiteral(" = ?"));
                        params.append(ch.params[i]);
                    }
                    params.append(Value(double(ch.id)));
                    statements.append({QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                                           .arg(quoted(kRegisterView), sets.join(QStringLiteral(", "))),
                                       params});
                }
                written.append(w);
            }
            // Nothing is written while a question is open.
            if (!gone_asks.isEmpty() || !clash_asks.isEmpty()) return {};
            return statements;
        });
        if (!ok) return false;

        // The callback returned no statements, so nothing has been written for any row yet, not
        // even for those without a conflict. One answer covers all deleted rows and another all
        // clashing ones. The next pass reads the view again before using them.
        if (!gone_asks.isEmpty() || !clash_asks.isEmpty()) {
            // Read again above; now the user decides, and the write is tried once more.
            auto docs = [&](const QList<int>& ns) {
                QStringList d;
                for (int n : ns)
                    if (!d.contains(changes[n].docuno)) d.append(changes[n].docuno);
                return d.join(QStringLiteral(", "));
            };
            if (!gone_asks.isEmpty()) {
                const bool restore = ask_restore_deleted(docs(gone_asks));
                for (int n : gone_asks) decided.insert(changes[n].id, {true, {}, restore});
            }
            if (!clash_asks.isEmpty()) {
                QStringList names;
                for (int n : clash_asks)
                    for (int i : clash_fields.value(n))
                        if (!names.contains(fields[i])) names.append(fields[i]);
                const bool mine = ask_keep_mine(docs(clash_asks), names);
                for (int n : clash_asks) decided.insert(changes[n].id, {false, asked_seen.value(n), mine});
            }
            continue;
        }

        // Written: the mirror takes what the other side changed and remembers what the view
        // now holds, so the next commit neither sends nor takes these values again.
        QList<int> merged;
        QStringList merged_fields;
        const int keep = mirror.recno();
        for (const Written& w : written) {
            const Change& ch = changes[w.change];
            // New rows have no snapshot to renew; they are marked further down.
            if (ch.id == 0) continue;
            mirror.go_to(ch.recno);
            if (w.gone) {
                // The negative ID makes has_changes() and later commits pass over the row, so a
                // restored row is not inserted a second time.
                mirror.set(QStringLiteral("ID"), Value(-1.0));  // back at the next query, if restored
                read_.remove(ch.id);
                raw_.remove(ch.id);
                continue;
            }
            // Starts from what was read just before the write and puts in the values sent, which
            // gives the view's present content. read_ is renewed from the mirror instead, after
            // the taken values are in it, so each snapshot keeps its own side.
            QStringList raw = w.seen;
            for (int i : w.taken) set_field(mirror, fields[i], w.theirs[i]);
            for (int i : w.sent) raw[i] = ch.now[i];
            QStringList now;
            for (const QString& f : fields) now.append(text_of(mirror.get(f)));
            read_.insert(ch.id, now);
            raw_.insert(ch.id, raw);
            // A row where only the unasked fields were taken is merged silently.
            bool told = false;
            for (int i : w.taken)
                if (!never_asked(fields[i])) {
                    if (!merged_fields.contains(fields[i])) merged_fields.append(fields[i]);
                    told = true;
                }
            if (told) merged.append(w.change);
        }
        // Rows added here are in the view now; they come back with their keys at the next query.
        for (const Change& ch : changes)
            if (ch.id == 0) {
                mirror.go_to(ch.recno);
                // Left at 0, the row would be inserted again by the next commit.
                mirror.set(QStringLiteral("ID"), Value(-1.0));
            }
        (void)mirror.commit_all(true);
        mirror.go_to_or_last(keep);
        // Reports the merge once for the whole commit, naming each document number and field a
        // single time.
        if (!merged.isEmpty()) {
            QStringList d;
            for (int n : merged)
                if (!d.contains(changes[n].docuno)) d.append(changes[n].docuno);
            tell_merged(d.join(QStringLiteral(", ")), merged_fields);
        }
        return true;
    }
}

// Inserts rows given as field name and value pairs, matching names without regard to case. Names
// the view lacks are dropped and ID is skipped; a row with nothing left gives no statement. The
// mirror is not touched, so added rows appear only after a query whose period covers them. An
// empty list returns true without a database call.
bool RegisterView::append(const QList<QHash<QString, Value>>& rows)
{
    if (!db_) return false;
    QList<PeerDatabase::Statement> statements;
    for (const QHash<QString, Value>& row : rows) {
        QStringList cols;
        QList<Value> params;
        for (const QString& col : columns_) {
            if (col.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0) continue;
            for (auto it = row.cbegin(); it != row.cend(); ++it)
                if (it.key().compare(col, Qt::CaseInsensitive) == 0) {
                    cols.append(quoted(col));
                    params.append(view_param(it.value()));
                }
        }
        if (cols.isEmpty()) continue;
        statements.append({QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoted(kRegisterView), cols.join(QStringLiteral(", ")),
                                    QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                           params});
    }
    return statements.isEmpty() || db_->exec_all(statements);
}

// Deletes by key in the view only. The mirror and its snapshots still hold the rows until the next
// query, and a commit of an edited one before that would find it gone and ask whether to restore
// it.
bool RegisterView::remove(const QList<qint64>& ids)
{
    if (!db_) return false;
    QList<PeerDatabase::Statement> statements;
    for (qint64 id : ids)
        statements.append(
            {QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(quoted(kRegisterView)), {Value(double(id))}});
    return statements.isEmpty() || db_->exec_all(statements);
}

}  // namespace kv
