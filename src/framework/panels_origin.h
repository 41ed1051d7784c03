#pragma once
// Where each material of a mix report comes from and what it is: five panels of captioned
// boxes (cement, fine aggregate, coarse aggregate, mineral admixture, chemical admixture),
// one box per row and material, each bound to the field prefix + stem + material number of
// the current document (s_fm3: the fineness modulus of fine aggregate 3). Leaving any box
// runs the screen's 화면계산표시, which stores the document.
#include <QFrame>
#include <QLabel>
#include <QList>
#include <QWidget>
#include <initializer_list>

#include "framework/value_fields.h"

namespace kv {

enum class OriginGroup { Cement, Sand, Gravel, Mineral, Chemical };

struct OriginRow {
    QString caption;
    QString stem;
    QString mask;
};
struct OriginPanelDef {
    QString title;   // one character a line
    QString prefix;  // c_ s_ g_ f_ a_
    int materials = 0;
    QList<OriginRow> rows;
};
const OriginPanelDef& origin_panel_def(OriginGroup group);
// The rows every group starts with (product, kind, country, city, plant) and its last two
// (chloride, remarks), unmasked.
QList<OriginRow> origin_first_rows();
// The first rows followed by a group's own.
QList<OriginRow> origin_rows(std::initializer_list<OriginRow> rest);
OriginRow origin_chloride_row();
OriginRow origin_remarks_row();

class OriginPanel : public QFrame {
public:
    OriginPanel(OriginGroup group, QWidget* parent = nullptr);
    OriginPanel(const OriginPanelDef& def, QWidget* parent = nullptr);
    const OriginPanelDef& def() const { return def_; }
    // A box by its field (s_fm3) or by its own name (잔골재제조사명).
    ValueBox* box(const QString& name) const;
    QList<ValueBox*> boxes() const { return boxes_; }

private:
    OriginPanelDef def_;
    QList<ValueBox*> boxes_;
};

class CementOriginPanel : public OriginPanel {
public:
    explicit CementOriginPanel(QWidget* parent = nullptr);
    ValueBox* const 시멘트제조사명;  // c_jep1
    ValueBox* const 비중;            // c_mil1
};
using 배합시멘 = CementOriginPanel;

class SandOriginPanel : public OriginPanel {
public:
    explicit SandOriginPanel(QWidget* parent = nullptr);
    ValueBox* const 잔골재제조사명;  // s_jep1
    ValueBox* const 잔골재비중;      // s_pm1
};
using 배합잔골 = SandOriginPanel;

class GravelOriginPanel : public OriginPanel {
public:
    explicit GravelOriginPanel(QWidget* parent = nullptr);
    ValueBox* const 골재제조사명;  // g_jep1
    ValueBox* const 골재비중;      // g_pm1
};
using 배합골재 = GravelOriginPanel;

class MineralOriginPanel : public OriginPanel {
public:
    explicit MineralOriginPanel(QWidget* parent = nullptr);
    ValueBox* const 혼화재제조사명;  // f_jep1
};
using 배합혼화 = MineralOriginPanel;

// The product-name box of admixture 1 selects its text from the caret to the end on entry.
class ChemicalOriginPanel : public OriginPanel {
public:
    explicit ChemicalOriginPanel(QWidget* parent = nullptr);
    ValueBox* const 혼화제제조사명;  // a_jep1
    ValueBox* const 혼화제비중;      // a_pm1

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
};
using 배합ad = ChemicalOriginPanel;

// The mix type text through the mask "99-999-99"; editing it neither recomputes nor commits.
class MixRatioPanel : public QWidget {
public:
    explicit MixRatioPanel(QWidget* parent = nullptr);
    ValueBox* const 배합비;
};
using 배합비 = MixRatioPanel;

}  // namespace kv
