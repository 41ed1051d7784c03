#include "screens/mix/print_sibang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "report/render.h"
#include "screens/mix/mix_widgets.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/print/gul.h"
#include "shell/print/prt_docu.h"
#include "shell/shell.h"

namespace kv {

namespace {

std::function<void(SibangPrintDialog&)>& dialog_hook()
{
    static std::function<void(SibangPrintDialog&)> h;
    return h;
}

QString number_text(double v) { return num_plain(v); }

QString kind_now() { return globals().finame.to_text().trimmed(); }

// The values the layouts read: the screen's print arrays first, then every name the shell
// resolves (globals, ALIAS.FIELD of the work areas).
ValueResolver print_values()
{
    ValueResolver shell_values = shell().names.resolver();
    return [shell_values](const QString& name, const QList<int>& idx) -> std::optional<Value> {
        if (std::optional<Value> v = sibang_values().get(name, idx)) return v;
        std::optional<Value> v = shell_values(name, idx);
        // An approval box the kind does not have holds no title: it prints empty.
        if (v && v->type() == ValueType::Logical && name.startsWith(QStringLiteral("결재")))
            return Value(QString());
        return v;
    };
}

void run_report(const Layout& layout, RowSource* rows, RowCondition condition, int view,
                const PrintRequest& req)
{
    ReportSource src;
    src.rows = rows;
    src.condition = std::move(condition);
    src.values = print_values();
    const ReportDocument doc = compose(layout, src);
    // One copy whatever p_copy holds: a blank-form count only switches blank forms on.
    PrintRequest one = req;
    one.p_copy = 1;
    PrintOutput out(view, one);
    out.put(doc);
    out.finish();
    clear_picture_cache();
}

// The rows of a cursor that pass `keep`, padded with empty rows to whole pages, so that the
// ruled table of the form runs down to its footer on every page.
MemoryRows padded_rows(Cursor& c, const QString& alias, const std::function<bool(const Cursor&)>& keep,
                       const Layout& layout)
{
    MemoryRows rows(alias, c.structure().names());
    for (c.go_top(); !c.eof(); c.skip(1))
        if (!keep || keep(c)) rows.append(c.scatter());
    int header = 0, detail = 0, footer = 0;
    for (const LayoutRecord& r : layout.records()) {
        if (r.objtype != objtype::Band) continue;
        if (r.objcode == bandcode::PageHeader) header = r.height;
        if (r.objcode == bandcode::Detail) detail = r.height;
        if (r.objcode == bandcode::PageFooter) footer = r.height;
    }
    const int per_page =
        detail > 0 ? std::max(1, int((layout.paper_units().height() - header - footer) / detail)) : 0;
    if (per_page > 0) {
        const QList<Value> blank(c.structure().count(), Value());
        while (rows.size() == 0 || rows.size() % per_page != 0) rows.append(blank);
    }
    return rows;
}

Cursor& area_of(int n, const char* name)
{
    Cursor* c = shell().areas.area(n);
    if (!c)
        throw Error(QStringLiteral("작업 영역 %1에 %2이(가) 열려 있지 않습니다")
                        .arg(n)
                        .arg(QString::fromLatin1(name)));
    return *c;
}

}  // namespace

ValueMap& sibang_values()
{
    static ValueMap v;
    return v;
}

void set_sibang_dialog_hook(std::function<void(SibangPrintDialog&)> hook) { dialog_hook() = std::move(hook); }

QString& SibangPrintDialog::pdf_target()
{
    static QString p;
    return p;
}

SibangPrintDialog::SibangPrintDialog(Variant v, QWidget* parent) : QDialog(parent), variant_(v)
{
    setObjectName(v == Variant::Sibang ? QStringLiteral("인쇄_시방") : QStringLiteral("인쇄_시방1"));
    setWindowTitle(QStringLiteral("인  쇄"));
    PubVar& g = globals();
    kind_ = kind_now();

    auto* top = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    top->addLayout(form);
    form->addWidget(new QLabel(QStringLiteral("빈 양식 인쇄 매수"), this), 0, 0);
    blank_ = new MaskEdit(QStringLiteral("99"), this);
    blank_->setObjectName(QStringLiteral("빈양식매수"));
    blank_->setToolTip(QStringLiteral("빈 양식 인쇄 매수가 1장 이상일 때만 빈양식이 인쇄 됩니다!!"));
    blank_->setFixedWidth(48);
    blank_->setText(QStringLiteral("0"));
    blank_->set_on_leave([this] { set_blank_forms(blank_->text()); });
    form->addWidget(blank_, 0, 1);

    // The print-settings panel: top margins by printer type, footer band, left margin, printer.
    form->addWidget(new QLabel(QStringLiteral("윗여백\n조  정"), this), 1, 0, 2, 1);
    dot_ = new QCheckBox(QStringLiteral("도 트"), this);
    ink_ = new QCheckBox(QStringLiteral("잉크젯"), this);
    dot_margin_ = new MaskEdit(QStringLiteral("99999"), this);
    ink_margin_ = new MaskEdit(QStringLiteral("99999"), this);
    form->addWidget(dot_, 1, 1);
    form->addWidget(dot_margin_, 1, 2);
    form->addWidget(ink_, 2, 1);
    form->addWidget(ink_margin_, 2, 2);
    form->addWidget(new QLabel(QStringLiteral("하단여백\n조    정"), this), 3, 0);
    footer_ = new MaskEdit(QStringLiteral("99999"), this);
    form->addWidget(footer_, 3, 2);
    form->addWidget(new QLabel(QStringLiteral("좌측여백"), this), 4, 0);
    left_ = new MaskEdit(QStringLiteral("99999"), this);
    form->addWidget(left_, 4, 2);
    form->addWidget(new QLabel(QStringLiteral("프린터선택"), this), 5, 0);
    printer_ = new QComboBox(this);
    form->addWidget(printer_, 5, 1, 1, 2);

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    auto* prt = new QPushButton(QStringLiteral("인 쇄"), this);
    auto* pre = new QPushButton(QStringLiteral("미리보기"), this);
    auto* can = new QPushButton(QStringLiteral("취  소"), this);
    for (QPushButton* b : {prt, pre, can}) buttons->addWidget(b);
    connect(prt, &QPushButton::clicked, this, [this] { print(1); });
    connect(pre, &QPushButton::clicked, this, [this] { print(2); });
    connect(can, &QPushButton::clicked, this, [this] { cancel(); });
    connect(dot_, &QCheckBox::clicked, this,
            [this] { guarded(QStringLiteral("도 트"), [this] { click_dot(); }); });
    connect(ink_, &QCheckBox::clicked, this,
            [this] { guarded(QStringLiteral("잉크젯"), [this] { click_ink(); }); });
    dot_margin_->set_on_leave([this] { leave_dot_margin(dot_margin_->text()); });
    ink_margin_->set_on_leave([this] { leave_ink_margin(ink_margin_->text()); });
    footer_->set_on_leave([this] { leave_footer(footer_->text()); });
    left_->set_on_leave([this] { leave_left_margin(left_->text()); });
    connect(printer_, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("프린터선택"), [&] { choose_printer(printer_->itemText(i)); });
    });

    // Opening: the kind's print row (made when missing), its margins and printer type, the
    // layout's printer line.
    g.빈양식인쇄매수 = 0;
    Cursor& seo = print_row(kind_);
    row_recno_ = seo.recno();
    const int type = int(field("PRT_TYPE"));
    g.top_margin = type == 1 ? field("T1_MARGIN") : field("T2_MARGIN");
    dot_->setChecked(type == 1);
    ink_->setChecked(type != 1);
    dot_margin_->setText(number_text(field("T1_MARGIN")));
    ink_margin_->setText(number_text(field("T2_MARGIN")));
    const double left = text_value(row().get(QStringLiteral("PRTMODEL")).to_text());
    g.hor_margin = left;
    left_->setText(number_text(left));
    layout_file_ = Layout::find(print_folder(), kind_);
    if (!layout_file_.isEmpty()) {
        layout_ = Layout::load(layout_file_);
        layout_.set_device(g.lq1551);
        layout_.save(layout_file_);
        if (std::optional<int> fh = layout_.footer_height()) footer_->setText(QString::number(*fh));
    }
    QStringList printers = QPrinterInfo::availablePrinterNames();
    printers << pdf_printer_name();
    if (!g.lq1551.trimmed().isEmpty() && !printers.contains(g.lq1551)) printers.prepend(g.lq1551);
    printer_->addItems(printers);
    printer_->setCurrentIndex(int(printers.indexOf(g.lq1551)));
}

