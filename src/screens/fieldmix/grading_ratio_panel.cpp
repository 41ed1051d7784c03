/*
 * Lays out three blocks of input boxes in one grid: surface moisture, retained ratios and passing
 * ratios. The constructor gives every box two keys, its object name and its document field, and
 * appends it to boxes_. The two lookups then search that list by one key or the other. In the
 * ratio blocks the two keys mirror each other, so a caller must know which one it holds.
 */
#include "screens/fieldmix/grading_ratio_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/fixed_places.h"

namespace kv {
namespace {

// A block's title written top to bottom, one character per label.
QWidget* vertical_title(const QString& title, QWidget* parent)
{
    auto* w = new QWidget(parent);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (const QChar ch : title) {
        auto* l = new QLabel(QString(ch), w);
        l->setAlignment(Qt::AlignCenter);
        v->addWidget(l);
    }
    return w;
}

// The box names of the forms, as they were drawn: the lower-case ones are kept so.
QString retained_box_name(int k, int j)  // row Sk속, column Gj: edits GjSk
{
    // Row S1 with column G3 gives "s1g3", while S3 with G1 gives "S3G1". box() ignores case, but a
    // direct comparison of object names must use these exact spellings.
    const bool lower = k <= 2 && j <= 3;
    const QString n = QStringLiteral("S%1G%2").arg(k).arg(j);
    return lower ? n.toLower() : n;
}
QString passing_box_name(int j, int k)  // row Gj속, column Sk: edits SkGj
{
    const QString n = QStringLiteral("G%1S%2").arg(j).arg(k);
    return j == 1 && k == 2 ? n.toLower() : n;
}

}  // namespace

GradingRatioPanel::GradingRatioPanel(QWidget* parent) : QWidget(parent)
{
    auto* g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(1);
    // The width follows the font the panel is drawn with: room for four characters such as "99.9",
    // plus 12 pixels for frame and margins.
    const int box_width = drawn_metrics(this).horizontalAdvance(QStringLiteral("0.00")) + 12;
    // The boxes are created block by block and row by row. That order is both the order of boxes()
    // and Qt's default tab order, so moving a call changes how the user steps through the panel.
    auto add_box = [&](const QString& name, const QString& field, const QString& mask, int row, int col) {
        auto* b = new PanelBox(field, this, mask, false, true);
        b->setObjectName(name);
        b->setFixedWidth(box_width);
        g->addWidget(b, row, col);
        boxes_.append(b);
    };
    auto label = [&](const QString& text, int row, int col) {
        auto* l = new QLabel(text, this);
        l->setAlignment(Qt::AlignCenter);
        g->addWidget(l, row, col);
    };

    // 표면수: rows 0-1, columns 1-7.
    g->addWidget(vertical_title(QStringLiteral("표면수"), this), 0, 0, 2, 1);
    for (int j = 1; j <= 4; ++j) {
        label(QStringLiteral("G%1").arg(j), 0, j);
        add_box(QStringLiteral("G%1표면수").arg(j), QStringLiteral("PG%1").arg(j), {}, 1, j);
    }
    for (int k = 1; k <= 3; ++k) {
        label(QStringLiteral("S%1").arg(k), 0, 4 + k);
        add_box(QStringLiteral("S%1표면수").arg(k), QStringLiteral("PS%1").arg(k), {}, 1, 4 + k);
    }

    // 잔류율: heading row 2, rows 3-5.
    const QString mask = QStringLiteral("99.9");
    // The title spans four rows, the heading row 2 and the rows 3-5 below it. Column 1 holds the
    // row labels, so gravel j stands in column 1 + j.
    g->addWidget(vertical_title(QStringLiteral("잔류율"), this), 2, 0, 4, 1);
    for (int j = 1; j <= 4; ++j) label(QStringLiteral("G%1").arg(j), 2, 1 + j);
    for (int k = 1; k <= 3; ++k) {
        label(QStringLiteral("S%1속").arg(k), 2 + k, 1);
        for (int j = 1; j <= 4; ++j)
            add_box(retained_box_name(k, j), QStringLiteral("G%1S%2").arg(j).arg(k), mask, 2 + k, 1 + j);
    }

    // 통과율: heading row 6, rows 7-10.
    g->addWidget(vertical_title(QStringLiteral("통과율"), this), 6, 0, 5, 1);
    for (int k = 1; k <= 3; ++k) label(QStringLiteral("S%1").arg(k), 6, 1 + k);
    for (int j = 1; j <= 4; ++j) {
        label(QStringLiteral("G%1속").arg(j), 6 + j, 1);
        for (int k = 1; k <= 3; ++k)
            add_box(passing_box_name(j, k), QStringLiteral("S%1G%2").arg(k).arg(j), mask, 6 + j, 1 + k);
    }
    // Column 8 and row 11 hold no widget. They take up the spare space, which keeps the boxes
    // packed at the top left when the panel grows.
    g->setColumnStretch(8, 1);
    g->setRowStretch(11, 1);
}

PanelBox* GradingRatioPanel::box(const QString& name) const
{
    for (PanelBox* b : boxes_)
        if (b->objectName().compare(name, Qt::CaseInsensitive) == 0) return b;
    return nullptr;
}

PanelBox* GradingRatioPanel::box_of_field(const QString& field) const
{
    // Matches the document field, not the box name: "G1S1" finds s1g1 here, whereas box("G1S1")
    // finds the box that edits S1G1.
    for (PanelBox* b : boxes_)
        if (b->field().compare(field, Qt::CaseInsensitive) == 0) return b;
    return nullptr;
}

}  // namespace kv
