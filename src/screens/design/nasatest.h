#pragma once
// The first design-process screen (배합근거 › "설 계 과 정"): the framework's banner, mix-name
// lookup, search box, number box, record list and action bar over the document table
// NASATEST; the header of twenty design-condition boxes; the final-value row; batch 1's row
// of the trial-batch table; and a page frame of two pages, "배합설계근거" (batches 2 and 3,
// the specimen strengths with their spinners, the generators, the formulas and the chart) and
// "W/C비 a,b값결정" (the nine-batch line). The button "엑셀" fills the workbook of the page
// last clicked.
#include <QTabWidget>

#include "screens/design/design_form.h"

namespace kv {

class ActionBar;
class MixLookup;
class RecordList;
class WcAbPage;

// The registered name of the design-basis workbook export of page 1.

class NasatestScreen : public DesignForm {
    Q_OBJECT
public:
    explicit NasatestScreen(QWidget* parent = nullptr);

    QTabWidget* PageFrame1 = nullptr;
    // Page 2, built when first shown or asked for; until then a recompute stores what the
    // page would (its chart table) without it.
    WcAbPage* page2();
    ActionBar* bar = nullptr;
    MixLookup* 배합명 = nullptr;
    RecordList* list = nullptr;
    QPushButton* 엑셀 = nullptr;
    ShownBox* 하한 = nullptr;
    ShownBox* 상한 = nullptr;
    // The formula display of page 1.
    ShownBox *목표_A = nullptr, *목표_B = nullptr, *Text23 = nullptr, *Text24 = nullptr, *Text25 = nullptr,
             *Text27 = nullptr;

    // 0 after a click on page 1, 1 after a click on page 2: which workbook "엑셀" fills.
    int wc_ab = 0;
    void choose_page(int page);
    // "엑셀".
    void excel();

protected:
    void show_own() override;

private:
    void build();
    QWidget* header_boxes();
    QWidget* page1();

    QWidget* page2_host_ = nullptr;  // the tab of page 2
    WcAbPage* page2_ = nullptr;
};

}  // namespace kv
