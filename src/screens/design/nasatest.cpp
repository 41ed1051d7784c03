#include "screens/design/nasatest.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "framework/action_bar.h"
#include "framework/banner.h"
#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "framework/search_box.h"
#include "screens/design/wc_ab_page.h"
#include "shell/design/design_tables.h"
#include "shell/design/design_workbook.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

constexpr int kBoxHeight = 21;

// The style reads the icon's picture anew at every call; every opening shows the same one.
const QIcon& excel_icon(QStyle* style)
{
    static const QIcon icon = style->standardIcon(QStyle::SP_FileDialogDetailedView);
    return icon;
}

}  // namespace

NasatestScreen::NasatestScreen(QWidget* parent) : DesignForm(design::Screen::First, parent)
{
    setWindowTitle(QStringLiteral("설계과정근거"));
    maximized = true;
    load(1, 2);
    guarded(QStringLiteral("NASATEST.Load"), [&] { process().open_areas(); });
    build_trial_controls();
    build();
    init();
}

QWidget* NasatestScreen::header_boxes()
{
    auto* w = new QWidget(this);
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(3);
    g->setVerticalSpacing(2);
    // Every box that feeds the calculation recomputes when left, so what the screen shows and
    // what the pages print follow it at once; a box the recompute overwrites takes no typing.
    add_design_heads(g, w,
                     {
                         {"배합 종류", "TNO", DesignHead::Recompute, 80},
                         {"모래산지", "SJEJO", DesignHead::Stored, 80},
                         {"골재산지", "GJEJO", DesignHead::Stored, 80},
                         {"혼화제종류", "AJEJO", DesignHead::Stored, 80},
                         {"편 차", "PJPC", DesignHead::Recompute, 56},
                         {"기준감수율", "LSA", DesignHead::Recompute, 56},
                         {"공 기 량", "PYAR", DesignHead::Recompute, 56},
                         {"G조립", "GHUB", DesignHead::Recompute, 56},
                         {"S표면", "SPYO", DesignHead::Recompute, 56},
                         {"G표면", "GPYO", DesignHead::Recompute, 56},
                         {"목표슬럼프", "MOSLMP", DesignHead::Shown, 56},
                         {"감수율", "NWC", DesignHead::Recompute, 56},
                         {"S조립", "WCSA", DesignHead::Shown, 56},
                         {"목표W", "PYOWA", DesignHead::Recompute, 56},
                         {"기준W", "GIWA", DesignHead::Shown, 56},
                         {"목표SA", "PYOSA", DesignHead::Recompute, 56},
                         {"기준SA", "GISA", DesignHead::Shown, 56},
                         {"목표WC", "CHWC", DesignHead::Recompute, 56},
                         {"기준WC", "GIWC", DesignHead::Shown, 56},
                         {"공시체지름", "BIGO", DesignHead::Recompute, 56},
                     },
                     4, kBoxHeight);
    w->findChild<DesignBox*>(QStringLiteral("PJPC"))
        ->setToolTip(QStringLiteral("토목공식이 입력 되어 있어야 합니다!!!"));
    하한 = new ShownBox(QStringLiteral("하한"), w, 56);
    상한 = new ShownBox(QStringLiteral("상한"), w, 56);
    for (ShownBox* b : {하한, 상한}) b->setFixedHeight(kBoxHeight);
    g->addWidget(design_caption(QStringLiteral("WC하한"), w, Qt::AlignRight), 5, 0);
    g->addWidget(하한, 5, 1);
    g->addWidget(design_caption(QStringLiteral("WC상한"), w, Qt::AlignRight), 5, 2);
    g->addWidget(상한, 5, 3);
    g->setColumnStretch(8, 1);
    return w;
}

QWidget* NasatestScreen::page1()
{
    auto* p = new QWidget;
    auto* row = new QHBoxLayout(p);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(8);
    auto* left = new QVBoxLayout;
    left->setSpacing(3);
    row->addLayout(left);
    left->addWidget(trial_rows(2, 3, false, p));
    left->addWidget(strength_block(p));
    add_generation_lines(left, p);

    // The formula display: the target formula, the building formula, the fitted line.
    auto shown = [&](const char* name, int width) {
        auto* b = new ShownBox(QString::fromUtf8(name), p, width);
        b->setFixedHeight(kBoxHeight);
        return b;
    };
    목표_A = shown("목표_A", 56), 목표_B = shown("목표_B", 56);
    Text23 = shown("Text23", 48), Text24 = shown("Text24", 48), Text25 = shown("Text25", 48);
    Text27 = shown("Text27", 48);
    auto* target = new QHBoxLayout;
    target->addWidget(design_caption(QStringLiteral("F(목 표 값)="), p));
    target->addWidget(목표_A);
    target->addWidget(design_caption(QStringLiteral("+"), p));
    target->addWidget(목표_B);
    target->addSpacing(10);
    target->addWidget(design_caption(QStringLiteral("W/C="), p));
    target->addWidget(Text23);
    target->addWidget(design_caption(QStringLiteral("/("), p));
    target->addWidget(Text24);
    target->addWidget(design_caption(QStringLiteral("/"), p));
    target->addWidget(Text25);
    target->addWidget(design_caption(QStringLiteral("+"), p));
    target->addWidget(Text27);
    target->addWidget(design_caption(QStringLiteral(")"), p));
    target->addStretch();
    left->addLayout(target);
    auto* actual = new QHBoxLayout;
    actual->addWidget(design_caption(QStringLiteral("F(실 제 값)="), p));
    actual->addWidget(Text28);
    actual->addWidget(design_caption(QStringLiteral("+"), p));
    actual->addWidget(Text29);
    actual->addSpacing(16);
    for (QAbstractButton* b : Optiongroup1->buttons()) actual->addWidget(b);
    actual->addWidget(설계조건입력);
    actual->addStretch();
    left->addLayout(actual);
    left->addStretch();

    // The W/C and target boxes.
    QGridLayout* boxes = target_boxes(p);
    row->addLayout(boxes);

    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(design_caption(QStringLiteral("WC(%)"), p, Qt::AlignLeft));
    chart->setParent(p);
    chart->setMinimumSize(170, 150);
    right->addWidget(chart, 1);
    row->addLayout(right, 1);
    return p;
}

