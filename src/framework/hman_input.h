#pragma once
// hman_input: the key handler of the name box of the earlier code-lookup classes. Insert adds
// a code with the typed name, Enter renames the current code, Delete removes it; the table
// and the boxes follow from the kind of lookup ("납품처", "시험자" ...).
#include <QString>

class QWidget;

namespace kv {

class Cursor;

// Key codes the handler knows.
namespace hman_key {
constexpr int Delete = 7;
constexpr int Enter = 13;
constexpr int Insert = 22;
}  // namespace hman_key

struct HmanKind {
    int area = 0;
    QString table, code_box, name_box, name_field;
};
// The table and boxes of a kind (trimmed); area 0 for a kind the handler does not know.
HmanKind hman_kind(const QString& kind);

// The key on the code table `table` (its current row is the code the lookup stands on).
// A new code is made and stored under the table's lock, and a deleted code's rows are
// stored as they go, each alone (kv::Error when another station keeps either out); a
// rename stays in the table's buffer. The shared table is never compacted.
void hman_apply(Cursor& table, int key, const QString& typed_name, const QString& name_field);

// The handler: `form` is the screen (its boxes are form.TITLE1.<box>), `kind` the lookup's
// kind. Leaves the kind's work area selected.
void hman_input(int key, QWidget* form, const QString& kind);

}  // namespace kv
