#pragma once
// The mix cost (MWONGA, "배합원가"): per specified mix, the quantity per m³ of each of the
// fifteen materials from the specified-mix table, its cost from the unit prices and the
// aggregates' unit masses, and the total cost per m³. A document holds a row per mix, so
// that several mixes are set side by side on one printed sheet.
#include "screens/basis/basis_form.h"

namespace kv {

class MwongaScreen : public BasisForm {
public:
    explicit MwongaScreen(QWidget* parent = nullptr);
    void 화면계산표시() override;
    // Each printed row shows its own quantities, costs and total, worked out from itself.
    void fill_print_rows(Cursor& work) override;
    // "연속입력": the next row of the document, a copy of the current one.
    void 연속입력();

private:
    Cursor& open_print_table();
};

}  // namespace kv
