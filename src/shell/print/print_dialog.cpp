#include "shell/print/print_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "report/output.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/print/document_number_box.h"
#include "shell/print/gul.h"
#include "shell/print/layout_records_view.h"
#include "shell/print/print_output.h"
#include "shell/print/print_settings_panel.h"
#include "shell/print/prt_docu.h"
#include "shell/print/seo_refresh.h"
#include "shell/screen_hooks.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

QString& ge_name_value()
{
    static QString v;
    return v;
}

// The copies list: twenty entries, the first ten "1" to "10".
QStringList& gae_su()
{
    static QStringList v;
    return v;
}

// GE_NAME, which the layouts may print, and GAE_SU are declared when a dialog opens.
void declare_dialog_names()
{
    gae_su() = QStringList(20, QString());
    for (int i = 0; i < 10; ++i) gae_su()[i] = QString::number(i + 1);
    NamedValues& names = shell().names;
    if (!names.contains(QStringLiteral("GE_NAME")))
        names.add(
            QStringLiteral("GE_NAME"), [] { return Value(ge_name_value()); },
            [](const Value& v) { ge_name_value() = v.to_text(); });
    if (!names.contains(QStringLiteral("GAE_SU")))
        names.add_array(
            QStringLiteral("GAE_SU"), [] { return int(gae_su().size()); },
            [](int i) { return Value(gae_su().at(i - 1)); });
}

PrintDialog::PdfChooser& pdf_chooser()
{
    static PrintDialog::PdfChooser c;
    return c;
}

QString ask_pdf_path(QWidget* parent, const QString& suggested)
{
    if (pdf_chooser()) return pdf_chooser()(parent, suggested);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("PDF 파일로 인쇄"), suggested,
                                        QStringLiteral("PDF 파일 (*.pdf)"));
}

QLineEdit* number_box(QWidget* parent, int digits, const QString& hint, bool sign)
{
    auto* e = new QLineEdit(parent);
    const QString re = (sign ? QStringLiteral("-?") : QString()) + QStringLiteral("\\d{0,%1}").arg(digits);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(re), e));
    e->setMaxLength(digits + (sign ? 1 : 0));
    e->setAlignment(Qt::AlignRight);
    e->setToolTip(hint);
    e->setFixedWidth(70);
    return e;
}

// The engine is called through the program table when a module put another program in
// its place (a test that records the request), else directly.
void run_prt_docu(int mode, const PrintRequest& req)
{
    if (has_print_program(QStringLiteral("prt_docu")))
        run_print_program(QStringLiteral("prt_docu"), mode, req);
    else
        prt_docu(mode, req);
}

}  // namespace

QString ge_name() { return ge_name_value(); }

void PrintDialog::set_pdf_chooser(PdfChooser chooser) { pdf_chooser() = std::move(chooser); }

PrintDialog::PrintDialog(Variant variant, QWidget* parent) : QDialog(parent), variant_(variant)
{
    setWindowTitle(variant_ == Variant::Common ? QStringLiteral("인쇄") : QStringLiteral("Form1"));
    build();
    open_settings();
}

void PrintDialog::build()
{
    auto* top = new QVBoxLayout(this);

    auto* range = new QGroupBox(QStringLiteral("인쇄할 서류번호"), this);
    auto* rg = new QGridLayout(range);
    from_ = new DocumentNumberBox(range);
    to_ = new DocumentNumberBox(range);
    copies_ = new QComboBox(range);
    copies_->setEditable(true);
    from_->setMinimumWidth(130);
    to_->setMinimumWidth(130);
    copies_->lineEdit()->setMaxLength(2);
    copies_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), copies_));
    rg->addWidget(new QLabel(QStringLiteral("몇번부터"), range), 0, 0);
    rg->addWidget(from_, 0, 1);
    rg->addWidget(new QLabel(QStringLiteral("몇번까지"), range), 0, 2);
    rg->addWidget(to_, 0, 3);
    rg->addWidget(new QLabel(QStringLiteral("몇장씩"), range), 0, 4);
    rg->addWidget(copies_, 0, 5);
    top->addWidget(range);
    // The chart prints print the current chart document once: no range, no copies.
    if (variant_ == Variant::Chart) range->hide();

    auto* blank_row = new QHBoxLayout;
    blank_ = number_box(this, 2, QStringLiteral("빈 양식 인쇄 매수가 1장 이상일 때만 빈양식이 인쇄 됩니다!!"),
                        false);
    blank_row->addWidget(new QLabel(QStringLiteral("빈 양식 인쇄 매수"), this));
    blank_row->addWidget(blank_);
    blank_row->addStretch();
    top->addLayout(blank_row);

    panel_ = new PrintSettingsPanel(this);
    top->addWidget(panel_);
    if (variant_ == Variant::GeneratedList)
        if (auto* cap = panel_->findChild<QLabel*>(QStringLiteral("printer_caption"))) cap->hide();

    auto* buttons = new QHBoxLayout;
    auto* print_btn = new QPushButton(QStringLiteral("인 쇄"), this);
    auto* preview_btn = new QPushButton(QStringLiteral("미리보기"), this);
    auto* cancel_btn = new QPushButton(QStringLiteral("취  소"), this);
    print_btn->setAutoDefault(false);
    preview_btn->setAutoDefault(false);
    cancel_btn->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(print_btn);
    buttons->addWidget(preview_btn);
    buttons->addWidget(cancel_btn);
    top->addLayout(buttons);

    // Leaving the first list goes to the second, leaving the second to the copies.
    setTabOrder(from_, to_);
    setTabOrder(to_, copies_);

    auto guard = [this](const QString& step, auto fn) {
        return [this, step, fn] { guarded(step, [&] { fn(); }); };
    };
    connect(from_, &QComboBox::activated, this,
            guard(QStringLiteral("몇번부터"), [this] { choose_from(from_->currentText()); }));
    connect(to_, &QComboBox::activated, this,
            guard(QStringLiteral("몇번까지"), [this] { choose_to(to_->currentText()); }));
    connect(blank_, &QLineEdit::editingFinished, this,
            guard(QStringLiteral("빈 양식 인쇄 매수"), [this] { set_blank_forms(blank_->text()); }));
    connect(print_btn, &QPushButton::clicked, this, [this] { print(1); });
    connect(preview_btn, &QPushButton::clicked, this, [this] { print(2); });
    connect(cancel_btn, &QPushButton::clicked, this, [this] { cancel(); });
}