void NasatestScreen::build()
{
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(4, 2, 4, 2);
    top->setSpacing(2);

    auto* banner = new HeaderBanner(this);
    banner->setFixedHeight(34);
    top->addWidget(banner);

    auto* heading_row = new QHBoxLayout;
    auto* search = new SearchBox(this);
    heading_row->addWidget(search);
    auto* heading = new QLabel(QStringLiteral("콘크리트 배합설계서"), this);
    heading->setObjectName(QStringLiteral("heading"));
    QFont hf = heading->font();
    hf.setPointSizeF(hf.pointSizeF() * 1.4);
    hf.setBold(true);
    heading->setFont(hf);
    heading_row->addWidget(heading);
    heading_row->addStretch();
    auto* number = new NumberBox(this);
    heading_row->addWidget(number);
    top->addLayout(heading_row);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(6);
    list = new RecordList(this);
    list->setFixedSize(340, 156);
    middle->addWidget(list);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    배합명 = new MixLookup(this);
    배합명->setObjectName(QStringLiteral("배합명"));
    배합명->Label7->setText(QStringLiteral("배합명"));
    right->addWidget(배합명);
    right->addWidget(header_boxes());
    right->addStretch();
    middle->addLayout(right, 1);
    top->addLayout(middle);

    top->addWidget(final_row(this));
    top->addWidget(trial_rows(1, 1, true, this));

    PageFrame1 = new QTabWidget(this);
    PageFrame1->setObjectName(QStringLiteral("PageFrame1"));
    PageFrame1->addTab(page1(), QStringLiteral("배합설계근거"));
    // Page 2 (ninety boxes and a chart) is built when it is first shown.
    page2_host_ = new QWidget;
    page2_host_->setObjectName(QStringLiteral("page2_host"));
    auto* host = new QVBoxLayout(page2_host_);
    host->setContentsMargins(0, 0, 0, 0);
    host->setSpacing(0);
    PageFrame1->addTab(page2_host_, QStringLiteral("W/C비 a,b값결정"));
    connect(PageFrame1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1) guarded(QStringLiteral("Page.Activate"), [&] { page2(); });
    });
    connect(PageFrame1, &QTabWidget::tabBarClicked, this,
            [this](int i) { guarded(QStringLiteral("Page.Click"), [&] { choose_page(i + 1); }); });
    top->addWidget(PageFrame1, 1);

    auto* bottom = new QHBoxLayout;
    bar = new ActionBar(this);
    bar->setFixedHeight(50);
    bottom->addWidget(bar);
    엑셀 = new QPushButton(QStringLiteral("엑셀"), this);
    엑셀->setObjectName(QStringLiteral("엑셀"));
    엑셀->setIcon(excel_icon(style()));
    엑셀->setFixedSize(64, 50);
    connect(엑셀, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("엑셀.Click"), [&] { excel(); }); });
    bottom->addWidget(엑셀);
    warning->setParent(this);
    bottom->addWidget(warning, 1);
    top->addLayout(bottom);
    resize(1050, 800);
}

WcAbPage* NasatestScreen::page2()
{
    if (!page2_) {
        page2_ = new WcAbPage(this);
        page2_host_->layout()->addWidget(page2_);
        // Shown with its tab at once, not at the next turn of the event loop.
        page2_->show();
        page2_->show_page();
    }
    return page2_;
}

void NasatestScreen::choose_page(int page)
{
    wc_ab = page == 2 ? 1 : 0;
    if (page == 2) page2()->enter();
}

void NasatestScreen::excel()
{
    if (wc_ab == 1) {
        page2()->엑셀인쇄1();
        return;
    }
    // The design-basis workbook, filled with the current document and its last recompute;
    // what it had to leave blank is said.
    guarded(QStringLiteral("엑셀"), [&] {
        doc();
        const BasisWorkbook book = 엑셀인쇄(process());
        if (!book.notes.isEmpty()) messages().info(book.notes.join(QLatin1Char('\n')));
    });
}

void NasatestScreen::show_own()
{
    const QHash<QString, Value>& v = process().named_values();
    auto text = [&](const char* name) {
        return v.value(QString::fromUtf8(name).toUpper()).to_text().trimmed();
    };
    auto number = [&](const char* name, int decimals) {
        const Value x = v.value(QString::fromUtf8(name).toUpper());
        return x.is_null() ? QString() : num_to_text(x.to_number(), 12, decimals).trimmed();
    };
    하한->setText(text("하한"));
    상한->setText(text("상한"));
    목표_A->setText(number("목표_A", 2));
    목표_B->setText(number("목표_B", 2));
    Text23->setText(number("Text23", 2));
    Text24->setText(number("Text24", 1));
    Text25->setText(number("Text25", 1));
    Text27->setText(number("Text27", 2));
    if (page2_)
        page2_->show_page();
    else
        WcAbPage::store_line(*this);
}

}  // namespace kv
