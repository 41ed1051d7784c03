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

class QPushButton;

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

// Opens 인쇄_nasa on a design-process screen (its recompute is the screen's, when the
// screen is one); returns it, or null when it could not open (the error handler said why).
NasaPrintDialog* 인쇄_nasa(QWidget* screen);

// Makes 인쇄_nasa what the action bars' "인쇄" opens for the design-process documents.
void register_nasa_print();

}  // namespace kv
