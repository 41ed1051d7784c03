/*
 * Answers the storage interface for a fixed set of rows. Reading methods look at the lists filled
 * by the constructor, calls that would change the table or run SQL throw, and opening, closing and
 * locking succeed at once because the rows never change.
 */
#pragma once
#include "table/storage.h"

namespace kv {

// Rows held in memory as one read-only table: the results of selects and the DBF files
// that the dbf layer reads, so that they move, filter, order and seek like any table.
class MemoryStorage : public Storage {
public:
    MemoryStorage(const QString& name, QList<FieldDef> fields, QList<QList<Value>> rows, QList<bool> deleted);

    QString path() const override { return QString(); }
    QStringList tables() override { return {name_}; }
    QString canonical(const QString& table) override;
    QList<FieldDef> fields(const QString& table) override;
    void create_table(const TableDef&) override { read_only(); }
    void ensure(const QList<TableDef>&) override { read_only(); }
    void drop_table(const QString&) override { read_only(); }

    // Deleted rows keep their numbers and count here; count_live() leaves them out. Ten rows with
    // three deleted give 10 and 7.
    int max_recno(const QString&) override { return int(rows_.size()); }
    int count_live(const QString&) override { return live_; }
    std::optional<StoredRow> read(const QString& table, int recno) override;
    std::unique_ptr<RowScan> scan(const QString& table, int from, int upto, bool backwards,
                                  const QList<int>& fields, bool live_only) override;
    // No return is needed in this body: read_only() never comes back, which its noreturn mark
    // tells the compiler.
    std::optional<QList<WriteOutcome>> write(const QString&, const QList<RowWrite>&, bool) override
    {
        read_only();
    }
    void pack(const QString&) override { read_only(); }
    void zap(const QString&) override { read_only(); }
    // The rows stay as constructed, so one constant stamp is enough.
    quint64 change_stamp(const QString&) override { return 0; }

    bool open_table(const QString&, bool) override { return true; }
    void close_table(const QString&, bool) override {}
    bool lock_table(const QString&, int) override { return true; }
    void unlock_table(const QString&) override {}
    SelectResult select(const QString&, const QList<Value>&) override { read_only(); }

private:
    [[noreturn]] void read_only() const;

    QString name_;
    QList<FieldDef> fields_;
    QList<StoredRow> rows_;
    int live_ = 0;
};

}  // namespace kv
