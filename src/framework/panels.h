#pragma once
// Three small panels whose choices the screens' recompute turns into numbers or verdicts:
// the surface-water correction method (HON), the dilution multipliers of the admixture
// slots (Hmult .. Hmult14) and the colour of the organic-impurity test of sand (YUPAN and
// YU_CODE). Each writes its field of the current document and runs the screen's
// 화면계산표시, which derives the rest and commits.
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include "framework/value_fields.h"

namespace kv {

// The word of a surface-water method: "표건" for 1 (saturated-surface-dry), "습윤" otherwise.
QString surface_water_word(double hon);

class SurfaceWaterPanel : public QWidget {
public:
    explicit SurfaceWaterPanel(QWidget* parent = nullptr);
    QLabel* Label10 = nullptr;
    ListBox* 표면수보정 = nullptr;  // HON, rows 보정방법 ("1", "2")
    QLineEdit* 표면수 = nullptr;    // the method's word, bound to nothing
};
using 표면수 = SurfaceWaterPanel;

class DilutionPanel : public QWidget {
public:
    explicit DilutionPanel(QWidget* parent = nullptr);
    ValueBox* 표준제 = nullptr;                // Hmult, "AD1"
    QList<ValueBox*> 혼화제;                   // 혼화제1 .. 혼화제14: Hmult1 .. Hmult14, "2" .. "15"
    ValueBox* box(const QString& name) const;  // 표준제, 혼화제1 ...
};
using 희석율 = DilutionPanel;

// The six colour words of the organic-impurity test, each ten bytes in code page 949.
const QStringList& ayugi();

class ImpurityPanel : public QWidget {
public:
    explicit ImpurityPanel(QWidget* parent = nullptr);
    ListBox* 유기불순물 = nullptr;  // YUPAN, rows AYUGI; YU_CODE takes the row number
};
using 유기불순물 = ImpurityPanel;

}  // namespace kv
