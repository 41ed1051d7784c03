#pragma once
// 인쇄_시방 and 인쇄_시방1: the print dialogs of the list-type mix reports, which print one
// report per request (no document range, no copy count), and the print programmes of the
// specified-mix table (prt_mdes) and of the trial-batch sheets (prt_mdes1). Everything is
// keyed by finame: the print row of SEO, the approval boxes, the layout, the programme.
#include <QDialog>
#include <QHash>
#include <QString>

#include "report/layout.h"
#include "report/source.h"
#include "shell/print/print_output.h"

namespace kv {

class MaskEdit;
class PrintSettingsPanel;

class SibangPrintDialog : public QDialog {
    Q_OBJECT
public:
    enum class Variant { Sibang, Sibang1 };
    explicit SibangPrintDialog(Variant v = Variant::Sibang, QWidget* parent = nullptr);

    // The user's actions.
    void set_blank_forms(const QString& count);  // typed and left
    void print(int mode);                        // 1 "인 쇄", 2 "미리보기"
    void cancel();                               // "취  소"
    void click_dot();
    void click_ink();
    void leave_dot_margin(const QString& v);
    void leave_ink_margin(const QString& v);
    void leave_left_margin(const QString& v);
    void leave_footer(const QString& v);
    void choose_printer(const QString& name);

    // Where a print to the PDF entry goes (tests set it; else a save dialog asks).
    static QString& pdf_target();

    PrintSettingsPanel* settings() const { return panel_; }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    Variant variant_;
    QString kind_;
    MaskEdit* blank_ = nullptr;
    PrintSettingsPanel* panel_ = nullptr;
};

// Opens the dialogs modally (tests replace the wait through SibangPrintDialog hooks).
void 인쇄_시방(QWidget* parent = nullptr);
void 인쇄_시방1(QWidget* parent = nullptr);
// What a test does with an opened dialog instead of waiting for the user.
void set_sibang_dialog_hook(std::function<void(SibangPrintDialog&)> hook);

// The report values a specified-mix print reads besides the rows and the globals (the
// print arrays of the specified-mix screen); the screen fills them before it prints.
ValueMap& sibang_values();
// What the layouts of these reports read: sibang_values() first, then the shell's names.
ValueResolver sibang_print_values();

// The rows of the specified-mix table (by record number) that the printing screen's last
// computation could not compute, with why: MDESIG1 prints their code and type with blank
// quantities and lists them in its notes (MDESIG1_NOTES). Empty: every row prints as stored.
QHash<int, QString>& mdesig1_uncomputed();

// The print programmes: view 1 prints (to the PDF file of `req` when it names one),
// view 2 previews.
void prt_mdes(int view, const PrintRequest& req = {});
void prt_mdes1(int view, const PrintRequest& req = {});

}  // namespace kv
