/*
 * Edits the print settings of one document kind, writing each change straight to the kind's print
 * row, the globals and the layout. open must run first: it remembers the row's record number,
 * loads the layout and fills the boxes. Later reads and writes of the kind's fields go through
 * row(), which brings the shared SEO cursor back to that record. Layout changes end in
 * save_layout, which writes either the layout file or the row, as the Keeping passed to open
 * decides. Widget signals call the same public methods a caller may use directly.
 */
#include "shell/print/print_settings_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "report/output.h"
#include "shell/error_handler.h"
#include "shell/print/gul.h"
#include "shell/print/layout_records_view.h"
#include "shell/print/print_output.h"
#include "shell/print/prt_docu.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

// The sign gets its own place beside the digits: with 5 digits and a sign the limit is 6
// characters, so "-12000" fits. The pattern also accepts an empty box, so clearing it still emits
// editingFinished.
QLineEdit* number_box(QWidget* parent, const char* name, int digits, const QString& hint, bool sign)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    const QString re = (sign ? QStringLiteral("-?") : QString()) + QStringLiteral("\\d{0,%1}").arg(digits);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(re), e));
    e->setMaxLength(digits + (sign ? 1 : 0));
    e->setAlignment(Qt::AlignRight);
    e->setToolTip(hint);
    e->setFixedWidth(70);
    return e;
}

QString number_text(double v) { return num_plain(v); }

}  // namespace

PrintSettingsPanel::PrintSettingsPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("print_settings"));
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);

    auto* margins = new QGridLayout;
    dot_ = new QCheckBox(QStringLiteral("도 트"), this);
    dot_->setObjectName(QStringLiteral("도트"));
    ink_ = new QCheckBox(QStringLiteral("잉크젯"), this);
    ink_->setObjectName(QStringLiteral("잉크젯"));
    text1_ =
        number_box(this, "Text1", 5, QStringLiteral("2000씩 증가 하면 1Cm씩 윗여백이 줄어듭니다!!!"), true);
    text2_ =
        number_box(this, "Text2", 5, QStringLiteral("2000씩 증가 하면 1Cm 씩 윗여백이 줄어듭니다!!!"), true);
    text4_ = number_box(this, "Text4", 5, QStringLiteral("20씩 증가 하면 1 미리씩 하단여백이 줄어듭니다!!!"),
                        true);
    text3_ = number_box(this, "Text3", 5, QStringLiteral("2000씩 증가 하면 1Cm 씩 좌측여백이 줄어듭니다!!!"),
                        true);
    margins->addWidget(dot_, 0, 0);
    margins->addWidget(new QLabel(QStringLiteral("윗여백\n조  정"), this), 0, 1);
    margins->addWidget(text1_, 0, 2);
    margins->addWidget(ink_, 1, 0);
    margins->addWidget(new QLabel(QStringLiteral("윗여백\n조  정"), this), 1, 1);
    margins->addWidget(text2_, 1, 2);
    margins->addWidget(new QLabel(QStringLiteral("하단여백\n조    정"), this), 0, 3);
    margins->addWidget(text4_, 0, 4);
    margins->addWidget(new QLabel(QStringLiteral("좌측여백"), this), 1, 3);
    margins->addWidget(text3_, 1, 4);
    margins->setColumnStretch(5, 1);
    top->addLayout(margins);

    auto* printer_row = new QHBoxLayout;
    printer_ = new QComboBox(this);
    printer_->setObjectName(QStringLiteral("Combo1"));
    printer_->setMinimumWidth(220);
    auto* setup = new QPushButton(QStringLiteral("프린터설정"), this);
    setup->setObjectName(QStringLiteral("Command5"));
    setup->setAutoDefault(false);
    auto* printer_caption = new QLabel(QStringLiteral("프린터선택"), this);
    printer_caption->setObjectName(QStringLiteral("printer_caption"));
    printer_row->addWidget(printer_caption);
    printer_row->addWidget(printer_, 1);
    printer_row->addWidget(setup);
    top->addLayout(printer_row);

    env_ = new QPlainTextEdit(this);
    env_->setObjectName(QStringLiteral("Edit1"));
    env_->setFixedHeight(70);
    // QPlainTextEdit has no editingFinished signal, so eventFilter watches for the loss of focus
    // instead.
    env_->installEventFilter(this);
    top->addWidget(env_);

    // A box left as it was shown writes nothing: tabbing through the margins keeps them.
    auto guard = [this](const QString& step, auto fn) {
        // The slot outlives the constructor, so it holds copies of step and fn; only the panel
        // itself is captured by pointer.
        return [this, step, fn] { guarded(step, [&] { fn(); }); };
    };
    // clicked fires for the user's action but not for setChecked, so open and the click methods
    // can set both boxes without calling themselves again.
    connect(dot_, &QCheckBox::clicked, this, guard(QStringLiteral("도 트"), [this] { click_dot(); }));
    connect(ink_, &QCheckBox::clicked, this, guard(QStringLiteral("잉크젯"), [this] { click_ink(); }));
    connect(text1_, &QLineEdit::editingFinished, this, guard(QStringLiteral("도트 윗여백"), [this] {
                // setText clears the modified flag, so values filled in by open do not count as
                // edits. The setText inside each leave method likewise keeps a second
                // editingFinished, such as Return followed by loss of focus, from applying the
                // same value twice.
                if (text1_->isModified()) leave_dot_margin(text1_->text());
            }));
    connect(text2_, &QLineEdit::editingFinished, this, guard(QStringLiteral("잉크젯 윗여백"), [this] {
                if (text2_->isModified()) leave_ink_margin(text2_->text());
            }));
    connect(text3_, &QLineEdit::editingFinished, this, guard(QStringLiteral("좌측여백"), [this] {
                if (text3_->isModified()) leave_left_margin(text3_->text());
            }));
    connect(text4_, &QLineEdit::editingFinished, this, guard(QStringLiteral("하단여백"), [this] {
                if (text4_->isModified()) leave_footer(text4_->text());
            }));
    // activated reports only the user's choice, so refilling the list in open does not run
    // choose_printer.
    connect(printer_, &QComboBox::activated, this,
            guard(QStringLiteral("프린터선택"), [this] { choose_printer(printer_->currentText()); }));
    connect(setup, &QPushButton::clicked, this, [this] { printer_setup(window()); });
}

