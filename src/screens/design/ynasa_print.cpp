#include "screens/design/ynasa_print.h"

#include <QContextMenuEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "screens/design/nasa_print.h"
#include "screens/design/ynasatest.h"
#include "shell/design/design_tables.h"
#include "shell/design/prt_ynasa.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/print/gul.h"
#include "shell/print/layout_records_view.h"
#include "shell/print/print_output.h"
#include "shell/print/print_settings_panel.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kKind = QStringLiteral("YNASATEST");

// The questions of the default positions: Yes, No and Cancel, No by default.
bool confirm(const QString& text, const QString& title)
{
    MessageRequest q;
    q.kind = BoxKind::Question;
    q.title = title;
    q.text = text;
    q.yes_no = true;
    q.cancel = true;
    q.default_answer = Answer::No;
    return messages().show(q) == Answer::Yes;
}

YnasaReportSource report_of(QWidget* screen)
{
    if (auto* four = dynamic_cast<YnasatestScreen*>(screen)) {
        const QPointer<YnasatestScreen> p(four);
        return [p] { return p ? ynasa_report(p->process().state()) : YnasaReport(); };
    }
    if (const auto* y = dynamic_cast<const YnasaScreen*>(screen)) return [y] { return y->ynasa_report(); };
    return {};
}

void select_document()
{
    if (has_shell()) shell().areas.select(design_area::DOCUMENT);
}

// The report has nothing to print for the current document: the user is told why.
bool refused(const YnasaReportSource& report)
{
    if (!report) return design_print_refused(ynasa_print_refusal(nullptr));
    const YnasaReport r = report();
    return design_print_refused(ynasa_print_refusal(&r));
}

}  // namespace

// ---- ynasa_set ----

YnasaSetDialog::YnasaSetDialog(YnasaReportSource report, QWidget* parent)
    : QDialog(parent), report_(std::move(report))
{
    setWindowTitle(QStringLiteral("인쇄"));
    setAttribute(Qt::WA_DeleteOnClose);
    PubVar& g = globals();
    key_ = g.finame.to_text().trimmed();
    page_ = ynasa_page_of(key_);
    if (page_ == 0) throw Error(QStringLiteral("설계서의 페이지가 아닙니다: ") + key_);
    const QString layout = ynasa_layout(page_);
    if (layout.isEmpty())
        throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(key_, ynasa_folder()));
    g.빈양식인쇄매수 = 0;

    auto* top = new QVBoxLayout(this);
    add_design_page_head(this, top, QStringLiteral("%1페이지 (print\\%2)").arg(page_).arg(key_));
    panel_ = new PrintSettingsPanel(this);
    top->addWidget(panel_);
    auto* buttons = new QHBoxLayout;
    QPushButton* save_btn = design_print_button(QStringLiteral("인쇄위치 기본값 저장"), {}, this);
    QPushButton* restore_btn = design_print_button(QStringLiteral("인쇄위치 기본값 복원"), {}, this);
    buttons->addWidget(save_btn);
    buttons->addWidget(restore_btn);
    add_design_page_buttons(
        this, buttons, [this](int mode) { print(mode); }, [this] { cancel(); });
    top->addLayout(buttons);
    connect(save_btn, &QPushButton::clicked, this, [this] { save_default(); });
    connect(restore_btn, &QPushButton::clicked, this, [this] { restore_default(); });
    open_design_page_row(panel_, key_, layout);
}

void YnasaSetDialog::print(int mode) { print(mode, {}); }

void YnasaSetDialog::print(int mode, const PrintRequest& request)
{
    if (refused(report_)) return;
    // The page's approval boxes are the document kind's, as every page of the set prints.
    if (print_design_page(this, mode, request, kKind, key_,
                          [this](int m, const PrintRequest& req) { print_ynasa(m, page_, report_, req); }))
        accept();
}

void YnasaSetDialog::save_default()
{
    if (!confirm(QStringLiteral("현재값을 저장 하시겠습니까?"), QStringLiteral("저장"))) return;
    guarded(QStringLiteral("인쇄위치 기본값 저장"), [&] { ynasa_copy_defaults(true, page_, page_); });
}

void YnasaSetDialog::restore_default()
{
    if (!confirm(QStringLiteral("원래값을 복원 하시겠습니까?"), QStringLiteral("복원"))) return;
    guarded(QStringLiteral("인쇄위치 기본값 복원"), [&] { ynasa_copy_defaults(false, page_, page_); });
}

void YnasaSetDialog::cancel()
{
    select_document();
    reject();
}

void YnasaSetDialog::done(int r)
{
    if (has_shell()) shell().g.finame = Value(kKind);
    select_document();
    QDialog::done(r);
}

void YnasaSetDialog::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    guarded(QStringLiteral("인쇄 양식 보기"), [&] { show_layout_records(ynasa_layout(page_), this); });
}

// The chart table the pages' chart is drawn from, to look at.
void YnasaSetDialog::mouseDoubleClickEvent(QMouseEvent* e)
{
    e->accept();
    browse_design_chart_rows(this);
}

