#pragma once
// The binder, admixture and fly-ash test screens: one document screen whose surface is a
// grid of captions, bound boxes and shown values, and whose recompute is a pure function of
// the document's fields (calc/binder). Each screen is a BinderSpec: its table, captions,
// grid rows and computation.
#include <QHash>
#include <QLabel>
#include <QList>
#include <QString>
#include <functional>

#include "base/value.h"
#include "calc/binder/binder.h"
#include "framework/base_form.h"

namespace kv {

class FieldEdit;
class LotHeader;

struct BinderCell {
    enum class Kind { Text, Box, Shown };
    Kind kind = Kind::Text;
    QString text;  // Text: the caption; Box: the field; Shown: the report value
    QString name;  // the object name of a box or a shown value
    QString mask;  // input mask of a box
    int span = 1;
    bool recomputes = true;  // a box that only records its value does not recompute
};
using BinderRow = QList<BinderCell>;

// Cells by kind.
BinderCell caption(const char* text, int span = 1);
BinderCell box(const char* field, const char* name = nullptr, const char* mask = nullptr);
BinderCell quiet_box(const char* field, const char* name = nullptr);  // typed without recomputing
BinderCell shown(const char* value, const char* name = nullptr, int span = 1);

struct BinderSpec {
    QString name;     // table, layout and print-settings key
    QString caption;  // window caption
    QString heading;
    Value prt_jong = 1;
    Value 검사종류 = false;
    bool modal = false;
    QList<BinderRow> rows;
    std::function<binder::Outcome(const binder::Record&)> compute;
    bool mix_lookup = false;   // the mix lookup above the grid
    bool rows_button = false;  // "연속입력": a further row of the document
    // Boxes whose value, when left, goes into the boxes of the listed fields still empty.
    QHash<QString, QStringList> copy_into_empty;
    // The field whose refused value is told once, when it is typed (the fly-ash kind).
    QString checked_kind;
};

class BinderScreen : public BaseForm {
public:
    BinderScreen(const BinderSpec& spec, QWidget* parent = nullptr);
    ~BinderScreen() override;

    void 화면계산표시() override;
    void fill_print_rows(Cursor& work) override;

    FieldEdit* box(const QString& name) const;
    // The text a shown value's label holds.
    QString shown_text(const QString& name) const;
    // A report value of the last recompute.
    QString report_value(const QString& name) const { return values_.value(name.toUpper()).to_text(); }
    QString note() const { return note_->text(); }
    LotHeader* lot_header() const { return title_; }
    void 연속입력();

private:
    void build();
    void kind_typed();

    BinderSpec spec_;
    LotHeader* title_ = nullptr;
    QLabel* note_ = nullptr;
    QHash<QString, QLabel*> shown_;  // by report-value name (upper case)
    QHash<QString, Value> values_;
    Value kind_shown_;  // the checked kind of the document last recomputed
    int kind_recno_ = -1;
};

// The screens of the family, by name.
BinderSpec binder_spec(const QString& name);
QStringList binder_screen_names();

}  // namespace kv

namespace kv {
// Declares the tables and registers the screens of the family.
void register_binder_screens();
}  // namespace kv