void PrintDialog::open_settings()
{
    Shell& s = shell();
    PubVar& g = s.g;
    declare_dialog_names();
    kind_ = g.finame.to_text().trimmed();

    g.빈양식인쇄매수 = 0;
    blank_->setText(QStringLiteral("0"));

    // The production and chart dialogs offer every margin to the shared copy (the X-bar-R
    // chart its left margin excepted); the common one its ink-jet margin only.
    const bool generated = variant_ == Variant::GeneratedChart || variant_ == Variant::GeneratedList;
    panel_->set_sharing({variant_ != Variant::Common,
                         variant_ == Variant::Production || generated ||
                             (variant_ == Variant::Chart && kind_ != QLatin1String("XRSCHART1"))});
    // The generated-data dialogs take the settings of the shared copy, where there is one;
    // a copy that cannot be read leaves this PC's settings as they were.
    if (generated) {
        guarded(QStringLiteral("인쇄 설정 새로 고침"), [] { refresh_print_settings(); });
        guarded(QStringLiteral("인쇄 설정 행"), [this] { ensure_shared_print_row(kind_); });
    }
    panel_->open(kind_);

    copies_->clear();
    copies_->addItems(gae_su().mid(0, 10));
    copies_->setCurrentIndex(0);

    // Both range lists offer the document numbers of area 1 and start on the current one.
    if (Cursor* doc = s.areas.area(area::DOCUMENT)) {
        from_->open(doc);
        to_->open(doc);
    }
}

void PrintDialog::choose_from(const QString& docuno)
{
    from_->setCurrentText(docuno);
    to_->setCurrentText(docuno);
}

void PrintDialog::choose_to(const QString& docuno) { to_->setCurrentText(docuno); }

void PrintDialog::set_copies(const QString& copies) { copies_->setCurrentText(copies); }

void PrintDialog::set_blank_forms(const QString& count)
{
    blank_->setText(count);
    globals().빈양식인쇄매수 = text_value(count);
}

void PrintDialog::click_dot() { panel_->click_dot(); }
void PrintDialog::click_ink() { panel_->click_ink(); }
void PrintDialog::leave_dot_margin(const QString& value) { panel_->leave_dot_margin(value); }
void PrintDialog::leave_ink_margin(const QString& value) { panel_->leave_ink_margin(value); }
void PrintDialog::leave_left_margin(const QString& value) { panel_->leave_left_margin(value); }
void PrintDialog::leave_footer(const QString& value) { panel_->leave_footer(value); }
void PrintDialog::leave_environment(const QString& text) { panel_->leave_environment(text); }
void PrintDialog::choose_printer(const QString& name) { panel_->choose_printer(name); }
QString PrintDialog::layout_file() const { return panel_->layout_file(); }

