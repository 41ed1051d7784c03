#pragma once
// 입도율: the 31 aggregate inputs of the field-mix correction on the current document, the
// surface moisture of every gravel and sand and the cross-grading ratios, in three blocks:
// "표면수" (G1-G4, S1-S3), "잔류율" (rows S1속-S3속, columns G1-G4: the share of a sand
// retained on 5 mm counted as that gravel, field GjSk) and "통과율" (rows G1속-G4속, columns
// S1-S3: the share of a gravel passing 5 mm counted as that sand, field SkGj). A ratio box
// is named after its row material first, the mirror of its field: box s1g1 edits G1S1 and
// box G1S1 edits S1G1. Every box stores its value and runs the host's recompute.
#include <QList>
#include <QWidget>

#include "screens/fieldmix/panel_boxes.h"

namespace kv {

class GradingRatioPanel : public QWidget {
public:
    explicit GradingRatioPanel(QWidget* parent = nullptr);

    // A box by its name, compared without regard to case ("G1표면수", "s1g1", "G1S1").
    PanelBox* box(const QString& name) const;
    // The box that edits `field` ("G1S1" gives the box s1g1).
    PanelBox* box_of_field(const QString& field) const;
    QList<PanelBox*> boxes() const { return boxes_; }

private:
    QList<PanelBox*> boxes_;
};
using 입도율 = GradingRatioPanel;

}  // namespace kv