void PrintSettingsPanel::open(const QString& kind) { open(kind, Keeping{}); }

void PrintSettingsPanel::open(const QString& kind, const Keeping& keeping)
{
    PubVar& g = globals();
    kind_ = kind;
    keeping_ = keeping;
    Cursor& seo = print_row(kind_);
    // Must be set before the first field() call, since row() moves the cursor to this record.
    row_recno_ = seo.recno();
    const int type = int(field("PRT_TYPE"));
    update_top_margin();

    // Remembers which type the panel shows, so the click methods can tell a real change from a
    // repeated click. Only the shown type's box gets its stored margin below; the other starts at
    // 0.
    shown_type_ = type == 0 ? 0 : 1;
    dot_->setChecked(shown_type_ == 1);
    ink_->setChecked(shown_type_ == 0);
    text1_->setText(number_text(shown_type_ == 1 ? field("T1_MARGIN") : 0));
    text2_->setText(number_text(shown_type_ == 0 ? field("T2_MARGIN") : 0));

    // A layout named by the caller takes precedence over the search by kind. If neither yields
    // one, the layout steps are skipped and only the row and globals are used.
    layout_file_ =
        keeping_.layout_file.isEmpty() ? Layout::find(print_folder(), kind_) : keeping_.layout_file;
    if (!layout_file_.isEmpty()) {
        layout_ = Layout::load(layout_file_);
        // Settings kept in the row stand for the shipped layout's; the layout is only read.
        if (keeping_.in_row) {
            const QString env = row().get(QStringLiteral("PRTENV")).to_text();
            if (!env.trimmed().isEmpty()) layout_.set_env_text(env);
            const QString footer = row().get(QStringLiteral("PRTNAME")).to_text();
            if (!footer.trimmed().isEmpty() && layout_.footer_height())
                layout_.set_footer_height(int(text_value(footer)));
        }
        // Runs after the row's own footer may have replaced the layout's, so the row, the layout
        // and the box end up with the same height. A layout without a footer height leaves PRTNAME
        // as it was.
        if (const std::optional<int> h = layout_.footer_height()) {
            set_field("PRTNAME", right5(*h));
            text4_->setText(QString::number(*h));
        }
    }

    // In the kind's row PRTMODEL holds the left margin as text.
    const double left = text_value(row().get(QStringLiteral("PRTMODEL")).to_text());
    text3_->setText(number_text(left));
    g.hor_margin = left;

    if (!layout_file_.isEmpty()) {
        // The device is set before the environment text is read, so the box already shows the
        // current printer.
        layout_.set_device(g.lq1551);
        save_layout();
        env_->setPlainText(layout_.env_text());
    }
    QStringList printers = installed_printers();
    printers << pdf_printer_name();
    // A remembered printer that is no longer installed is put first in the list, so opening the
    // dialog does not silently change the choice. With no printer remembered, the search by name
    // finds nothing and the list shows no selection.
    if (!g.lq1551.trimmed().isEmpty() && !printers.contains(g.lq1551)) printers.prepend(g.lq1551);
    printer_->clear();
    printer_->addItems(printers);
    printer_->setCurrentIndex(int(printers.indexOf(g.lq1551)));
}

