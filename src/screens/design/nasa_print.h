#pragma once
// The report set's dialogs of the design-process document. 인쇄_nasa prints all eleven
// pages in one go (to the printer or as previews, as its mode says) and opens the set-up of
// one page; nasa_set shows and changes that page's print settings and prints or previews
// the page. Both are modeless children of the screen and find the page through finame.
//
// A page's settings live in its print row of SEO (printer type, top margins, footer height,
// left margin, printer text) and in lq1551: the shipped layouts are never written, and the
// print program applies the row to the page's working copy.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QEvent;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

namespace kv {

class DesignProcess;
class PrintSettingsPanel;
struct PrintRequest;

// The page set-up (nasa_set) of the page whose key is in finame.
class NasaSetDialog : public QDialog {
    Q_OBJECT
public:
    // Reads (and where missing makes) the page's print row. Throws kv::Error.
    NasaSetDialog(const DesignProcess* process, QWidget* parent);

    PrintSettingsPanel* panel() const { return panel_; }
    int page() const { return page_; }

    // "인 쇄" (1) and "미리보기" (2): the page's approval boxes, the page, then the dialog
    // closes (not when a PDF file was asked for and none was chosen).
    void print(int mode, const PrintRequest& req);
    void print(int mode);
    void cancel();

protected:
    void done(int r) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    const DesignProcess* process_;
    QString key_;
    int page_ = 0;
    PrintSettingsPanel* panel_ = nullptr;
};

// The page-print dialog (인쇄_nasa).
class NasaPrintDialog : public QDialog {
    Q_OBJECT
public:
    NasaPrintDialog(const DesignProcess* process, QWidget* parent);

    int view_mode() const { return nprt_view_; }  // NPRT_VIEW: 1 print, 2 preview
    void set_view_mode(int mode);
    // "모두인쇄": every page with the mode chosen, then the dialog closes (not when a PDF file
    // was asked for and none was chosen).
    void print_all(const PrintRequest& req);
    void print_all();
    // A page button: its set-up, opened beside this dialog.
    NasaSetDialog* set_up(int page);
    // A right click on a page button: the records of its layout in sprint\, read-only.
    void show_layout(int page);
    void finish();  // "종  료"

    QPushButton* page_button(int page) const;

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    const DesignProcess* process_;
    int nprt_view_ = 1;
    QPushButton* print_mode_ = nullptr;
    QPushButton* preview_mode_ = nullptr;
    QList<QPushButton*> pages_;
    QPointer<NasaSetDialog> set_;
};

// What the design reports' dialogs share: a button that is never a default, the PDF file
// asked for a print to the PDF entry (false: the user cancelled), the chart rows to look at
// (a double click), and the top margin of the all-pages print from the first page's row.
QPushButton* design_print_button(const QString& caption, const QString& tip, QWidget* parent);
bool complete_design_print(PrintRequest& req, int mode, QWidget* parent, const QString& kind);
void browse_design_chart_rows(QWidget* parent);
void first_page_top_margin(const QString& key);

// A page's set-up: the document number and where the page is at the head; "인 쇄", "미리보기"
// and "취  소" at the right of its button row; the panel on the page's own row, found by its
// whole key (a page numbered 1 never takes the row of the page numbered 10).
void add_design_page_head(QDialog* d, QVBoxLayout* top, const QString& where);
void add_design_page_buttons(QDialog* d, QHBoxLayout* row, const std::function<void(int)>& print,
                             const std::function<void()>& cancel);
void open_design_page_row(PrintSettingsPanel* panel, const QString& key, const QString& layout);
// One page printed from its set-up: the approval boxes of approval_key, finame back on the
// page, the PDF file where one is asked for. False when the user cancelled that question and
// the set-up stays open.
bool print_design_page(QWidget* parent, int mode, const PrintRequest& request, const QString& approval_key,
                       const QString& key, const std::function<void(int, const PrintRequest&)>& print);

// An all-pages dialog: "모두인쇄" (returned) with the two checkable modes, the grid of page
// buttons (watched by the dialog for a right click), the modes' checks, the page a right
// click landed on (0: none) and a page's button.
QPushButton* add_design_print_modes(QDialog* d, QVBoxLayout* top, const QString& all_tip,
                                    QPushButton*& print_mode, QPushButton*& preview_mode);
QList<QPushButton*> add_design_page_grid(QDialog* d, QVBoxLayout* top, int pages, int columns,
                                         const std::function<QString(int)>& tip,
                                         const std::function<void(int)>& set_up);
int set_design_view_mode(int mode, QPushButton* print_mode, QPushButton* preview_mode);
int design_page_right_clicked(const QList<QPushButton*>& pages, QObject* watched, QEvent* e);
QPushButton* design_page_button(const QList<QPushButton*>& pages, int page);
// Every page with the mode chosen, under the document kind's approval boxes; false when the
// PDF file was asked for and none was chosen.
bool print_all_design_pages(QWidget* parent, int mode, const PrintRequest& request, const QString& kind,
                            const std::function<void(const PrintRequest&)>& print);
// A report with nothing to print (`why` from design_print_refusal): the user is told why in a
// plain message and nothing prints. False when there is something to print.
bool design_print_refused(const QString& why);

// Opens 인쇄_nasa on a design-process screen (its recompute is the screen's, when the
// screen is one); returns it, or null when it could not open (the error handler said why).
NasaPrintDialog* 인쇄_nasa(QWidget* screen);

// Makes 인쇄_nasa what the action bars' "인쇄" opens for the design-process documents.
void register_nasa_print();

}  // namespace kv
