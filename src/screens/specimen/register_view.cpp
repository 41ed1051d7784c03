#include "screens/specimen/register_view.h"

#include "shell/peer_database.h"

namespace kv {

namespace {

QString quoted(const QString& name)
{
    return QLatin1Char('"') + QString(name).replace(u'"', QStringLiteral("\"\"")) + QLatin1Char('"');
}

QString text_of(const Value& v)
{
    const Value p = view_param(v);
    return p.type() == ValueType::Null ? QString() : p.to_text().trimmed();
}

qint64 key_of(const Cursor& c) { return qint64(c.get(QStringLiteral("ID")).to_number()); }

}  // namespace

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

RegisterView::RegisterView(std::shared_ptr<PeerDatabase> db) : db_(std::move(db))
{
    if (!db_) return;
    std::unique_ptr<Cursor> c = db_->select(QStringLiteral("SELECT * FROM %1").arg(quoted(kRegisterView)), {},
                                            QStringLiteral("v"), false);
    for (const FieldDef& f : c->structure().fields()) columns_.append(f.name);
}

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

void RegisterView::query(Cursor& mirror, const QDate& from, const QDate& to)
{
    mirror.zap();
    read_.clear();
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
        QStringList kept;
        for (const QString& f : fields) {
            mirror.set(f, rows->get(f));
            kept.append(text_of(mirror.get(f)));
        }
        read_.insert(key_of(mirror), kept);
    }
    // The mirror holds what the view holds: nothing of it is a change of this PC's.
    (void)mirror.commit_all(true);
    mirror.go_top();
}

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

bool RegisterView::commit(Cursor& mirror)
{
    if (!db_) return true;
    (void)mirror.commit_all(true);
    const QList<QString> fields = shared_fields(mirror);
    QList<PeerDatabase::Statement> statements;
    QHash<qint64, QStringList> written;
    const int here = mirror.recno();
    for (mirror.go_top(); !mirror.eof(); mirror.skip(1)) {
        const qint64 id = key_of(mirror);
        if (id < 0) continue;  // sent already, not read back yet
        QStringList now;
        QList<Value> params;
        for (const QString& f : fields) {
            now.append(text_of(mirror.get(f)));
            params.append(view_param(mirror.get(f)));
        }
        if (id > 0 && read_.value(id) == now) continue;
        QStringList cols;
        for (const QString& f : fields) cols.append(quoted(f));
        if (id > 0) {
            QStringList sets;
            for (const QString& c : cols) sets.append(c + QStringLiteral(" = ?"));
            params.append(Value(double(id)));
            statements.append({QStringLiteral("UPDATE %1 SET %2 WHERE ID = ?")
                                   .arg(quoted(kRegisterView), sets.join(QStringLiteral(", "))),
                               params});
            written.insert(id, now);
        } else {
            statements.append(
                {QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(quoted(kRegisterView), cols.join(QStringLiteral(", ")),
                          QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                 params});
        }
    }
    mirror.go_to_or_last(here);
    if (statements.isEmpty()) return true;
    if (!db_->exec_all(statements)) return false;
    for (auto it = written.cbegin(); it != written.cend(); ++it) read_.insert(it.key(), it.value());
    // Rows added here are in the view now; they come back with their keys at the next query.
    for (mirror.go_top(); !mirror.eof(); mirror.skip(1))
        if (key_of(mirror) == 0) mirror.set(QStringLiteral("ID"), Value(-1.0));
    (void)mirror.commit_all(true);
    mirror.go_to_or_last(here);
    return true;
}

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
