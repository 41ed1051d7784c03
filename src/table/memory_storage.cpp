/*
 * Serves a table from a list built once in the constructor and not changed afterwards. The
 * constructor brings each row to the width of the structure and numbers it, so that reads and
 * scans can index by record number minus one. Scans walk that same list in place.
 */
#include "table/memory_storage.h"

namespace kv {

namespace {

class MemoryScan : public RowScan {
public:
    // Forwards the walk covers from + 1 to upto; backwards it goes from - 1 down to 1 and upto
    // plays no part. With 5 rows, from 2 and upto 9 give 3, 4, 5; backwards, from 9 is cut to 6
    // and the walk starts at row 5.
    MemoryScan(const QList<StoredRow>& rows, int from, int upto, bool backwards, bool live_only)
        : rows_(rows),
          back_(backwards),
          live_only_(live_only),
          i_(backwards ? std::min(from, int(rows.size()) + 1) - 1 : from),
          end_(std::min(upto, int(rows.size())))
    {
    }
    bool next() override
    {
        for (;;) {
            if (back_) {
                // The constructor already placed i_ on the first candidate, so the first call must
                // not step.
                if (started_) --i_;
                started_ = true;
                if (i_ < 1) return false;
            } else if (++i_ > end_) {
                return false;
            }
            if (!live_only_ || !rows_[i_ - 1].deleted) return true;
        }
    }
    int recno() const override { return i_; }
    bool deleted() const override { return rows_[i_ - 1].deleted; }
    bool has(int) const override { return true; }
    Value value(int pos) const override { return rows_[i_ - 1].values[pos]; }

private:
    // A reference, not a copy: the storage must outlive the scan.
    const QList<StoredRow>& rows_;
    bool back_;
    bool live_only_;
    bool started_ = false;
    int i_;
    int end_;
};

}  // namespace

MemoryStorage::MemoryStorage(const QString& name, QList<FieldDef> fields, QList<QList<Value>> rows,
                             QList<bool> deleted)
    : name_(name), fields_(std::move(fields))
{
    rows_.reserve(rows.size());
    for (int i = 0; i < int(rows.size()); ++i) {
        StoredRow r;
        r.recno = i + 1;
        r.version = 1;
        // A list of marks shorter than the rows leaves the rest undeleted.
        r.deleted = deleted.value(i, false);
        r.values = std::move(rows[i]);
        // Rows shorter than the structure read the missing fields as empty.
        while (r.values.size() < fields_.size())
            r.values.append(Value::empty_of(fields_[r.values.size()].type));
        r.values.resize(fields_.size());
        if (!r.deleted) ++live_;
        rows_.append(std::move(r));
    }
}

QString MemoryStorage::canonical(const QString& table)
{
    return table.trimmed().compare(name_, Qt::CaseInsensitive) == 0 ? name_ : QString();
}

QList<FieldDef> MemoryStorage::fields(const QString&) { return fields_; }

std::optional<StoredRow> MemoryStorage::read(const QString&, int recno)
{
    // A deleted row is still returned, with its mark; only numbers outside the table give nothing.
    if (recno < 1 || recno > int(rows_.size())) return std::nullopt;
    return rows_[recno - 1];
}

std::unique_ptr<RowScan> MemoryStorage::scan(const QString&, int from, int upto, bool backwards,
                                             const QList<int>&, bool live_only)
{
    return std::make_unique<MemoryScan>(rows_, from, upto, backwards, live_only);
}

void MemoryStorage::read_only() const
{
    throw Error(QStringLiteral("'%1'은(는) 읽기 전용이라 고칠 수 없습니다").arg(name_));
}

}  // namespace kv
