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
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("인쇄할 서류번호"), this));
    auto* docuno = new QLabel(g.ddocuno.to_text().trimmed(), this);
    docuno->setObjectName(QStringLiteral("서류번호"));
    head->addWidget(docuno);
    head->addStretch();
    head->addWidget(
        new QLabel(QStringLiteral("%1페이지 (%2\\%3)").arg(page_).arg(nasa_folder_name(form), key_), this));
    top->addLayout(head);

    panel_ = new PrintSettingsPanel(this);
    top->addWidget(panel_);
    auto* buttons = new QHBoxLayout;
    QPushButton* print_btn = design_print_button(QStringLiteral("인 쇄"), {}, this);
    QPushButton* preview_btn = design_print_button(QStringLiteral("미리보기"), {}, this);
    QPushButton* cancel_btn = design_print_button(QStringLiteral("취  소"), {}, this);
    buttons->addStretch();
    buttons->addWidget(print_btn);
    buttons->addWidget(preview_btn);
    buttons->addWidget(cancel_btn);
    top->addLayout(buttons);
    connect(print_btn, &QPushButton::clicked, this, [this] { print(1); });
    connect(preview_btn, &QPushButton::clicked, this, [this] { print(2); });
    connect(cancel_btn, &QPushButton::clicked, this, [this] { cancel(); });

    // The page's own row, found by its whole key: NASATEST1 never takes NASATEST10's.
    PrintSettingsPanel::Keeping keeping;
    keeping.layout_file = layout;
    keeping.in_row = true;
    panel_->open(key_, keeping);
}

void NasaSetDialog::print(int mode) { print(mode, {}); }

void NasaSetDialog::print(int mode, const PrintRequest& request)
{
    bool close_after = true;
    guarded(mode == 2 ? QStringLiteral("미리보기") : QStringLiteral("인 쇄"), [&] {
        PubVar& g = globals();
        // A page printed alone carries the document kind's approval boxes too, as every form
        // prints those of its kind; its own row keeps only its printer and margins.
        g.finame = Value(kKind);
        gul();
        g.finame = Value(key_);
        PrintRequest req = request;
        if (!complete_design_print(req, mode, this, key_)) {
            close_after = false;
            return;
        }
        prt_nasatest(mode == 2 ? 2 : 1, page_, process_, req);
    });
    if (close_after) accept();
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
    auto* modes = new QHBoxLayout;
    QPushButton* all = design_print_button(QStringLiteral("모두인쇄"), {}, this);
    print_mode_ = design_print_button(QStringLiteral("인   쇄"),
                                      QStringLiteral("여기를 클릭하면 인쇄가 됩니다!!!"), this);
    preview_mode_ = design_print_button(QStringLiteral("미리보기"),
                                        QStringLiteral("여기를 클릭하면 미리보기가 됩니다!!!"), this);
    for (QPushButton* b : {print_mode_, preview_mode_}) b->setCheckable(true);
    modes->addWidget(all);
    modes->addWidget(print_mode_);
    modes->addWidget(preview_mode_);
    top->addLayout(modes);

    auto* grid = new QGridLayout;
    for (int page = 1; page <= kNasaPages; ++page) {
        QPushButton* b = design_print_button(
            QStringLiteral("%1페이지 인쇄").arg(page),
            page == 1 ? QStringLiteral("1페이지 인쇄 위치가 조정 됩니다!!!") : QString(), this);
        b->setObjectName(QStringLiteral("page%1").arg(page));
        b->installEventFilter(this);
        grid->addWidget(b, (page - 1) / 4, (page - 1) % 4);
        connect(b, &QPushButton::clicked, this, [this, page] { set_up(page); });
        pages_ << b;
    }
    top->addLayout(grid);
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
    nprt_view_ = mode == 2 ? 2 : 1;
    print_mode_->setChecked(nprt_view_ == 1);
    preview_mode_->setChecked(nprt_view_ == 2);
}

void NasaPrintDialog::print_all() { print_all({}); }

void NasaPrintDialog::print_all(const PrintRequest& request)
{
    bool close_after = true;
    guarded(QStringLiteral("모두인쇄"), [&] {
        PubVar& g = globals();
        // Every page prints the document kind's approval boxes, whatever a page's set-up left
        // in the approval globals.
        g.finame = Value(kKind);
        gul();
        shell().areas.select(design_area::DOCUMENT);
        PrintRequest req = request;
        if (!complete_design_print(req, nprt_view_, this, kKind)) {
            close_after = false;
            return;
        }
        prt_nasatest(nprt_view_, 0, process_, req);
    });
    if (close_after) accept();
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
    if (e->type() == QEvent::ContextMenu)
        for (int i = 0; i < pages_.size(); ++i)
            if (watched == pages_[i]) {
                show_layout(i + 1);
                return true;
            }
    return QDialog::eventFilter(watched, e);
}

QPushButton* NasaPrintDialog::page_button(int page) const
{
    return page >= 1 && page <= pages_.size() ? pages_[page - 1] : nullptr;
}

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
