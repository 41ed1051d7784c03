#include "screens/mix/print_sibang.h"

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "report/render.h"
#include "screens/mix/mix_widgets.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/print/gul.h"
#include "shell/print/print_settings_panel.h"
#include "shell/print/prt_docu.h"
#include "shell/shell.h"

namespace kv {

namespace {

std::function<void(SibangPrintDialog&)>& dialog_hook()
{
    static std::function<void(SibangPrintDialog&)> h;
    return h;
}

QString kind_now() { return globals().finame.to_text().trimmed(); }

}  // namespace

// The values the layouts read: the screen's print arrays first, then every name the shell
// resolves (globals, ALIAS.FIELD of the work areas).
ValueResolver sibang_print_values()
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

namespace {

void run_report(const Layout& layout, RowSource* rows, RowCondition condition, int view,
                const PrintRequest& req)
{
    ReportSource src;
    src.rows = rows;
    src.condition = std::move(condition);
    src.values = sibang_print_values();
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
                       const Layout& layout,
                       const std::function<void(const Cursor&, QList<Value>&)>& adjust = {})
{
    MemoryRows rows(alias, c.structure().names());
    for (c.go_top(); !c.eof(); c.skip(1))
        if (!keep || keep(c)) {
            QList<Value> row = c.scatter();
            if (adjust) adjust(c, row);
            rows.append(row);
        }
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

QHash<int, QString>& mdesig1_uncomputed()
{
    static QHash<int, QString> rows;
    return rows;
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

    // The print-settings panel of every print dialog.
    panel_ = new PrintSettingsPanel(this);
    top->addWidget(panel_);

    auto* buttons = new QHBoxLayout;
    top->addLayout(buttons);
    auto* prt = new QPushButton(QStringLiteral("인 쇄"), this);
    auto* pre = new QPushButton(QStringLiteral("미리보기"), this);
    auto* can = new QPushButton(QStringLiteral("취  소"), this);
    for (QPushButton* b : {prt, pre, can}) buttons->addWidget(b);
    connect(prt, &QPushButton::clicked, this, [this] { print(1); });
    connect(pre, &QPushButton::clicked, this, [this] { print(2); });
    connect(can, &QPushButton::clicked, this, [this] { cancel(); });

    // Opening: as the common print dialog opens, on the kind's print row and layout.
    g.빈양식인쇄매수 = 0;
    panel_->open(kind_);
}

void SibangPrintDialog::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    panel_->show_layout(kind_);
}

void SibangPrintDialog::set_blank_forms(const QString& count)
{
    globals().빈양식인쇄매수 = text_value(count);
}

void SibangPrintDialog::click_dot() { panel_->click_dot(); }
void SibangPrintDialog::click_ink() { panel_->click_ink(); }
void SibangPrintDialog::leave_dot_margin(const QString& v) { panel_->leave_dot_margin(v); }
void SibangPrintDialog::leave_ink_margin(const QString& v) { panel_->leave_ink_margin(v); }
void SibangPrintDialog::leave_left_margin(const QString& v) { panel_->leave_left_margin(v); }
void SibangPrintDialog::leave_footer(const QString& v) { panel_->leave_footer(v); }
void SibangPrintDialog::choose_printer(const QString& name) { panel_->choose_printer(name); }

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
        // A row the last computation could not compute keeps its code and type; its stored
        // quantities are of an earlier run and print blank, with the reason in the notes.
        const QHash<int, QString>& uncomputed = mdesig1_uncomputed();
        static const QSet<QString> kept{
            QStringLiteral("MSX"),  QStringLiteral("CODE"), QStringLiteral("GMAX"), QStringLiteral("HCGD"),
            QStringLiteral("SLMP"), QStringLiteral("TYPE"), QStringLiteral("KS_GU")};
        QStringList notes;
        const QStringList names = c.structure().names();
        MemoryRows rows =
            padded_rows(c, QStringLiteral("MDESIGN"), {}, layout, [&](const Cursor& r, QList<Value>& row) {
                const auto it = uncomputed.find(r.recno());
                if (it == uncomputed.end()) return;
                for (int i = 0; i < row.size() && i < names.size(); ++i)
                    if (!kept.contains(names[i].toUpper())) row[i] = Value();
                notes << it.value();
            });
        if (!notes.isEmpty())
            notes.prepend(QStringLiteral("※ 이번 계산으로 구하지 못해 재료량을 비운 규격:"));
        sibang_values().set(QStringLiteral("MDESIG1_NOTES"), Value(notes.join(QLatin1Char('\n'))));
        run_report(layout, &rows, {}, view, req);
        c.go_top();
        return;
    }
    gul();
    s.areas.select(mix_area::BCH);
    Cursor& c = area_of(mix_area::BCH, "BCH");
    select_mix_number(c, mmsx);
    c.set_order({});
    c.go_top();
    // One page over the number's own row of BCH, wherever it stands in the table (a blank
    // row for a number that has none).
    MemoryRows rows(QStringLiteral("BCH"), c.structure().names());
    rows.append(c.eof() ? QList<Value>(c.structure().count(), Value()) : c.scatter());
    run_report(layout, &rows, {}, view, req);
    c.go_top();
}

}  // namespace kv