Cursor& SibangPrintDialog::row()
{
    Cursor& seo = seo_area();
    if (row_recno_ > 0) seo.go_to(row_recno_);
    return seo;
}

double SibangPrintDialog::field(const char* name) { return row().get(QString::fromLatin1(name)).to_number(); }

void SibangPrintDialog::set_blank_forms(const QString& count)
{
    globals().빈양식인쇄매수 = text_value(count);
}

void SibangPrintDialog::click_dot()
{
    dot_->setChecked(true);
    ink_->setChecked(false);
    row().set(QStringLiteral("PRT_TYPE"), Value(1));
    globals().top_margin = field("T1_MARGIN");
}

void SibangPrintDialog::click_ink()
{
    ink_->setChecked(true);
    dot_->setChecked(false);
    row().set(QStringLiteral("PRT_TYPE"), Value(0));
    globals().top_margin = field("T2_MARGIN");
}

void SibangPrintDialog::leave_dot_margin(const QString& v)
{
    row().set(QStringLiteral("T1_MARGIN"), Value(text_value(v)));
    if (dot_->isChecked()) globals().top_margin = text_value(v);
}

void SibangPrintDialog::leave_ink_margin(const QString& v)
{
    row().set(QStringLiteral("T2_MARGIN"), Value(text_value(v)));
    if (ink_->isChecked()) globals().top_margin = text_value(v);
}

