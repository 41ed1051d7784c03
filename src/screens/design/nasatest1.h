#pragma once
// The second design-process screen (배합근거 › "설 계 과 정2") over the same document table
// NASATEST: its own tester and checker lookups, test date, mix number, serial and type text,
// search box and document list, a document bar of its own with the document-number box, today's
// date, the logo and the W/C-formula coefficient boxes of the document, and the trial-batch
// controls on the screen itself (no pages). Page layouts print from sprint\ while it is open.
#include "framework/action_bar.h"
#include "screens/design/design_form.h"

namespace kv {

class CheckerLookup;
class MixLookup;
class NumberBox;
class RecordList;
class TesterLookup;

// The document bar: the framework's buttons, printing only a document whose number no other
// document carries.
class NasaBar : public ActionBar {
    Q_OBJECT
public:
    explicit NasaBar(QWidget* parent);
    void print() override;
};

class Nasatest1Screen : public DesignForm {
    Q_OBJECT
public:
    explicit Nasatest1Screen(QWidget* parent = nullptr);

    NasaBar* bar = nullptr;
    RecordList* Grid1 = nullptr;
    MixLookup* 배합명 = nullptr;
    TesterLookup* 시험자 = nullptr;
    CheckerLookup* 확인자 = nullptr;
    NumberBox* number = nullptr;
    // The coefficient boxes of the document's W/C formulas, and the values they are read with.
    MaskEdit *목표_A = nullptr, *목표_B = nullptr, *분자 = nullptr, *분모 = nullptr;
    MaskEdit *배합강도 = nullptr, *k강도 = nullptr;

    // A coefficient box left after the user changed it.
    void coefficient_left(design::CoefficientBox box);

protected:
    void show_own() override;
    void unload() override;

private:
    void build();
    QWidget* header_boxes();
    QWidget* formula_area();
    double printing_folder_ = 1;
};

}  // namespace kv
