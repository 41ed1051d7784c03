#include "screens/design/wc_ab_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "chart/chart.h"
#include "framework/commits.h"
#include "framework/generated_mark.h"
#include "screens/design/design_form.h"
#include "screens/design/design_workbook.h"
#include "sheet/workbook.h"
#include "shell/design/design_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

using design::kPage2Batches;
using design::Num;

namespace {

constexpr int kRow = 20;

QString sl(int b, int n) { return QStringLiteral("SL%1%2").arg(b).arg(n); }

}  // namespace

WcAbPage::WcAbPage(DesignForm* form) : QWidget(form), form_(form)
{
    setObjectName(QStringLiteral("page2"));
    auto* top = new QHBoxLayout(this);
    top->setContentsMargins(4, 4, 4, 4);
    top->setSpacing(8);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(1);
    g->setVerticalSpacing(1);
    g->addWidget(design_caption(QStringLiteral("WC비%"), this), 0, 1, 2, 1);
    g->addWidget(design_caption(QStringLiteral("28일 강도"), this), 0, 2, 1, kPage2Batches);
    for (int n = 1; n <= kPage2Batches; ++n)
        g->addWidget(design_caption(QStringLiteral("No%1").arg(n), this), 1, 1 + n);
    g->addWidget(design_caption(QStringLiteral("평균"), this), 1, 2 + kPage2Batches);
    for (int b = 1; b <= kPage2Batches; ++b) {
        const int r = b + 1;
        g->addWidget(design_caption(QStringLiteral("%1 배치").arg(b), this), r, 0);
        auto* w =
            new DesignBox(QStringLiteral("WC%1").arg(b), this, design_area::PAGE2, QStringLiteral("99.9"));
        w->setObjectName(QStringLiteral("wc%1").arg(b));
        w->setFixedSize(40, kRow);
        w->set_after([this] { wc_계산1(); });
        wc[size_t(b - 1)] = w;
        g->addWidget(w, r, 1);
        for (int n = 1; n <= kPage2Batches; ++n) {
            auto* box = new DesignBox(sl(b, n), this, design_area::PAGE2);
            box->setObjectName(QStringLiteral("s%1%2").arg(b).arg(n));
            box->setFixedSize(38, kRow);
            // A typed strength is a measurement: the line follows it, nothing is drawn.
            box->set_after([this] { wc_계산1(); });
            s[size_t(b - 1)][size_t(n - 1)] = box;
            g->addWidget(box, r, 1 + n);
        }
        auto* sp = new MeanSpinner(QStringLiteral("평균%1").arg(b), this);
        sp->setFixedHeight(kRow);
        sp->on_step = [this, b](bool) { 평균생성(b); };
        sp->on_typed = [this, b] { 평균생성(b); };
        평균[size_t(b - 1)] = sp;
        g->addWidget(sp, r, 2 + kPage2Batches);
        mark[size_t(b - 1)] = simulated_label(this, QStringLiteral("mark%1").arg(b));
        g->addWidget(mark[size_t(b - 1)], r, 3 + kPage2Batches);
    }
    top->addLayout(g);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    auto* steps = new QHBoxLayout;
    const char* captions[] = {"1.0단위", "0.5단위", "0.05단위"};
    for (int k = 0; k < 3; ++k) {
        auto* c = new QCheckBox(QString::fromUtf8(captions[k]), this);
        c->setObjectName(QStringLiteral("단위%1").arg(k + 1));
        connect(c, &QCheckBox::clicked, this, [this, k] { choose_step(k); });
        단위[size_t(k)] = c;
        steps->addWidget(c);
    }
    단위[0]->setToolTip(QStringLiteral("강도가 1.0 위로 변한다"));
    단위[0]->setChecked(true);
    steps->addStretch();
    right->addLayout(steps);

    auto* boxes = new QGridLayout;
    boxes->setVerticalSpacing(2);
    Text18 = new DesignBox(QStringLiteral("MOSTR"), this);
    Text18->setObjectName(QStringLiteral("Text18"));
    Text18->setToolTip(QStringLiteral("배합강도가 자동으로 입력 된다"));
    Text18->set_shown_only();
    Text30 = new DesignBox(QStringLiteral("CHWC"), this, 1, QStringLiteral("99.9"));
    Text30->setObjectName(QStringLiteral("Text30"));
    Text30->set_after(nullptr);
    for (DesignBox* b : {Text18, Text30}) b->setFixedSize(52, kRow);
    Text28 = new ShownBox(QStringLiteral("Text28"), this, 76);
    Text29 = new ShownBox(QStringLiteral("Text29"), this, 76);
    wc_box = new ShownBox(QStringLiteral("wc"), this, 52);
    boxes->addWidget(design_caption(QStringLiteral("목표강도"), this, Qt::AlignRight), 0, 0);
    boxes->addWidget(Text18, 0, 1);
    boxes->addWidget(design_caption(QStringLiteral("Mpa"), this, Qt::AlignLeft), 0, 2);
    boxes->addWidget(design_caption(QStringLiteral("W/C(목표)="), this, Qt::AlignRight), 0, 3);
    boxes->addWidget(Text30, 0, 4);
    boxes->addWidget(design_caption(QStringLiteral("F(실 제 값)="), this, Qt::AlignRight), 1, 0);
    auto* line = new QHBoxLayout;
    line->addWidget(Text28);
    line->addWidget(design_caption(QStringLiteral("+"), this));
    line->addWidget(Text29);
    line->addStretch();
    boxes->addLayout(line, 1, 1, 1, 4);
    boxes->addWidget(design_caption(QStringLiteral("W/C(실제)="), this, Qt::AlignRight), 2, 0);
    boxes->addWidget(wc_box, 2, 1);
    right->addLayout(boxes);
    chart = new DesignChartBox(QStringLiteral("chart2"), this);
    chart->setMinimumSize(230, 130);
    right->addWidget(chart, 1);
    notes = new QLabel(this);
    notes->setObjectName(QStringLiteral("notes"));
    notes->setWordWrap(true);
    notes->setStyleSheet(QStringLiteral("QLabel { color: rgb(160,0,0); }"));
    right->addWidget(notes);
    top->addLayout(right, 1);
}

