#include "screens/design/nasa_print.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "framework/services.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/design/prt_nasatest.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/print/gul.h"
#include "shell/print/layout_records_view.h"
#include "shell/print/print_dialog.h"
#include "shell/print/print_output.h"
#include "shell/print/print_settings_panel.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

const QString kKind = QStringLiteral("NASATEST");

const DesignProcess* process_of(QWidget* screen)
{
    const auto* d = dynamic_cast<const DesignScreen*>(screen);
    return d ? &d->design_process() : nullptr;
}

}  // namespace

QPushButton* design_print_button(const QString& caption, const QString& tip, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setAutoDefault(false);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

// A print to the PDF entry asks where the file goes; false when the user cancelled.
bool complete_design_print(PrintRequest& req, int mode, QWidget* parent, const QString& kind)
{
    const PubVar& g = globals();
    if (mode == 2 || !req.pdf_path.isEmpty() || req.sink || !is_pdf_printer(g.lq1551)) return true;
    req.pdf_path = ask_pdf_path(parent, default_pdf_path(kind, g.ddocuno.to_text()));
    return !req.pdf_path.isEmpty();
}

void browse_design_chart_rows(QWidget* parent)
{
    guarded(QStringLiteral("그래프 자료"), [&] {
        Cursor* c = shell().areas.area(design_area::CHART);
        if (!c) return;
        BrowseRequest req;
        req.title = QStringLiteral("GRAPHWC");
        req.headers = {QStringLiteral("WC"), QStringLiteral("RR")};
        req.widths = {10, 10};
        req.parent = parent;
        const int here = c->recno();
        for (c->go_top(); !c->eof(); c->skip(1))
            req.rows << QStringList{num_plain(c->get(QStringLiteral("WC")).to_number()),
                                    num_plain(c->get(QStringLiteral("RR")).to_number())};
        c->go_to_or_last(here);
        if (framework_services().browse) framework_services().browse(req);
    });
}

void first_page_top_margin(const QString& key)
{
    PubVar& g = globals();
    g.top_margin = 0;
    guarded(QStringLiteral("인쇄 여백"), [&] {
        if (!find_print_row(key)) return;
        const Cursor& seo = seo_area();
        const double t1 = seo.get(QStringLiteral("T1_MARGIN")).to_number();
        g.top_margin = t1 != 0 ? t1 : seo.get(QStringLiteral("T2_MARGIN")).to_number();
    });
}

void add_design_page_head(QDialog* d, QVBoxLayout* top, const QString& where)
{
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("인쇄할 서류번호"), d));
    auto* docuno = new QLabel(globals().ddocuno.to_text().trimmed(), d);
    docuno->setObjectName(QStringLiteral("서류번호"));
    head->addWidget(docuno);
    head->addStretch();
    head->addWidget(new QLabel(where, d));
    top->addLayout(head);
}

void add_design_page_buttons(QDialog* d, QHBoxLayout* row, const std::function<void(int)>& print,
                             const std::function<void()>& cancel)
{
    QPushButton* print_btn = design_print_button(QStringLiteral("인 쇄"), {}, d);
    QPushButton* preview_btn = design_print_button(QStringLiteral("미리보기"), {}, d);
    QPushButton* cancel_btn = design_print_button(QStringLiteral("취  소"), {}, d);
    row->addStretch();
    row->addWidget(print_btn);
    row->addWidget(preview_btn);
    row->addWidget(cancel_btn);
    QObject::connect(print_btn, &QPushButton::clicked, d, [print] { print(1); });
    QObject::connect(preview_btn, &QPushButton::clicked, d, [print] { print(2); });
    QObject::connect(cancel_btn, &QPushButton::clicked, d, [cancel] { cancel(); });
}

void open_design_page_row(PrintSettingsPanel* panel, const QString& key, const QString& layout)
{
    PrintSettingsPanel::Keeping keeping;
    keeping.layout_file = layout;
    keeping.in_row = true;
    panel->open(key, keeping);
}

bool print_design_page(QWidget* parent, int mode, const PrintRequest& request, const QString& approval_key,
                       const QString& key, const std::function<void(int, const PrintRequest&)>& print)
{
    bool close_after = true;
    guarded(mode == 2 ? QStringLiteral("미리보기") : QStringLiteral("인 쇄"), [&] {
        PubVar& g = globals();
        g.finame = Value(approval_key);
        gul();
        g.finame = Value(key);
        PrintRequest req = request;
        if (!complete_design_print(req, mode, parent, key)) {
            close_after = false;
            return;
        }
        print(mode == 2 ? 2 : 1, req);
    });
    return close_after;
}