void SibangPrintDialog::leave_left_margin(const QString& v)
{
    globals().hor_margin = text_value(v);
    row().set(QStringLiteral("PRTMODEL"), right5(text_value(v)));
}

void SibangPrintDialog::leave_footer(const QString& v)
{
    const int h = int(text_value(v));
    if (!layout_file_.isEmpty() && layout_.footer_height()) {
        layout_.set_footer_height(h);
        layout_.save(layout_file_);
    }
    row().set(QStringLiteral("PRTNAME"), right5(h));
}

void SibangPrintDialog::choose_printer(const QString& name)
{
    PubVar& g = globals();
    g.lq1551 = name;
    if (!layout_file_.isEmpty()) {
        layout_.set_device(name);
        layout_.save(layout_file_);
    }
    Cursor& seo = seo_area();
    seo.go_top();
    if (!seo.eof()) seo.set(QStringLiteral("PRTMODEL"), name);
    row();
}

void SibangPrintDialog::print(int mode)
{
    bool close_after = true;
    guarded(mode == 2 ? QStringLiteral("미리보기") : QStringLiteral("인 쇄"), [&] {
        PubVar& g = globals();
        gul();
        const QString kind = kind_now();
        sibang_values().set(QStringLiteral("GE_NAME"), Value(QStringLiteral("GE_") + kind));
        shell().names.set(QStringLiteral("GE_NAME"), Value(QStringLiteral("GE_") + kind));
        const int blank = int(g.빈양식인쇄매수.to_number());
        shell().names.set(QStringLiteral("p_copy"), Value(blank > 0 ? blank : 1));
        PrintRequest req;
        if (mode != 2 && is_pdf_printer(g.lq1551)) {
            req.pdf_path = pdf_target();
            if (req.pdf_path.isEmpty())
                req.pdf_path = QFileDialog::getSaveFileName(this, QStringLiteral("PDF 파일"),
                                                            default_pdf_path(kind, QString()),
                                                            QStringLiteral("PDF (*.pdf)"));
            if (req.pdf_path.isEmpty()) {
                close_after = false;
                return;
            }
        }
        if (variant_ == Variant::Sibang) {
            if (kind == QLatin1String("MDESIGN"))
                prt_mdes(mode, req);
            else if (kind == QLatin1String("XRSCHART"))
                run_print_program(QStringLiteral("prt_xrsd"), mode, req);
            else
                prt_mdes1(mode, req);
        } else {
            if (kind == QLatin1String("MDESIGN"))
                prt_mdes(mode, req);
            else if (kind == QLatin1String("XRSCHART1"))
                run_print_program(QStringLiteral("prt_xrsd1"), mode, req);
        }
    });
    if (close_after) accept();
}

