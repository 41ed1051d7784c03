#pragma once
// The phone book's eight tables: one free table file each, the contacts beside the program
// and the other seven in the folder `tables`. The installation creates them; the program
// opens what is there and creates none.
#include <QList>
#include <QString>
#include <memory>

#include "table/table.h"

namespace kv::phone {

struct PhoneTableDef {
    QString file;  // relative to the program folder, without extension
    TableDef def;
};

// Every table of the phone book, contacts first.
QList<PhoneTableDef> phone_tables();

// Makes or completes an installation in `folder`: the eight tables (empty, apart from the
// one working row of the settings table and of each speed-dial group, which the program
// reads and writes in place) and the pictures of `bmpico`. Nothing already stored is
// touched. Returns the folder.
QString install_phonebook(const QString& folder);

// The file of table `name` in the program folder `folder`.
QString table_path(const QString& folder, const QString& name);

// One window's set of open tables, with its own current rows and orders: the working
// settings are applied when the set is made (deleted rows hidden, orders defined, shared
// use). Throws kv::Error when a table is missing.
class PhoneTables {
public:
    explicit PhoneTables(const QString& folder);
    // Only the settings table, for the banner.
    static std::unique_ptr<PhoneTables> settings_only(const QString& folder);

    QString folder() const { return folder_; }
    Cursor& conf() { return *conf_; }
    Cursor& contacts() { return *contacts_; }
    Cursor& own_numbers() { return *own_; }
    Cursor& calls() { return *calls_; }
    Cursor& group_names() { return *groups_; }
    Cursor& group(int g) { return *grphone_[g - 1]; }  // 1..3

private:
    PhoneTables(const QString& folder, bool all);
    QString folder_;
    std::unique_ptr<Cursor> conf_, contacts_, own_, calls_, groups_;
    std::unique_ptr<Cursor> grphone_[3];
};

// A key lookup of the phone book: the first row of the current order whose key begins with
// `key`; when none does, the first row whose key sorts after it, or the end of the table.
// Returns whether a key began with `key`.
bool seek_near(Cursor& c, const QString& key, const KeyFn& key_of);

// Key functions of the orders the phone book defines.
KeyFn field_key(const QString& field);

}  // namespace kv::phone