// The SEO cursor is shared and may have moved since the last call; choose_printer, for one, leaves
// it on the first record. Fetch the row anew for each access rather than holding the reference
// across other calls.
Cursor& PrintSettingsPanel::row()
{
    Cursor& seo = seo_area();
    if (seo.recno() != row_recno_) seo.go_to(row_recno_);
    return seo;
}

double PrintSettingsPanel::field(const char* name)
{
    return row().get(QString::fromLatin1(name)).to_number();
}

void PrintSettingsPanel::set_field(const char* name, const Value& v)
{
    row().set(QString::fromLatin1(name), v);
}

// Copies the margin of the stored type into the global, so call it after writing PRT_TYPE or
// either margin. With type 1, T1_MARGIN 8000 and T2_MARGIN 3000 the result is 8000.
void PrintSettingsPanel::update_top_margin()
{
    globals().top_margin = field("PRT_TYPE") == 1 ? field("T1_MARGIN") : field("T2_MARGIN");
}

void PrintSettingsPanel::save_layout()
{
    if (keeping_.in_row) {
        // An empty PRTENV stays empty, so merely opening the dialog does not turn the layout's
        // environment into a setting of the row. The footer height is not written here; callers
        // store it in PRTNAME themselves.
        if (!row().get(QStringLiteral("PRTENV")).to_text().isEmpty()) set_field("PRTENV", layout_.env_text());
        return;
    }
    if (!layout_file_.isEmpty()) layout_.save(layout_file_);
}

void PrintSettingsPanel::after_margin_edit()
{
    // The row already holds the edit; this only decides whether seo_save runs at once, which it
    // does unless sha_d begins with "C:" in either case.
    if (!globals().sha_d.startsWith(QLatin1String("C:"), Qt::CaseInsensitive)) seo_save();
}

// The page-footer band follows the difference of the two top margins, once per real
// change of the printer type; it never becomes negative.
void PrintSettingsPanel::shift_footer(int sign)
{
    if (layout_file_.isEmpty()) return;
    const std::optional<int> h = layout_.footer_height();
    if (!h) return;
    // With T1_MARGIN 8000, T2_MARGIN 6000 and a footer of 500, changing to dot gives 2500 and
    // changing back gives 500. With the two margins exchanged, changing to dot would give -1500
    // and is held at 0.
    const int d = int(field("T1_MARGIN") - field("T2_MARGIN"));
    const int height = std::max(0, *h + sign * d);
    layout_.set_footer_height(height);
    save_layout();
    set_field("PRTNAME", right5(height));
    text4_->setText(QString::number(height));
}

void PrintSettingsPanel::click_dot()
{
    // Taken before shown_type_ is updated below; otherwise the footer would never shift.
    const bool change = shown_type_ != 1;
    set_field("PRT_TYPE", 1);
    // The default must be in the row before shift_footer takes the difference: margins 0 and 0
    // with a footer of 300 become 8000 and 0, and the footer 8300.
    if (field("T1_MARGIN") == 0) set_field("T1_MARGIN", 8000);
    text1_->setText(number_text(field("T1_MARGIN")));
    update_top_margin();
    if (change) shift_footer(+1);
    shown_type_ = 1;
    // A click on a box already checked unchecks it, so both states are set again to make the two
    // act as one choice.
    dot_->setChecked(true);
    ink_->setChecked(false);
}

void PrintSettingsPanel::click_ink()
{
    const bool change = shown_type_ != 0;
    set_field("PRT_TYPE", 0);
    text2_->setText(number_text(field("T2_MARGIN")));
    if (change) {
        // The dot margin matters here too, because the shift takes back T1_MARGIN minus T2_MARGIN:
        // 8000 and 3000 bring a footer of 5200 down to 200.
        if (field("T1_MARGIN") == 0) set_field("T1_MARGIN", 8000);
        text1_->setText(number_text(field("T1_MARGIN")));
    }
    update_top_margin();
    if (change) shift_footer(-1);
    shown_type_ = 0;
    ink_->setChecked(true);
    dot_->setChecked(false);
}