void SibangPrintDialog::cancel()
{
    shell().areas.select(1);
    reject();
}

namespace {

void open_dialog(SibangPrintDialog::Variant v, QWidget* parent)
{
    guarded(QStringLiteral("DO FORM 인쇄_시방"), [&] {
        SibangPrintDialog d(v, parent);
        if (dialog_hook())
            dialog_hook()(d);
        else
            d.exec();
    });
}

}  // namespace

void 인쇄_시방(QWidget* parent) { open_dialog(SibangPrintDialog::Variant::Sibang, parent); }
void 인쇄_시방1(QWidget* parent) { open_dialog(SibangPrintDialog::Variant::Sibang1, parent); }

void prt_mdes(int view, const PrintRequest& req)
{
    const Layout layout = prepare_print_layout(QStringLiteral("MDESIGN"));
    Shell& s = shell();
    s.areas.select(mix_area::MDESIGN);
    Cursor& c = area_of(mix_area::MDESIGN, "MDESIGN");
    define_mdesign_orders(c);
    c.set_order(QStringLiteral("규격순"));
    c.go_top();
    // The range boxes of the screen choose the codes printed; both 0 prints them all.
    const double first = sibang_values().get(QStringLiteral("START_CODE")).value_or(Value(0)).to_number();
    const double last = sibang_values().get(QStringLiteral("LAST_CODE")).value_or(Value(0)).to_number();
    const double lo = std::min(first, last), hi = std::max(first, last);
    std::function<bool(const Cursor&)> keep;
    if (hi > 0)
        keep = [lo, hi](const Cursor& r) {
            const double code = r.get(QStringLiteral("CODE")).to_number();
            return code >= lo && code <= hi;
        };
    MemoryRows rows = padded_rows(c, QStringLiteral("MDESIGN"), keep, layout);
    run_report(layout, &rows, {}, view, req);
    s.areas.select(mix_area::MDESIGN);
    c.go_top();
}

void prt_mdes1(int view, const PrintRequest& req)
{
    Shell& s = shell();
    const QString kind = kind_now();
    const Layout layout = prepare_print_layout(kind);
    const QString mmsx = s.g.mmsx.to_text().trimmed();
    if (kind == QLatin1String("MDESIG1")) {
        s.areas.select(mix_area::MDESIGN);
        Cursor& c = area_of(mix_area::MDESIGN, "MDESIGN");
        select_mix_number(c, mmsx);
        define_mdesign_orders(c);
        c.set_order(QStringLiteral("규격순"));
        c.go_top();
        MemoryRows rows = padded_rows(c, QStringLiteral("MDESIGN"), {}, layout);
        run_report(layout, &rows, {}, view, req);
        c.go_top();
        return;
    }
    gul();
    s.areas.select(mix_area::BCH);
    Cursor& c = area_of(mix_area::BCH, "BCH");
    select_mix_number(c, mmsx);
    c.go_top();
    CursorRows rows(c, QStringLiteral("BCH"));
    // Record 1 alone carries the sheet: it prints only when it belongs to the number.
    Cursor* bch = &c;
    run_report(
        layout, &rows, [bch](const RowSource&) { return bch->recno() == 1; }, view, req);
    c.go_top();
}

}  // namespace kv