QPushButton* add_design_print_modes(QDialog* d, QVBoxLayout* top, const QString& all_tip,
                                    QPushButton*& print_mode, QPushButton*& preview_mode)
{
    auto* modes = new QHBoxLayout;
    QPushButton* all = design_print_button(QStringLiteral("모두인쇄"), all_tip, d);
    print_mode =
        design_print_button(QStringLiteral("인   쇄"), QStringLiteral("여기를 클릭하면 인쇄가 됩니다!!!"), d);
    preview_mode = design_print_button(QStringLiteral("미리보기"),
                                       QStringLiteral("여기를 클릭하면 미리보기가 됩니다!!!"), d);
    for (QPushButton* b : {print_mode, preview_mode}) b->setCheckable(true);
    modes->addWidget(all);
    modes->addWidget(print_mode);
    modes->addWidget(preview_mode);
    top->addLayout(modes);
    return all;
}

QList<QPushButton*> add_design_page_grid(QDialog* d, QVBoxLayout* top, int pages, int columns,
                                         const std::function<QString(int)>& tip,
                                         const std::function<void(int)>& set_up)
{
    QList<QPushButton*> buttons;
    auto* grid = new QGridLayout;
    for (int page = 1; page <= pages; ++page) {
        QPushButton* b = design_print_button(QStringLiteral("%1페이지 인쇄").arg(page), tip(page), d);
        b->setObjectName(QStringLiteral("page%1").arg(page));
        b->installEventFilter(d);
        grid->addWidget(b, (page - 1) / columns, (page - 1) % columns);
        QObject::connect(b, &QPushButton::clicked, d, [set_up, page] { set_up(page); });
        buttons << b;
    }
    top->addLayout(grid);
    return buttons;
}

int set_design_view_mode(int mode, QPushButton* print_mode, QPushButton* preview_mode)
{
    const int m = mode == 2 ? 2 : 1;
    print_mode->setChecked(m == 1);
    preview_mode->setChecked(m == 2);
    return m;
}

int design_page_right_clicked(const QList<QPushButton*>& pages, QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::ContextMenu)
        for (int i = 0; i < pages.size(); ++i)
            if (watched == pages[i]) return i + 1;
    return 0;
}

QPushButton* design_page_button(const QList<QPushButton*>& pages, int page)
{
    return page >= 1 && page <= pages.size() ? pages[page - 1] : nullptr;
}

bool print_all_design_pages(QWidget* parent, int mode, const PrintRequest& request, const QString& kind,
                            const std::function<void(const PrintRequest&)>& print)
{
    bool close_after = true;
    guarded(QStringLiteral("모두인쇄"), [&] {
        PubVar& g = globals();
        // Every page prints the document kind's approval boxes, whatever a page's set-up left
        // in the approval globals.
        g.finame = Value(kind);
        gul();
        if (has_shell()) shell().areas.select(design_area::DOCUMENT);
        PrintRequest req = request;
        if (!complete_design_print(req, mode, parent, kind)) {
            close_after = false;
            return;
        }
        print(req);
    });
    return close_after;
}

bool design_print_refused(const QString& why)
{
    if (why.isEmpty()) return false;
    messages().info(why);
    return true;
}

// ---- nasa_set ----

NasaSetDialog::NasaSetDialog(const DesignProcess* process, QWidget* parent)
    : QDialog(parent), process_(process)
{
    setWindowTitle(QStringLiteral("인쇄"));
    setAttribute(Qt::WA_DeleteOnClose);
    PubVar& g = globals();
    key_ = g.finame.to_text().trimmed();
    page_ = nasa_page_of(key_);
    if (page_ == 0) throw Error(QStringLiteral("설계서의 페이지가 아닙니다: ") + key_);
    const int form = int(g.인쇄양식);
    const QString layout = nasa_layout(form, page_);
    if (layout.isEmpty())
        throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(key_, nasa_folder(form)));
    g.빈양식인쇄매수 = 0;

    auto* top = new QVBoxLayout(this);
    add_design_page_head(this, top,
                         QStringLiteral("%1페이지 (%2\\%3)").arg(page_).arg(nasa_folder_name(form), key_));
    panel_ = new PrintSettingsPanel(this);
    top->addWidget(panel_);
    auto* buttons = new QHBoxLayout;
    add_design_page_buttons(
        this, buttons, [this](int mode) { print(mode); }, [this] { cancel(); });
    top->addLayout(buttons);
    open_design_page_row(panel_, key_, layout);
}

void NasaSetDialog::print(int mode) { print(mode, {}); }

void NasaSetDialog::print(int mode, const PrintRequest& request)
{
    if (design_print_refused(nasa_print_refusal(process_))) return;
    // A page printed alone carries the document kind's approval boxes too, as every form
    // prints those of its kind; its own row keeps only its printer and margins.
    if (print_design_page(this, mode, request, kKind, key_,
                          [this](int m, const PrintRequest& req) { prt_nasatest(m, page_, process_, req); }))
        accept();
}