WcAbPage::Rows WcAbPage::read(DesignForm& form)
{
    Rows r;
    const Cursor* c = form.process().page2_row(false);
    for (int b = 1; b <= kPage2Batches; ++b) {
        if (!c) continue;
        r.wc[size_t(b - 1)] = design_reading(*c, QStringLiteral("WC%1").arg(b));
        for (int n = 1; n <= kPage2Batches; ++n)
            r.strengths[size_t(b - 1)][size_t(n - 1)] = design_reading(*c, sl(b, n));
        r.marks[size_t(b - 1)] = c->get(QStringLiteral("GEN_P%1").arg(b)).to_text();
        r.means[size_t(b - 1)] = design::page2_mean(r.strengths[size_t(b - 1)]);
    }
    return r;
}

void WcAbPage::enter()
{
    form_->doc();
    form_->process().page2_row(true);
    show_page();
}

void WcAbPage::show_page()
{
    // The spinners show the document's own means, whichever document it is.
    const Rows r = read();
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* b = dynamic_cast<Bound*>(w)) b->refresh();
    for (int b = 0; b < kPage2Batches; ++b) {
        평균[size_t(b)]->show_mean(r.means[size_t(b)].or_0(), r.means[size_t(b)].ok());
        bool drawn = false;
        for (int n = 0; n < kPage2Batches; ++n)
            drawn =
                drawn || (r.strengths[size_t(b)][size_t(n)].ok() && design::is_marked(r.marks[size_t(b)], n));
        show_simulated(mark[size_t(b)], drawn);
    }
    wc_계산1();
}

WcAbPage::Line WcAbPage::line_of(DesignForm& form)
{
    Shell& sh = shell();
    Cursor& doc = form.doc();
    const Rows r = read(form);
    const Num mostr = design_num(doc, QStringLiteral("MOSTR")),
              chwc = design_num(doc, QStringLiteral("CHWC"));
    Line out;
    out.line = design::page2_line(r.wc, r.means, mostr);
    const design::Page2Chart c = design::page2_chart(r.wc, r.means, chwc, mostr);
    out.notes = out.line.notes + c.notes;
    out.chart = design_line_chart(c.text).to_bytes();
    if (Cursor* t = sh.areas.area(design_area::CHART2)) {
        t->go_top();
        for (int k = 1; k <= kPage2Batches + 1; ++k) {
            if (t->eof()) t->append_blank();
            const bool target = k == kPage2Batches + 1;
            const Num w = target ? chwc : r.wc[size_t(k - 1)];
            const Num rr = target ? mostr : r.means[size_t(k - 1)];
            set_field(*t, QStringLiteral("WC"), w.ok() ? Value(w.value()) : Value());
            set_field(*t, QStringLiteral("RR"), rr.ok() ? Value(rr.value()) : Value());
            if (target)
                set_field(*t, QStringLiteral("CW"), c.target_cw.ok() ? Value(c.target_cw.value()) : Value());
            t->skip(1);
        }
        t->go_top();
        // The same line draws the same chart: a recompute that changes nothing writes nothing.
        set_field(*t, QStringLiteral("GEN1"), Value::binary(out.chart));
    }
    sh.areas.select(design_area::DOCUMENT);
    return out;
}

