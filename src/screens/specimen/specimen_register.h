#pragma once
// What the two specimen registers share: their captions and heading, the print work table of
// area 7 and the menu entries that open them. They differ in where their rows live: GCRE
// works on the shipping system's register view, GCRE2 on the quality system's table.
#include <QString>

namespace kv {

struct SpecimenVariant {
    QString name;     // screen, table and layout
    QString caption;  // window caption
    QString heading;
};
const SpecimenVariant& specimen_variant(const QString& name);

class Cursor;

// Appends one register row to the print work table: every field the two share by name, a
// number as text with its field's decimals (blank when 0).
void append_print_row(const Cursor& row, Cursor& work);

// Opens the print work table PDBF\<name> exclusively in work area 7, emptied.
void open_specimen_print_table(const QString& name);

}  // namespace kv
