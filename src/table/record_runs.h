#pragma once
// Sums of chosen number fields over the rows of a table in record order, from a given
// record to another, and searches for the first or last row meeting a condition, answered
// without reading every row: a calculation that adds up long runs of a large table at every
// recompute (a stock ledger's figures to date, of the month, of the year) reads only the
// rows near the ends of its runs.
//
// The sums of each run are kept at every 64th record from its first one, beside the table
// in the same file (Storage notes), marked with where the table stood in its write history
// when they were worked out. Reading them again, the rows written since (by any connection)
// are asked of the history, and only sums that end before the first of those are taken; a
// history that does not follow (a pack, a zap, the table made anew, fewer rows than then)
// takes none. A sum kept is added row by row from its run's first record, as one walk adds
// them, so that every figure is to the last bit that of one walk. Kept sums that do not
// read back whole are dropped, all of them, and worked out again.
#include <QStringList>
#include <climits>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "table/storage.h"
#include "table/table.h"

namespace kv {

class RecordRuns {
public:
    static constexpr int kStretch = 64;
    // `name`: the name of the sums kept beside the table; `fields`: the number fields added
    // (an empty number counts 0), in the order of the sums.
    RecordRuns(const QString& name, QStringList fields);
    ~RecordRuns();
    RecordRuns(const RecordRuns&) = delete;
    RecordRuns& operator=(const RecordRuns&) = delete;

    // Whether the rows of `c` can be read so: a cursor walking every row in record order (no
    // order, no filter) that holds no row changed or appended, over a storage that keeps a
    // write history and notes.
    static bool serves(const Cursor& c);

    // The rows of `c` as stored now, for the questions below, until finish(): one snapshot.
    void begin(Cursor& c);
    // Ends the reading and keeps the sums it worked out (when the table has not moved on;
    // the sums are only a help, and a file that cannot take them now loses nothing).
    void finish();

    int max_recno() const { return rows_; }
    // The first / last record of the rows not marked deleted for which `condition` (SQL over
    // the table's fields, written in code) holds, 0 when none.
    int first_where(const QString& condition, const QList<Value>& params) const;
    int last_where(const QString& condition, const QList<Value>& params) const;
    // The first such record after `after`, walking from there, 0 when none.
    int next_where(int after, const QString& condition, const QList<Value>& params) const;
    // The first record after `after` (`last`: the last before `before`) of the rows not
    // marked deleted whose `key` (a field or expression an index of the table leads with,
    // written in code) lies from `lo` to `hi`, 0 when none: a search of the index for each
    // distinct value of the range, wherever the rows stand.
    int first_keyed(int after, const QString& key, const Value& lo, const Value& hi) const;
    int last_keyed(int before, const QString& key, const Value& lo, const Value& hi) const;
    // Every such record, ascending: for a condition an index answers.
    std::vector<int> rows_where(const QString& condition, const QList<Value>& params) const;
    // The greatest value of `field` over such rows, null when none.
    Value max_where(const QString& field, const QString& condition, const QList<Value>& params) const;
    // The records not marked deleted from `from` to `to` - 1.
    std::vector<int> records(int from, int to) const;
    // Values of the rows not marked deleted from `from` to `to` - 1: `fields` of each row.
    void read(int from, int to, const QStringList& fields,
              const std::function<void(int recno, const QList<Value>& values)>& row) const;
    // The sums of the fields over the rows not marked deleted from record `from` to `to` - 1,
    // added in record order from `from`.
    std::vector<double> sums(int from, int to);

    // What the last reading did: rows read for its sums, and kept sums it took.
    int rows_read() const { return rows_read_; }
    int sums_taken() const { return taken_; }

private:
    void start(Cursor::Impl& d);
    std::optional<std::vector<double>> decode(const Storage::NoteEntry& e) const;
    QByteArray encode(qint64 origin, qint64 end, const std::vector<double>& s) const;
    int position(const QString& field) const;

    QString name_;
    QStringList fields_;
    Storage* st_ = nullptr;
    QString table_;
    QList<int> positions_;  // 0-based positions of the fields
    std::unique_ptr<ReadScope> scope_;
    std::optional<ChangeMark> mark_;
    std::optional<Storage::NoteMark> held_;
    int rows_ = 0;
    // Kept sums whose run ends at or before this record hold; none below LLONG_MIN + 1.
    qint64 valid_upto_ = LLONG_MIN;
    bool drop_all_ = false;
    std::vector<Storage::NoteEntry> pending_;
    int rows_read_ = 0;
    int taken_ = 0;
};

}  // namespace kv
