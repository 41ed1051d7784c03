#pragma once
// The print dialog of every document screen (인쇄대화상자) and its copy for the monthly
// production summary (인쇄대화상자1). The user chooses the range of documents, copies,
// blank forms, the printer type with its top margin, the left margin, the page-footer
// height and the printer (a PDF file among them); the choices are kept per document kind
// in its print row of SEO and in its layout, and the request goes to a print program.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "report/layout.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv {

class Cursor;
class DocumentNumberBox;
class PrintSettingsPanel;

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    enum class Variant {
        Common,          // 인쇄대화상자: gul, dispatch on the kind, prt_docu
        Production,      // 인쇄대화상자1: the monthly production summary through prt_seng
        Chart,           // 인쇄_xgra / 인쇄_xgra1: a control chart's pages or histogram, no range
        GeneratedChart,  // 인쇄_gxgr: the chart page of a generator run; stays open
        GeneratedList,   // 인쇄_gxrs: the list of a generator run through prt_gxrsd
    };
    // Opening: the dialog reads (and where missing makes) the kind's print row, rewrites the
    // layout's printer line and stores its footer height. Throws kv::Error.
    explicit PrintDialog(Variant variant = Variant::Common, QWidget* parent = nullptr);

    // The user's actions, as the controls run them.
    void choose_from(const QString& docuno);  // first list; the second follows
    void choose_to(const QString& docuno);
    void set_copies(const QString& copies);
    void set_blank_forms(const QString& count);  // typed and left
    void click_dot();
    void click_ink();
    void leave_dot_margin(const QString& value);
    void leave_ink_margin(const QString& value);
    void leave_left_margin(const QString& value);
    void leave_footer(const QString& value);
    void leave_environment(const QString& text);
    void choose_printer(const QString& name);
    // "인 쇄" (1) and "미리보기" (2); closes the dialog unless a PDF file was asked for and
    // none was chosen.
    void print(int mode);
    void cancel();

    // What the dialog shows.
    QString from() const;
    QString to() const;
    QString dot_margin_text() const;
    QString ink_margin_text() const;
    QString left_margin_text() const;
    QString footer_text() const;
    QString environment_text() const;
    bool dot_checked() const;
    bool ink_checked() const;
    QStringList range_entries() const;  // the numbers the first list holds now
    QStringList printer_entries() const;

    // The layout a right click shows, when it is not the kind's own (the chart dialog shows
    // the chart or histogram layout it prints).
    void set_designer_layout(const QString& name) { designer_layout_ = name; }

    // The layout the dialog edits (PRINT\<finame>); empty when the kind has none.
    QString layout_file() const;

    // Where a print to the PDF entry goes: asked of the user (a save dialog) unless
    // replaced; an empty answer cancels the print.
    using PdfChooser = std::function<QString(QWidget* parent, const QString& suggested)>;
    static void set_pdf_chooser(PdfChooser chooser);  // empty restores the save dialog

protected:
    void done(int r) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void build();
    void open_settings();

    Variant variant_;
    QString kind_;
    QString designer_layout_;

    DocumentNumberBox* from_ = nullptr;
    DocumentNumberBox* to_ = nullptr;
    QComboBox* copies_ = nullptr;
    QLineEdit* blank_ = nullptr;
    PrintSettingsPanel* panel_ = nullptr;
};

// Opens the dialogs modally on the current screen; an error is reported by the error handler.
void 인쇄대화상자(QWidget* parent = nullptr);
void 인쇄대화상자1(QWidget* parent = nullptr);

// The expression GE_NAME that layouts may print: "GE_" followed by the kind.
QString ge_name();

}  // namespace kv