void WcAbPage::store_line(DesignForm& form) { (void)line_of(form); }

void WcAbPage::wc_계산1()
{
    const Line l = line_of(*form_);
    Text28->setText(l.line.A_text.trimmed());
    Text29->setText(l.line.B_text.trimmed());
    wc_box->setText(l.line.WC_text.trimmed());
    notes->setText(l.notes.join(QStringLiteral("  /  ")));
    chart->show_chart(l.chart);
}

void WcAbPage::평균생성(int b)
{
    MeanSpinner* sp = 평균[size_t(b - 1)];
    const double m = sp->value();
    Cursor* c = form_->process().page2_row(true);
    if (!c || m <= 0) {
        show_page();
        return;
    }
    const Rows r = read();
    for (int n = 0; n < kPage2Batches; ++n)
        if (design::measured(r.strengths[size_t(b - 1)][size_t(n)], r.marks[size_t(b - 1)], n)) {
            messages().info(QStringLiteral("%1 배치 28일 강도에 측정값이 있어 강도를 만들지 않았습니다.\r"
                                           "측정값을 지우면 만들 수 있습니다.")
                                .arg(b));
            show_page();
            return;
        }
    const design::Nine v = design::page2_strengths(m, form_->random);
    QString marks = r.marks[size_t(b - 1)];
    for (int n = 1; n <= kPage2Batches; ++n) {
        const Num x = v[size_t(n - 1)];
        set_field(*c, sl(b, n), x.ok() ? Value(x.value()) : Value());
        marks = design::with_mark(marks, n - 1, x.ok());
    }
    set_field(*c, QStringLiteral("GEN_P%1").arg(b), marks);
    commit_or_keep(*c);
    show_page();
}

void WcAbPage::choose_step(int box)
{
    static const double step[] = {1, 0.5, 0.05};
    for (int k = 0; k < 3; ++k)
        if (k != box) 단위[size_t(k)]->setChecked(false);
    for (MeanSpinner* sp : 평균) sp->setSingleStep(step[box]);
}

void WcAbPage::엑셀인쇄1()
{
    Shell& sh = shell();
    Cursor& doc = form_->doc();
    const Rows r = read();
    design::WcAbSheetInput in;
    in.wc = r.wc;
    in.strengths = r.strengths;
    in.marks = r.marks;
    in.firm = sh.g.tform7;
    in.diameter = Num(text_value(doc.eof() ? QString() : doc.get(QStringLiteral("BIGO")).to_text()));
    in.WCSA = design_num(doc, QStringLiteral("WCSA"));
    in.GHUB = design_num(doc, QStringLiteral("GHUB"));
    if (Cursor* m = sh.areas.area(mix_area::MDATA)) {
        // The design conditions of the document's mix number, as its recompute selected them.
        CursorPlace place(*m);
        m->go_top();
        in.CBIJ = design_num(*m, QStringLiteral("CBIJ"));
        in.CBIJ2 = design_num(*m, QStringLiteral("CBIJ2"));
        in.SBIJU1 = design_num(*m, QStringLiteral("SBIJU1"));
        in.GBIJU1 = design_num(*m, QStringLiteral("GBIJU1"));
    }
    QList<DesignCell> cells;
    for (const design::SheetCell& cell : design::wc_ab_cells(in)) cells.append({cell.cell, cell.value});
    sh.areas.select(design_area::DOCUMENT);
    write_design_workbook(kWcAbWorkbook, doc.eof() ? QString() : doc.get(QStringLiteral("DOCUNO")).to_text(),
                          cells);
}

}  // namespace kv