void PrintSettingsPanel::leave_dot_margin(const QString& value)
{
    text1_->setText(value);
    set_field("T1_MARGIN", text_value(value));
    // The stored type is left alone, so while ink-jet is selected the new value waits in the row
    // and the global keeps the ink-jet margin.
    update_top_margin();
    if (sharing_.dot_and_footer) after_margin_edit();
}

void PrintSettingsPanel::leave_ink_margin(const QString& value)
{
    text2_->setText(value);
    set_field("T2_MARGIN", text_value(value));
    // With settings kept in the row, the stored type goes on deciding which margin applies.
    // Otherwise leaving this box also stores ink-jet as the type, and its margin takes effect at
    // once.
    if (keeping_.in_row) {
        update_top_margin();
    } else {
        set_field("PRT_TYPE", 0);
        globals().top_margin = field("T2_MARGIN");
    }
    after_margin_edit();
}

void PrintSettingsPanel::leave_left_margin(const QString& value)
{
    const double v = text_value(value);
    globals().hor_margin = v;
    set_field("PRTMODEL", right5(v));
    // The box shows the margin as read back from the row, after right5 has shaped it, while the
    // global takes the typed value directly.
    text3_->setText(number_text(text_value(row().get(QStringLiteral("PRTMODEL")).to_text())));
    if (sharing_.left) after_margin_edit();
}

void PrintSettingsPanel::leave_footer(const QString& value)
{
    const int v = int(text_value(value));
    text4_->setText(value);
    // A layout without a footer height is not given one, but the row receives the number either
    // way.
    if (!layout_file_.isEmpty() && layout_.footer_height()) {
        layout_.set_footer_height(v);
        save_layout();
    }
    set_field("PRTNAME", right5(v));
    if (sharing_.dot_and_footer) after_margin_edit();
}

void PrintSettingsPanel::leave_environment(const QString& text)
{
    if (layout_file_.isEmpty()) return;
    // Text coming from the box itself is not set again, since setPlainText would reset the cursor
    // and the undo history.
    if (env_->toPlainText() != text) env_->setPlainText(text);
    layout_.set_env_text(text);
    // Written here because save_layout skips a row whose PRTENV is empty. Clearing the text
    // therefore leaves the field empty, and the next open uses the layout's own environment.
    if (keeping_.in_row) set_field("PRTENV", text);
    save_layout();
}

void PrintSettingsPanel::choose_printer(const QString& name)
{
    PubVar& g = globals();
    g.lq1551 = name;
    printer_->setCurrentText(name);
    if (!layout_file_.isEmpty()) {
        layout_.set_device(name);
        save_layout();
        env_->setPlainText(layout_.env_text());
    }
    // The first SEO record keeps the printer name in PRTMODEL, the field that holds the left
    // margin in a kind's row. The cursor stays on that record until row() moves it back; an empty
    // table is skipped.
    Cursor& seo = seo_area();
    seo.go_top();
    if (!seo.eof()) seo.set(QStringLiteral("PRTMODEL"), name);
}

void PrintSettingsPanel::show_layout(const QString& name)
{
    // layout_path is called inside the guarded step, so a failure to find the layout is handled
    // like a failure to show it.
    guarded(QStringLiteral("인쇄 양식 보기"), [&] { show_layout_records(layout_path(name), window()); });
}

bool PrintSettingsPanel::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == env_ && e->type() == QEvent::FocusOut)
        guarded(QStringLiteral("프린터 환경"), [&] { leave_environment(env_->toPlainText()); });
    // The event is passed on even after the text is stored, so the editor still handles its own
    // loss of focus.
    return QWidget::eventFilter(watched, e);
}

QString PrintSettingsPanel::dot_margin_text() const { return text1_->text(); }
QString PrintSettingsPanel::ink_margin_text() const { return text2_->text(); }
QString PrintSettingsPanel::left_margin_text() const { return text3_->text(); }
QString PrintSettingsPanel::footer_text() const { return text4_->text(); }
QString PrintSettingsPanel::environment_text() const { return env_->toPlainText(); }
bool PrintSettingsPanel::dot_checked() const { return dot_->isChecked(); }
bool PrintSettingsPanel::ink_checked() const { return ink_->isChecked(); }

QStringList PrintSettingsPanel::printer_entries() const
{
    QStringList r;
    for (int i = 0; i < printer_->count(); ++i) r << printer_->itemText(i);
    return r;
}

}  // namespace kv
