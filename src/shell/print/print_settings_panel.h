#pragma once
// The print-settings panel of the print dialogs: the printer type with its top margin, the
// page-footer height, the left margin, the printer, the printer set-up and the layout's
// printer text. Every change goes at once into the kind's print row of SEO and into the
// kind's layout in PRINT. One panel serves every print dialog of the system.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "report/layout.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace kv {

class Cursor;

class PrintSettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit PrintSettingsPanel(QWidget* parent = nullptr);

    // Which edits offer the settings to a shared master copy besides the ink-jet margin,
    // which always does: the dot margin and the footer height, and the left margin.
    struct Sharing {
        bool dot_and_footer = false;
        bool left = false;
    };
    void set_sharing(Sharing s) { sharing_ = s; }

    // Where the settings of a kind's layout are kept. By default the panel edits the kind's
    // layout in PRINT itself. A kind whose layouts the installation ships and never edits
    // (the design-process pages) keeps them in its print row instead (`in_row`): the footer
    // height in PRTNAME, the printer text in PRTENV, the printer in lq1551 and the printer
    // row; its print program applies them to the working copy. Such a kind also keeps the
    // shown printer type when its ink-jet margin is left, so what is ticked is what is
    // stored.
    struct Keeping {
        QString layout_file;  // the layout shown; empty: the kind's layout in PRINT
        bool in_row = false;
    };

    // The opening steps on the print row of `kind` (made when missing) and on its layout:
    // top margin, printer type, footer height into PRTNAME, left margin, the layout's
    // printer line, the printer list. Throws kv::Error.
    void open(const QString& kind);
    void open(const QString& kind, const Keeping& keeping);

    // The user's actions, as the controls run them.
    void click_dot();
    void click_ink();
    void leave_dot_margin(const QString& value);
    void leave_ink_margin(const QString& value);
    void leave_left_margin(const QString& value);
    void leave_footer(const QString& value);
    void leave_environment(const QString& text);
    void choose_printer(const QString& name);
    // The right click on the dialog: the records of PRINT\<name>, read-only.
    void show_layout(const QString& name);

    QString dot_margin_text() const;
    QString ink_margin_text() const;
    QString left_margin_text() const;
    QString footer_text() const;
    QString environment_text() const;
    bool dot_checked() const;
    bool ink_checked() const;
    QStringList printer_entries() const;
    QString layout_file() const { return layout_file_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    Cursor& row();  // area 40 on the kind's print row
    double field(const char* name);
    void set_field(const char* name, const Value& v);
    void update_top_margin();
    void shift_footer(int sign);
    void save_layout();
    void after_margin_edit();  // seo_save where the settings would be shared

    Sharing sharing_;
    Keeping keeping_;
    QString kind_;
    int row_recno_ = 0;
    int shown_type_ = 0;  // the ticked type, for which the footer band was last set
    Layout layout_;
    QString layout_file_;

    QCheckBox* dot_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QCheckBox* ink_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLineEdit* text4_ = nullptr;
    QLineEdit* text3_ = nullptr;
    QComboBox* printer_ = nullptr;
    QPlainTextEdit* env_ = nullptr;
};

}  // namespace kv
