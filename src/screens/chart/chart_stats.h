#pragma once
// The chart statistics screens 관리도인쇄 (X–Rs) and 관리도인쇄1 (X̄–R), opened by the
// family's document screen on its current document: the working copy in a grid, the
// statistics and control limits, the histogram classes and process capability, the X and
// R charts and the histogram drawn on the screen, and the three print routes.
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <vector>

#include "screens/chart/chart_state.h"

namespace kv {

class AreaGrid;
class ChartDocumentScreen;

// What the chart step draws, in the surface's pixels (origin top left, y downwards).
struct ChartDrawing {
    struct Line {
        QLineF line;
        QColor colour;
    };
    struct Label {
        QPointF at;
        QString text;
        QColor colour;
    };
    struct Bar {
        QRectF rect;
        QColor colour;
    };
    std::vector<Line> lines;
    std::vector<Label> labels;
    std::vector<Bar> bars;
    bool empty() const { return lines.empty() && labels.empty() && bars.empty(); }
};
// The X chart and R chart of the rows' points (rows in order; a row without a point keeps
// its place, undrawn) with the centre lines and scales of the last statistics step, and
// the histogram of its classes.
ChartDrawing chart_drawing(const ChartState& st, const std::vector<spc::ChartPoint>& points);

// The drawing on a black ground, scaled to the room the surface has (never above its drawn
// size), so that it is seen whole inside its screen.
class ChartSurface : public QWidget {
public:
    explicit ChartSurface(QWidget* parent);
    void set_drawing(ChartDrawing d);
    const ChartDrawing& drawing() const { return drawing_; }
    // The share of its drawn size the drawing is shown at, and a point of the surface in the
    // drawing's own coordinates.
    double scale() const;
    QPointF to_drawing(QPointF at) const { return at / scale(); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ChartDrawing drawing_;
};

class ChartStatsScreen : public QWidget {
public:
    ChartStatsScreen(ChartState& state, ChartDocumentScreen* owner);

    // The buttons, as a click runs them.
    void show_chart();       // 그래프표시
    void print_chart();      // 그래프 인쇄
    void print_histogram();  // 히스토그래프인쇄
    void print_list();       // 자료 인쇄
    void new_row();          // 자료 입력
    void browse_rows();      // 자료 삭제
    // 종  료: the working copy written back into the document's rows (unless it holds a
    // series the generator made and did not transfer), then the screen closes. Closed any
    // other way, the screen writes nothing back.
    void finish();
    void leave_class_count(const QString& text);
    // The working copy shown again (another screen of the family changed it).
    void show_working();

    // The value box under its label ("X값 평균:", "R UCL" for the second "U C L:" ...).
    QString value(const QString& label) const;
    ChartSurface* surface() const { return surface_; }
    AreaGrid* grid = nullptr;
    QLineEdit* class_count = nullptr;
    QHash<QString, QPushButton*> buttons;

    // What a test does with the data-row browse instead of waiting for the user; the
    // browse's grid shows area 7.
    static void set_browse_hook(std::function<void(QDialog&, AreaGrid&)> hook);

private:
    void build();
    void step(bool recount);
    bool chart_step();
    void show_values();

    ChartState& st_;
    ChartDocumentScreen* owner_;
    ChartSurface* surface_ = nullptr;
    QHash<QString, QLineEdit*> boxes_;
    QLabel* mark_ = nullptr;
};

}  // namespace kv
