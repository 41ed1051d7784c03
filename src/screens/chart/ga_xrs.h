#pragma once
// The chart-data generators ga_xrs (X–Rs) and ga_xrs1 (X̄–R): made-up series of results
// for the current chart document, listed, charted, edited point by point and, on
// "데이타넘김", stored as the document's data rows. Every stored row carries the
// generated-row mark and the screen says "모의 데이터" throughout: nothing here is measured.
// The screen lives beside its family's document screen and works on its work areas and
// state; it closes with it.
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

#include "calc/spc/generator.h"
#include "screens/chart/chart_stats.h"

namespace kv {

class AreaGrid;
class ChartDocumentScreen;

class GeneratorSurface : public ChartSurface {
public:
    using ChartSurface::ChartSurface;
    std::function<void(QPointF)> on_click;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

class GeneratorScreen : public QWidget {
public:
    GeneratorScreen(const ChartFamily& family, QWidget* parent = nullptr);

    // The buttons, as a click runs them.
    void make_data();    // 데이타만듬
    void show_graph();   // 그래프표시
    void transfer();     // 데이타넘김
    void delete_kept();  // 데이타삭제
    void finish();       // 종  료
    // The three print operations: the data list (자료인쇄) through the list print dialog;
    // the chart (그래프인쇄): the results into the chart workbook, its macros computing
    // H1..H5 and saving XRS.png, then the chart print dialog on this run; the histogram
    // (히스토그래프): the class counts into the histogram workbook and HISTO.png.
    void print_list();
    void print_graph();
    void histogram_graph();
    // A click on the chart at (x, y) of the surface.
    void click(QPointF at);
    // Leaving "구간수" with a typed class count; leaving "수정할 DATA(미만)".
    void leave_class_count();
    void leave_mark_box();

    QLineEdit* box(const QString& label) const;  // input and output boxes by caption
    // The working copy shown again (another screen of the family changed it).
    void show_working();
    AreaGrid* grid = nullptr;
    GeneratorSurface* surface = nullptr;

    // The random source of every generation and point edit (a test passes its own).
    static void set_random_source(spc::Draw draw);
    // What a test does with the kept-rows browse instead of waiting for the user.
    static void set_browse_hook(std::function<void(QDialog&, AreaGrid&)> hook);
    // The generator of a family that is open, or null; closed with its document screen.
    static GeneratorScreen* open_for(spc::Family f);
    // Lets go of the document screen's state (it is going): the screen hides and goes.
    void detach();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void build();
    void take_working_values();
    void notify_working();
    void statistics_step(bool recount);
    bool chart_step();

    const ChartFamily& family_;
    ChartState& st_;
    QHash<QString, QLineEdit*> boxes_;
    int label_chk_ = 0;
    bool detached_ = false;  // closed, or its document screen gone: no step runs any more
    std::optional<spc::GeneratorGeometry> geometry_;
    QString go_ggy_;
    double x1ave_ = 0, bn_ = 0;
    int x1cnt_ = 0;
};

void register_generator_screens();

}  // namespace kv