// ---- 인쇄_ynasa ----

YnasaPrintDialog::YnasaPrintDialog(YnasaReportSource report, QWidget* parent)
    : QDialog(parent), report_(std::move(report))
{
    setWindowTitle(QStringLiteral("설계인쇄"));
    setObjectName(QStringLiteral("인쇄매수"));
    setAttribute(Qt::WA_DeleteOnClose);
    caller_finame_ = globals().finame.to_text();
    auto* top = new QVBoxLayout(this);
    QPushButton* all = add_design_print_modes(
        this, top,
        QStringLiteral("1페이지 부터 6페이지까지 모두 인쇄 됩니다(프린터에 따라 일시 인쇄가 "
                       "안될 경우는 낱장으로 하세요)!!!"),
        print_mode_, preview_mode_);
    pages_ = add_design_page_grid(
        this, top, kYnasaPages, 5, [](int) { return QStringLiteral("1페이지 인쇄 위치가 조정 됩니다!!!"); },
        [this](int page) { set_up(page); });
    auto* end = new QHBoxLayout;
    QPushButton* save_btn = design_print_button(QStringLiteral("인쇄위치 기본값 저장"), {}, this);
    QPushButton* restore_btn = design_print_button(QStringLiteral("인쇄위치 기본값 복원"), {}, this);
    save_ = save_btn;
    restore_ = restore_btn;
    QPushButton* finish_btn =
        design_print_button(QStringLiteral("종  료"), QStringLiteral("인쇄를 종료 합니다!!!"), this);
    end->addWidget(save_btn);
    end->addWidget(restore_btn);
    end->addStretch();
    end->addWidget(finish_btn);
    top->addLayout(end);

    connect(all, &QPushButton::clicked, this, [this] { print_all(); });
    connect(print_mode_, &QPushButton::clicked, this, [this] { set_view_mode(1); });
    connect(preview_mode_, &QPushButton::clicked, this, [this] { set_view_mode(2); });
    connect(save_btn, &QPushButton::clicked, this, [this] { save_defaults(); });
    connect(restore_btn, &QPushButton::clicked, this, [this] { restore_defaults(); });
    connect(finish_btn, &QPushButton::clicked, this, [this] { finish(); });

    set_view_mode(1);
    // The all-pages print starts from the first page's row: its dot margin when one is set,
    // else its ink-jet margin; none without the row.
    first_page_top_margin(ynasa_page_key(1));
    select_document();
}

void YnasaPrintDialog::set_view_mode(int mode)
{
    nprt_view_ = set_design_view_mode(mode, print_mode_, preview_mode_);
}

void YnasaPrintDialog::print_all() { print_all({}); }

void YnasaPrintDialog::set_own_pages(YnasaOwnPages* pages)
{
    own_ = pages;
    if (!own_) return;
    // The pages it has; the default positions are those of the design-process pages.
    for (int n = 1; n <= int(pages_.size()); ++n)
        design_page_button(pages_, n)->setEnabled(n <= own_->page_count());
    save_->setEnabled(false);
    restore_->setEnabled(false);
    first_page_top_margin(own_->page_key(1));
}

void YnasaPrintDialog::print_all(const PrintRequest& request)
{
    if (own_) {
        if (print_all_design_pages(
                this, nprt_view_, request, own_->pages_kind(),
                [this](const PrintRequest& req) { own_->print_pages(nprt_view_, 0, req); }))
            accept();
        return;
    }
    if (refused(report_)) return;
    if (print_all_design_pages(this, nprt_view_, request, kKind,
                               [this](const PrintRequest& req) { print_ynasa(nprt_view_, 0, report_, req); }))
        accept();
}

YnasaSetDialog* YnasaPrintDialog::set_up(int page)
{
    if (own_) {
        // The calling screen's page, printed at once in the dialog's mode.
        if (page >= 1 && page <= own_->page_count())
            print_design_page(
                this, nprt_view_, {}, own_->pages_kind(), own_->page_key(page),
                [this, page](int m, const PrintRequest& req) { own_->print_pages(m, page, req); });
        return nullptr;
    }
    if (set_) set_->close();
    globals().finame = Value(ynasa_page_key(page));
    YnasaSetDialog* d = nullptr;
    if (!guarded(QStringLiteral("%1페이지 인쇄").arg(page), [&] { d = new YnasaSetDialog(report_, this); })) {
        globals().finame = Value(kKind);
        return nullptr;
    }
    set_ = d;
    d->show();
    return d;
}

void YnasaPrintDialog::show_layout(int page)
{
    if (own_) {
        guarded(QStringLiteral("인쇄 양식 보기"), [&] {
            const QString path = own_->page_layout(page);
            if (path.isEmpty())
                throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다").arg(own_->page_key(page)));
            show_layout_records(path, this);
        });
        return;
    }
    globals().finame = Value(ynasa_page_key(page));
    guarded(QStringLiteral("인쇄 양식 보기"), [&] {
        const QString path = ynasa_layout(page);
        if (path.isEmpty())
            throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)")
                            .arg(ynasa_page_key(page), ynasa_folder()));
        show_layout_records(path, this);
    });
}

