#pragma once
// 조 회 — N번 배합 시방배합 계산 (시 방 계 산 of the trial-batch design): the slump and W/C
// series of the 25 mm mix, the strength batches of each size at four W/C levels with their
// 28-day strengths, the water rule, and from them the W/C–strength lines and the specified
// mix of every specification of the mix number. Its buttons print the specified-mix table
// (MDESIG1), the specification sheet of one row (CONMIX1) and the design-basis report, list
// the rows, remove duplicate specifications and send the number to the dynamic-load
// checking system's mix files.
#include <QHash>
#include <QList>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>

#include "calc/trial/design_report.h"
#include "screens/design/ynasa_print.h"
#include "screens/trial/trial_widgets.h"
#include "shell/mixdesign/saved_arrays.h"

class QComboBox;
class QPushButton;

namespace kv {

// Its design-basis report ("근거인쇄") prints through the design report's page dialog: six
// pages PRBOGO1 … PRBOGO6 of PRINT\, over the mix number's row of BCH, with the values
// prbogo and 그래프인쇄 prepared and the approval boxes of the kind PRBOGO.
class Ymdesign1Screen : public MixForm, public YnasaOwnPages {
    Q_OBJECT
public:
    explicit Ymdesign1Screen(QWidget* parent = nullptr);

    QComboBox* number_box() const { return mde_Cbo; }
    QString number() const { return number_; }
    void choose(const QString& number);

    // The buttons, each after its question where it asks one.
    void click_계산();
    void click_인쇄();
    void click_규격별인쇄();
    void click_배합정리();
    void click_동하중용배합전송();
    void click_조회();
    void click_인쇄코드번호();
    void click_재료량본사서버등록();  // the bills of materials to the head office
    void click_근거인쇄();            // the design-basis report, after its question

    // The design-basis report's pages in the page dialog.
    QString pages_kind() const override;
    int page_count() const override;
    QString page_key(int page) const override;
    QString page_layout(int page) const override;
    void print_pages(int mode, int page, const PrintRequest& req) override;

    // The routines the buttons and the report run.
    void 시방배합인쇄();   // the computation: lines, arrays, specified rows; commits its tables
    void 시방배합인쇄1();  // the computation, then the print dialog of the specified-mix table
    void 초기화();         // the saved arrays and rules of the number shown
    void prbogo();         // the computation, then every value of the design-basis report
    void 그래프인쇄();     // the three lines into the chart tables GWC1..GWC3
    void 규격별인쇄();     // the computation, then the specification sheet of the code box's row
    // Leaving the code box: its row looked up (the mix list when the number lacks it).
    void lookup_code();

    MaskEdit* field(const QString& name) const { return fields_.value(name); }
    QPushButton* button(const QString& name) const { return buttons_.value(name); }
    QLabel* line_label(int size) const { return lines_.value(size); }
    WarningLine* warning() const { return warning_; }
    // The screen's own work areas (27 to 29 the chart tables, 30 the material codes).
    WorkAreas& own_areas() const { return *areas_; }
    const SavedArray& array(const QString& name) const;
    // The last computation (nullopt before the first).
    const std::optional<trial::ReportInput>& last_run() const { return run_; }
    // Where a transfer's look at a filled file goes (chk.txt); tests replace it.
    static std::function<void(const QString&, const QList<FieldDef>&, const QList<QList<Value>>&)>&
    file_viewer();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    MaskEdit* typed(QWidget* parent, const QString& name, const QString& mask, int width);
    MaskEdit* shown(QWidget* parent, const QString& name, int width);
    void show_spec_row();
    void copy_sheet_values();
    void show_arrays();
    void show_lines();
    void gather_typed();
    SavedArray& array_ref(const QString& name);
    // Before the arrays are written: the damaged files of the number set aside (after asking
    // once) or left alone; the names of the arrays whose files stay as they are.
    QStringList keep_or_set_aside_damaged(QStringList& problems);
    QString array_number() const;

    QComboBox* mde_Cbo = nullptr;
    QString number_;
    QMap<QString, MaskEdit*> fields_;
    QMap<QString, QPushButton*> buttons_;
    QMap<int, QLabel*> lines_;
    QLabel* Text7 = nullptr;
    WarningLine* warning_ = nullptr;
    QList<SavedArray> arrays_;
    // The saved-array files of the number shown that could not be read: never written over
    // unless the user agrees to keep them aside first (`keep_damaged_`: the user said no).
    QStringList damaged_;
    bool keep_damaged_ = false;
    std::optional<trial::ReportInput> run_;
    // The specified rows (by record number) the last computation could not compute, and why.
    QHash<int, QString> uncomputed_;
    // The chart tables GWC1..GWC3 (27 to 29) and the material codes JEPUM1 (30), in work
    // areas of this screen's own: the design-process screens hold the same numbers in the
    // shared set, and neither may close the other's tables.
    std::shared_ptr<WorkAreas> areas_ = std::make_shared<WorkAreas>();
};
using 시방계산 = Ymdesign1Screen;

}  // namespace kv