void NasaSetDialog::cancel()
{
    if (has_shell()) shell().areas.select(design_area::DOCUMENT);
    reject();
}

void NasaSetDialog::done(int r)
{
    // The page is found through finame only while it is set up.
    if (has_shell()) {
        shell().g.finame = Value(kKind);
        shell().areas.select(design_area::DOCUMENT);
    }
    QDialog::done(r);
}

void NasaSetDialog::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    guarded(QStringLiteral("인쇄 양식 보기"),
            [&] { show_layout_records(nasa_layout(int(globals().인쇄양식), page_), this); });
}

// The chart table the pages' chart is drawn from, to look at.
void NasaSetDialog::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    browse_design_chart_rows(this);
}

// ---- 인쇄_nasa ----

NasaPrintDialog::NasaPrintDialog(const DesignProcess* process, QWidget* parent)
    : QDialog(parent), process_(process)
{
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QVBoxLayout(this);
    QPushButton* all = add_design_print_modes(this, top, {}, print_mode_, preview_mode_);
    pages_ = add_design_page_grid(
        this, top, kNasaPages, 4,
        [](int page) { return page == 1 ? QStringLiteral("1페이지 인쇄 위치가 조정 됩니다!!!") : QString(); },
        [this](int page) { set_up(page); });
    auto* end = new QHBoxLayout;
    QPushButton* finish_btn =
        design_print_button(QStringLiteral("종  료"), QStringLiteral("인쇄를 종료 합니다!!!"), this);
    end->addStretch();
    end->addWidget(finish_btn);
    top->addLayout(end);

    connect(all, &QPushButton::clicked, this, [this] { print_all(); });
    connect(print_mode_, &QPushButton::clicked, this, [this] { set_view_mode(1); });
    connect(preview_mode_, &QPushButton::clicked, this, [this] { set_view_mode(2); });
    connect(finish_btn, &QPushButton::clicked, this, [this] { finish(); });

    set_view_mode(1);
    // The all-pages print starts from the top margin of the first page's row: its dot margin
    // when one is set, else its ink-jet margin; none without the row.
    first_page_top_margin(nasa_page_key(1));
    shell().areas.select(design_area::DOCUMENT);
}

void NasaPrintDialog::set_view_mode(int mode)
{
    nprt_view_ = set_design_view_mode(mode, print_mode_, preview_mode_);
}

void NasaPrintDialog::print_all() { print_all({}); }

void NasaPrintDialog::print_all(const PrintRequest& request)
{
    if (design_print_refused(nasa_print_refusal(process_))) return;
    if (print_all_design_pages(this, nprt_view_, request, kKind, [this](const PrintRequest& req) {
            prt_nasatest(nprt_view_, 0, process_, req);
        }))
        accept();
}

NasaSetDialog* NasaPrintDialog::set_up(int page)
{
    if (set_) set_->close();
    globals().finame = Value(nasa_page_key(page));
    NasaSetDialog* d = nullptr;
    if (!guarded(QStringLiteral("%1페이지 인쇄").arg(page), [&] { d = new NasaSetDialog(process_, this); })) {
        globals().finame = Value(kKind);
        return nullptr;
    }
    set_ = d;
    d->show();
    return d;
}

void NasaPrintDialog::show_layout(int page)
{
    // Whatever folder prints, the designer's copy is the second screen's.
    guarded(QStringLiteral("인쇄 양식 보기"), [&] {
        const QString path = nasa_layout(3, page);
        if (path.isEmpty())
            throw Error(
                QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(nasa_page_key(page), nasa_folder(3)));
        show_layout_records(path, this);
    });
}

void NasaPrintDialog::finish()
{
    shell().areas.select(design_area::DOCUMENT);
    reject();
}

void NasaPrintDialog::done(int r)
{
    if (set_) set_->close();
    if (has_shell()) shell().g.finame = Value(kKind);
    QDialog::done(r);
}

bool NasaPrintDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (const int page = design_page_right_clicked(pages_, watched, e)) {
        show_layout(page);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

QPushButton* NasaPrintDialog::page_button(int page) const { return design_page_button(pages_, page); }

NasaPrintDialog* 인쇄_nasa(QWidget* screen)
{
    auto* d = new NasaPrintDialog(process_of(screen), screen);
    d->show();
    return d;
}

void register_nasa_print()
{
    ScreenRegistry::add(QStringLiteral("인쇄_nasa"),
                        [](QWidget* screen) -> QWidget* { return 인쇄_nasa(screen); });
}

}  // namespace kv
