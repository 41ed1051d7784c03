#pragma once
// The chart tables of the fresh-concrete screens: a free table of the program folder whose
// first row holds the chart objects, open exclusively in a work area of the screen, fed
// with tab-separated data and shown beside the screen's boxes.
#include <QLabel>
#include <QStringList>

#include "shell/schemas.h"
#include "table/table.h"

namespace kv {

// The work areas of the chart tables.
constexpr int kPyochkChartArea = 7;
constexpr int kWsachkChartArea = 8;

// The table `def` in work area `area` under its table name, opened exclusively (again when
// another table took the area meanwhile), with its first row and a chart object in each
// binary field of it. The selected area is left as it was.
Cursor& open_chart_table(int area, const FreeTableDef& def);
// Feeds `tsv` to the chart objects in `fields` of the first row (kind and format kept),
// writes `docuno` into DOCUNO when it is not null, and stores the row.
void feed_chart(Cursor& table, const QStringList& fields, const QString& tsv, const Value& docuno = {});

// The chart of a chart table, drawn to the label's size; a double-click opens a larger view.
class ChartView : public QLabel {
public:
    ChartView(const QString& name, QWidget* parent = nullptr);
    void show_chart(Cursor& table, const QString& field);
    QByteArray chart() const { return chart_; }

    // The view takes the room its layout gives it; its picture, drawn at the size given, asks
    // for none (with its frame it would ask a little more at every drawing, and grow until
    // it crushed its neighbours).
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void draw();
    QByteArray chart_;
    bool drawn_ = false;  // the picture shown is the chart's, not a stand-in
};

}  // namespace kv