void YnasaPrintDialog::save_defaults()
{
    if (!confirm(QStringLiteral("현재값을 저장 하시겠습니까?"), QStringLiteral("저장"))) return;
    guarded(QStringLiteral("인쇄위치 기본값 저장"), [&] { ynasa_copy_defaults(true, 1, kYnasaSavedPages); });
}

void YnasaPrintDialog::restore_defaults()
{
    if (!confirm(QStringLiteral("원래값을 복원 하시겠습니까?"), QStringLiteral("복원"))) return;
    guarded(QStringLiteral("인쇄위치 기본값 복원"), [&] { ynasa_copy_defaults(false, 1, kYnasaSavedPages); });
}

void YnasaPrintDialog::finish()
{
    select_document();
    reject();
}

void YnasaPrintDialog::done(int r)
{
    if (set_) set_->close();
    // The calling screen finds its own name again, whichever page was set up or printed.
    if (has_shell()) shell().g.finame = Value(caller_finame_);
    QDialog::done(r);
}

bool YnasaPrintDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (const int page = design_page_right_clicked(pages_, watched, e)) {
        show_layout(page);
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

QPushButton* YnasaPrintDialog::page_button(int page) const { return design_page_button(pages_, page); }

// ---- ynasaset ----

int ynasa_reduced_page(const QString& key)
{
    const QString k = key.trimmed();
    const int n = int(text_value(k.size() == 6 ? k.right(1) : k.right(2)));
    return n >= 1 && n <= kYnasaPages ? n : 0;
}

YnasaReducedSetDialog::YnasaReducedSetDialog(YnasaReportSource report, QWidget* parent)
    : QDialog(parent), report_(std::move(report))
{
    setWindowTitle(QStringLiteral("Form1"));
    setObjectName(QStringLiteral("인쇄매수"));
    setAttribute(Qt::WA_DeleteOnClose);
    PubVar& g = globals();
    key_ = g.finame.to_text().trimmed();
    page_ = ynasa_reduced_page(key_);
    if (page_ == 0) throw Error(QStringLiteral("설계서의 페이지가 아닙니다: ") + key_);
    g.빈양식인쇄매수 = 0;
    auto* top = new QVBoxLayout(this);
    auto* blank_row = new QHBoxLayout;
    blank_row->addWidget(new QLabel(QStringLiteral("빈 양식 인쇄 매수"), this));
    blank_ = new QLineEdit(QStringLiteral("0"), this);
    blank_->setInputMask(QStringLiteral("99"));
    blank_->setToolTip(QStringLiteral("빈 양식 인쇄 매수가 1장 이상일 때만 빈양식이 인쇄 됩니다!!"));
    blank_->setMaximumWidth(40);
    blank_row->addWidget(blank_);
    blank_row->addStretch();
    top->addLayout(blank_row);
    connect(blank_, &QLineEdit::editingFinished, this,
            [this] { globals().빈양식인쇄매수 = text_value(blank_->text()); });
    panel_ = new PrintSettingsPanel(this);
    top->addWidget(panel_);
    auto* buttons = new QHBoxLayout;
    add_design_page_buttons(
        this, buttons, [this](int mode) { print(mode, {}); }, [this] { cancel(); });
    top->addLayout(buttons);
    // Its own row and, where one is installed, its own layout; the printed page is the
    // report's page of the same number.
    open_design_page_row(panel_, key_, ynasa_layout(page_));
}

void YnasaReducedSetDialog::print(int mode, const PrintRequest& request)
{
    if (refused(report_)) return;
    // The reduced page carries its own approval boxes, not the document kind's.
    if (print_design_page(this, mode, request, key_, key_,
                          [this](int m, const PrintRequest& req) { print_ynasa(m, page_, report_, req); }))
        accept();
}

void YnasaReducedSetDialog::cancel()
{
    select_document();
    reject();
}

void YnasaReducedSetDialog::contextMenuEvent(QContextMenuEvent* e)
{
    e->accept();
    guarded(QStringLiteral("인쇄 양식 보기"), [&] { show_layout_records(ynasa_layout(page_), this); });
}

void print_ynasa(int mode, int page, const YnasaReportSource& report, const PrintRequest& req)
{
    if (!report) return prt_ynasa(mode, page, nullptr, req);
    const YnasaReport r = report();
    prt_ynasa(mode, page, &r, req);
}

YnasaPrintDialog* 인쇄_ynasa(QWidget* screen)
{
    auto* d = new YnasaPrintDialog(report_of(screen), screen);
    if (auto* own = dynamic_cast<YnasaOwnPages*>(screen)) d->set_own_pages(own);
    d->show();
    return d;
}

void register_ynasa_print()
{
    ScreenRegistry::add(QStringLiteral("인쇄_ynasa"),
                        [](QWidget* screen) -> QWidget* { return 인쇄_ynasa(screen); });
}

}  // namespace kv
