#pragma once
// The report dialogs of the four-batch design-process document. 인쇄_ynasa prints all ten
// pages in one go (to the printer or as previews, as its mode says), opens the set-up of one
// page and saves or restores the default positions of pages 1–6; ynasa_set shows and changes
// one page's print settings, saves or restores that page's default and prints or previews the
// page. ynasaset is the reduced set-up of the pages named YNASA1 … YNASA10.
//
// Each set-up keeps the page key it was opened with, whatever finame says later; a page's
// settings live in its print row of SEO and reach the page's working copy only, never the
// shipped layout.
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;

namespace kv {

class PrintSettingsPanel;
class YnasaReport;
struct PrintRequest;

// The report of the calling screen's last recompute, taken when a page prints (none: the
// pages print the program's named values as they stand).
using YnasaReportSource = std::function<YnasaReport()>;

// A screen whose own report the page dialog prints in place of the design-process pages (the
// specified-mix screen's design-basis report): its pages, their keys and layouts, and how one
// or all of them print. The dialog's "모두인쇄" prints them all with the kind's approval boxes,
// a page button prints that page; the design-process layouts are not touched.
class YnasaOwnPages {
public:
    virtual ~YnasaOwnPages() = default;
    virtual QString pages_kind() const = 0;  // the approval boxes' and print rows' key
    virtual int page_count() const = 0;
    virtual QString page_key(int page) const = 0;
    virtual QString page_layout(int page) const = 0;  // empty when it has none
    // Page 0: every page in order. Mode 2 previews, any other prints (to the request's file).
    virtual void print_pages(int mode, int page, const PrintRequest& req) = 0;
};

// ynasa_set: the page whose key is in finame when it opens.
class YnasaSetDialog : public QDialog {
    Q_OBJECT
public:
    // Reads (and where missing makes) the page's print row. Throws kv::Error.
    YnasaSetDialog(YnasaReportSource report, QWidget* parent);

    PrintSettingsPanel* panel() const { return panel_; }
    int page() const { return page_; }
    QString key() const { return key_; }

    // "인 쇄" (1) and "미리보기" (2): the page alone, then the dialog closes.
    void print(int mode, const PrintRequest& req);
    void print(int mode);
    void cancel();
    // "인쇄위치 기본값 저장" / "복원": the page's layout to or from PRINT\FRX, after asking.
    void save_default();
    void restore_default();

protected:
    void done(int r) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    YnasaReportSource report_;
    QString key_;
    int page_ = 0;
    PrintSettingsPanel* panel_ = nullptr;
};

// 인쇄_ynasa.
class YnasaPrintDialog : public QDialog {
    Q_OBJECT
public:
    YnasaPrintDialog(YnasaReportSource report, QWidget* parent);

    int view_mode() const { return nprt_view_; }  // NPRT_VIEW: 1 print, 2 preview
    void set_view_mode(int mode);
    void print_all(const PrintRequest& req);  // "모두인쇄"
    void print_all();
    YnasaSetDialog* set_up(int page);  // a page button
    void show_layout(int page);        // a right click on it
    void save_defaults();              // pages 1–6 to PRINT\FRX, after asking
    void restore_defaults();
    void finish();  // "종  료"

    QPushButton* page_button(int page) const;
    // The calling screen's own pages, which the dialog then prints (it outlives the dialog).
    void set_own_pages(YnasaOwnPages* pages);

protected:
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    YnasaOwnPages* own_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* restore_ = nullptr;
    YnasaReportSource report_;
    QString caller_finame_;
    int nprt_view_ = 1;
    QPushButton* print_mode_ = nullptr;
    QPushButton* preview_mode_ = nullptr;
    QList<QPushButton*> pages_;
    QPointer<YnasaSetDialog> set_;
};

// ynasaset: the reduced set-up of the page YNASA<n> named by finame; prints page n of the
// report. Nothing in the program opens it.
class YnasaReducedSetDialog : public QDialog {
    Q_OBJECT
public:
    YnasaReducedSetDialog(YnasaReportSource report, QWidget* parent);

    PrintSettingsPanel* panel() const { return panel_; }
    int page() const { return page_; }
    QLineEdit* blank_copies() const { return blank_; }
    void print(int mode, const PrintRequest& req);
    void cancel();

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    YnasaReportSource report_;
    QString key_;
    int page_ = 0;
    PrintSettingsPanel* panel_ = nullptr;
    QLineEdit* blank_ = nullptr;
};

// The page of a reduced key: the last character of YNASA1 … YNASA9, the last two of YNASA10.
int ynasa_reduced_page(const QString& key);

// prt_ynasa with the source's report.
void print_ynasa(int mode, int page, const YnasaReportSource& report, const PrintRequest& req);

// Opens 인쇄_ynasa on a screen: the four-batch screen's recompute, or the report of a
// YnasaScreen; any other screen prints its named values.
YnasaPrintDialog* 인쇄_ynasa(QWidget* screen);

// Makes 인쇄_ynasa what the action bars' "인쇄" opens for the four-batch document.
void register_ynasa_print();

}  // namespace kv
