#pragma once
// The frame the mix-basis documents share: the banner, the heading with the search box, the
// document number and record list beside the screen's own header, the screen's body, a note
// line and the action bar. The screen builds its boxes (bound to its document) and the
// labels of its report values through the frame; every recompute hands the frame the
// report values by name, which the labels show and the printed form reads.
#include <QHash>
#include <QLabel>
#include <QMultiHash>
#include <QString>
#include <optional>

#include "base/value.h"
#include "framework/base_form.h"

class QGridLayout;
class QLayout;

namespace kv {

class FieldEdit;
class RecordList;

// How a bound box of a mix-basis document behaves.
struct EntryKind {
    bool recomputes = true;  // leaving it runs the recompute
    bool on_click = false;   // a click into it runs the recompute
    bool selects = true;     // entering it selects its whole content
    bool read_only = false;
};

class BasisForm : public BaseForm {
public:
    struct Frame {
        QString name;     // table, layout and print-settings key
        QString caption;  // window caption
        QString heading;
        int prt_jong = 1;
    };
    explicit BasisForm(const Frame& frame, QWidget* parent = nullptr);
    ~BasisForm() override;

    // A report value of the last recompute (blank when it has none).
    QString report_value(const QString& name) const { return values_.value(name.toUpper()); }
    // The note line: what the last recompute could not work out, and why.
    QString note() const;
    // A bound box by its object name; null when there is none.
    FieldEdit* entry_box(const QString& name) const;
    // The text a report value's label shows.
    QString shown_text(const QString& value) const;

protected:
    // A box bound to `field` of the document, named `name` (the field when empty).
    FieldEdit* entry(const QString& field, EntryKind kind = {}, const QString& mask = {},
                     const QString& tip = {}, const QString& name = {});
    // A box that only records its value; the next recompute or "저장" stores it.
    FieldEdit* quiet_entry(const QString& field, const QString& tip = {});
    // A grid of boxes and labels, `h` and `v` pixels apart.
    static QGridLayout* table(int h = 3, int v = 1);
    // The screen's header beside the record list: a widget holding the grid it returns.
    QGridLayout* header_grid(QWidget*& header);
    // A label showing the report value `value`.
    QLabel* shown(const QString& value, int min_width = 48);
    QLabel* caption(const QString& text, Qt::Alignment align = Qt::AlignCenter);
    // A caption written top to bottom, one character a line.
    QLabel* vertical(const QString& text);

    // Places the frame around `header` (beside the record list) and `body` (under both),
    // with `extra` before the action bar. `list_height` is the height of the list's block.
    void place(QWidget* header, QLayout* body, int list_height, QWidget* extra = nullptr);

    // Shows `values` (by name, upper-cased) and `notes`; a label whose value is not given
    // shows blank. Serves the values to the printed form.
    void show_report(const QHash<QString, QString>& values, const QStringList& notes);
    // A value of an array the form reads by index (GE(1, 2)); none by default.
    virtual std::optional<Value> indexed_value(const QString& name, const QList<int>& indices) const;

    // The end of every recompute: USE_CHK 1, the commit, every bound box shown again.
    void finish_recompute() { store_and_show(); }

private:
    void serve_values();

    QHash<QString, QString> values_;
    QMultiHash<QString, QLabel*> labels_;  // by upper-case value name
    QLabel* note_ = nullptr;
};

}  // namespace kv