void PrintDialog::print(int mode)
{
    bool close_after = true;
    guarded(mode == 2 ? QStringLiteral("미리보기") : QStringLiteral("인 쇄"), [&] {
        Shell& s = shell();
        PubVar& g = s.g;
        if (variant_ != Variant::Production) {
            s.areas.select(area::DOCUMENT);
            gul();
        }
        ge_name_value() = QStringLiteral("GE_") + g.finame.to_text().trimmed();
        const QString a = from_->currentText().trimmed();
        const QString b = to_->currentText().trimmed();
        PrintRequest req;
        req.ss_docu = std::min(a, b);
        req.ll_docu = std::max(a, b);
        const int blank = int(g.빈양식인쇄매수.to_number());
        req.p_copy = blank > 0 ? blank : int(text_value(copies_->currentText()));
        if (mode != 2 && is_pdf_printer(g.lq1551)) {
            req.pdf_path = ask_pdf_path(this, default_pdf_path(g.finame.to_text(), req.ss_docu));
            if (req.pdf_path.isEmpty()) {
                close_after = false;
                return;
            }
        }
        if (variant_ == Variant::Production) {
            run_print_program(QStringLiteral("prt_seng"), mode, req);
            return;
        }
        if (variant_ == Variant::GeneratedList) {
            req.p_copy = 1;
            run_print_program(QStringLiteral("prt_gxrsd"), mode, req);
            return;
        }
        if (variant_ == Variant::GeneratedChart) {
            // One report of the run whatever the range and copies say; the dialog stays
            // for further prints and previews.
            req.p_copy = 1;
            run_print_program(QStringLiteral("prt_gxgr"), mode, req);
            close_after = false;
            return;
        }
        if (variant_ == Variant::Chart) {
            req.p_copy = 1;
            const bool xbar = g.finame.to_text().trimmed() == QLatin1String("XRSCHART1");
            run_print_program(xbar ? QStringLiteral("prt_xgra1") : QStringLiteral("prt_xgra"), mode, req);
            return;
        }
        const QString kind = g.finame.to_text().trimmed();
        if (kind.startsWith(QLatin1String("GONGJUNG"))) {
            run_print_program(QStringLiteral("prt_gong"), mode, req);
        } else if (kind.startsWith(QLatin1String("NEW")) || kind.startsWith(QLatin1String("GRADE"))) {
            ScreenHooks* screen = hooks_of(g.form_name.data());
            if (!screen) throw Error(QStringLiteral("인쇄할 서류 화면이 없습니다"));
            screen->그래프인쇄();
            run_prt_docu(mode, req);
        } else if (kind.startsWith(QLatin1String("HJBHAP")) && g.특별양식 == 1) {
            g.finame = QStringLiteral("HJBHAP1");
            try {
                run_print_program(QStringLiteral("prt_hjb"), mode, req);
            } catch (...) {
                // The special program puts the kind back when it ends; a failed one must too.
                g.finame = QStringLiteral("HJBHAP");
                g.특별양식 = 0;
                throw;
            }
        } else {
            run_prt_docu(mode, req);
        }
    });
    if (close_after) accept();
}

void PrintDialog::cancel()
{
    if (has_shell()) shell().areas.select(area::DOCUMENT);
    reject();
}

void PrintDialog::done(int r)
{
    if (variant_ == Variant::Common && has_shell()) {
        Shell& s = shell();
        s.areas.select(area::DOCUMENT);
        if (Cursor* doc = s.areas.area(area::DOCUMENT))
            guarded(QStringLiteral("인쇄 닫기"), [&] { doc->set_buffering(Buffering::Table); });
    }
    QDialog::done(r);
}

void PrintDialog::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    const PubVar& g = globals();
    QString name = designer_layout_.isEmpty() ? kind_ : designer_layout_;
    if (variant_ == Variant::Common && kind_ == QLatin1String("HJBHAP") && g.특별양식 == 1)
        name = QStringLiteral("hjbhap1");
    panel_->show_layout(name);
}

QString PrintDialog::from() const { return from_->currentText(); }
QString PrintDialog::to() const { return to_->currentText(); }
QString PrintDialog::dot_margin_text() const { return panel_->dot_margin_text(); }
QString PrintDialog::ink_margin_text() const { return panel_->ink_margin_text(); }
QString PrintDialog::left_margin_text() const { return panel_->left_margin_text(); }
QString PrintDialog::footer_text() const { return panel_->footer_text(); }
QString PrintDialog::environment_text() const { return panel_->environment_text(); }
bool PrintDialog::dot_checked() const { return panel_->dot_checked(); }
bool PrintDialog::ink_checked() const { return panel_->ink_checked(); }

QStringList PrintDialog::range_entries() const { return from_->entries(); }

QStringList PrintDialog::printer_entries() const { return panel_->printer_entries(); }

namespace {

void open_print_dialog(PrintDialog::Variant variant, QWidget* parent)
{
    std::unique_ptr<PrintDialog> dlg;
    if (!guarded(QStringLiteral("인쇄대화상자"),
                 [&] { dlg = std::make_unique<PrintDialog>(variant, parent); }))
        return;
    dlg->exec();
}

}  // namespace

void 인쇄대화상자(QWidget* parent) { open_print_dialog(PrintDialog::Variant::Common, parent); }

void 인쇄대화상자1(QWidget* parent) { open_print_dialog(PrintDialog::Variant::Production, parent); }

}  // namespace kv
