#pragma once
// The boxes of the design-process screens: a box bound to a field that stores only what the
// user typed (and clears the generated-value mark of that field), a box that shows what the
// recompute put there, the mean-strength spinner whose arrows and Enter draw strengths (and
// nothing else does), the "모의 데이터" label, and the chart box of a W/C–strength line with
// its point drag.
#include <QByteArray>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "chart/chart.h"
#include "framework/field_edit.h"

namespace kv {

class Cursor;

// A box bound to `field` of work area `area`. Leaving it stores the value only when the user
// typed one (a value the program shows is never written back), clears the field's share of
// its generated-value mark, and then runs what the screen gives it (by default the screen's
// recompute).
class DesignBox : public FieldEdit {
    Q_OBJECT
public:
    DesignBox(const QString& field, QWidget* parent, int area = 1, const QString& mask = {});
    // What leaving runs after the typed value is stored; null: nothing.
    void set_after(std::function<void()> fn) { after_ = std::move(fn); }
    // A box the next recompute overwrites: it shows its field and takes no typing.
    void set_shown_only();

private:
    void store_typed();
    std::function<void()> after_;
};

// A box bound to nothing that shows a text the screen puts there; it takes no typing.
class ShownBox : public QLineEdit {
    Q_OBJECT
public:
    ShownBox(const QString& name, QWidget* parent, int width = 44);
};

// The mean strength of a batch. Its arrows (and the arrow and page keys) step it and draw the
// batch's strengths around the new value; Enter draws them around the value typed into it.
// Leaving it draws nothing.
class MeanSpinner : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit MeanSpinner(const QString& name, QWidget* parent);
    std::function<void(bool up)> on_step;
    std::function<void()> on_typed;
    void stepBy(int steps) override;
    // Shows a mean without drawing anything (blank for none).
    void show_mean(double v, bool present);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

// The "모의 데이터" label of the marking rule (framework/generated_mark.h) for a layout: it keeps
// its room while hidden, so the boxes beside it stay where they are when it shows.
QLabel* simulated_label(QWidget* parent, const QString& name);

// The chart of a chart table's first row (GEN1), drawn to the box. With a drag handler, a
// press within 3 pixels of a point selects it (the batches 1–3 of the first series, then the
// target, the first point of the second series) and the release gives the strength at its
// height, to one decimal.
class DesignChartBox : public QWidget {
    Q_OBJECT
public:
    explicit DesignChartBox(const QString& name, QWidget* parent);
    void show_chart(const QByteArray& bytes);
    const QByteArray& chart_bytes() const { return bytes_; }
    std::function<void(int point, double strength)> on_drag;

    // Where point k (1–3 a batch, 4 the target) stands in the box; none when it has none.
    std::optional<QPointF> point_at(int k) const;
    // A press and a release, as the mouse gives them.
    void press(const QPointF& at);
    void release(const QPointF& at);
    int selected() const { return selected_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QRectF area() const;
    QByteArray bytes_;
    std::optional<Chart> chart_;
    int selected_ = 0;
};

}  // namespace kv
