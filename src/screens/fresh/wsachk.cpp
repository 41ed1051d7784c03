#include "screens/fresh/wsachk.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "calc/fresh/fresh.h"
#include "framework/date_picker.h"
#include "framework/panels.h"
#include "screens/fieldmix/grading_ratio_panel.h"
#include "screens/fresh/fresh_chart.h"
#include "screens/fresh/fresh_tables.h"
#include "shell/commits.h"
#include "shell/db_open.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kName = QStringLiteral("WSACHK");

BinderCell named(BinderCell c, const QString& value, const QString& name)
{
    c.text = value;
    c.name = name;
    return c;
}

// The specified mix of the batch: the row of its code under its mix number (else the
// number's first row) through the column map, and the densities of the number's design.
std::optional<fresh::BatchSpec> batch_spec(const binder::Record& r)
{
    if (!has_shell()) return std::nullopt;
    Shell& s = shell();
    Cursor* md = s.areas.area(mix_area::MDESIGN);
    Cursor* pp = s.areas.area(mix_area::PP);
    if (!md || !pp) return std::nullopt;
    QString msx = r.value(QStringLiteral("MSX")).to_text().trimmed();
    if (msx.isEmpty()) msx = QStringLiteral("1");
    const std::optional<SpecRow> row =
        position_spec_row(*md, msx, binder::reading(r, QStringLiteral("SNO")), read_column_map(*pp));
    if (!row) return std::nullopt;
    fresh::BatchSpec spec;
    const int from[17] = {slot::G1,    slot::G2,    slot::G3,    slot::G4,    slot::S1,   slot::S2,
                          slot::C1,    slot::C2,    slot::C3,    slot::W1,    slot::W2,   slot::AD(1),
                          slot::AD(2), slot::AD(3), slot::AD(4), slot::AD(5), slot::AD(6)};
    for (int i = 0; i < 17; ++i) spec.per_m3[size_t(i)] = row->qty[size_t(from[i])];
    spec.WC = row->WC;
    spec.SA = row->SA;
    Cursor design(s.mdbf, QStringLiteral("MDATA"), QStringLiteral("WSACHK_MDATA"));
    for (design.go_top(); !design.eof(); design.skip()) {
        const QString m = design.get(QStringLiteral("MSX")).to_text().trimmed();
        if (m.isEmpty() || text_value(m) != text_value(msx)) continue;
        for (int k = 0; k < 4; ++k)
            spec.gravel_density[size_t(k)] = design.get(QStringLiteral("GBIJU%1").arg(k + 1)).to_number();
        for (int j = 0; j < 2; ++j)
            spec.sand_density[size_t(j)] = design.get(QStringLiteral("SBIJU%1").arg(j + 1)).to_number();
        break;
    }
    return spec;
}

binder::Outcome analyse_batch(const binder::Record& r) { return fresh::batch_analysis(r, batch_spec(r)); }

QString date_text(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString();
}

void fill_period(BinderScreen& screen, const QDate& from, const QDate& to);

// The period block, the panels of the batch's aggregates and admixtures, and the chart.
class WsachkPanel : public QWidget {
public:
    explicit WsachkPanel(BinderScreen& screen) : QWidget(&screen), screen_(screen)
    {
        setObjectName(QStringLiteral("wsachk_panel"));
        // Under the list and the grid, across the screen: the cross-grading, then the dilution
        // over the period block and its notes, then the chart.
        auto* lay = new QHBoxLayout(this);
        lay->setContentsMargins(0, 0, 0, 0);
        auto* left = new QVBoxLayout;
        left->addWidget(new SurfaceWaterPanel(this));
        left->addWidget(new GradingRatioPanel(this));
        left->addStretch(1);
        lay->addLayout(left);
        auto* middle = new QVBoxLayout;
        middle->addWidget(new DilutionPanel(this));
        auto* period = new QGridLayout;
        period->addWidget(new QLabel(QStringLiteral("인쇄범위"), this), 0, 0, 1, 2);
        period->addWidget(new QLabel(QStringLiteral("몇일부터"), this), 1, 0);
        start = new DateBox(this);
        start->setObjectName(QStringLiteral("몇일부터"));
        start->bind_variable(&from_);
        start->set_on_leave([this] { from_ = Value(start->date()); });
        period->addWidget(start, 1, 1);
        period->addWidget(new QLabel(QStringLiteral("몇일까지"), this), 2, 0);
        end = new DateBox(this);
        end->setObjectName(QStringLiteral("몇일까지"));
        end->setToolTip(QStringLiteral("마우스를 다블클릭 하거나 엔터키를 치십시오!!!"));
        end->bind_variable(&to_);
        end->set_on_leave([this] {
            to_ = Value(end->date());
            run();
        });
        period->addWidget(end, 2, 1);
        auto* go = new QPushButton(QStringLiteral("분석"), this);
        go->setObjectName(QStringLiteral("분석"));
        connect(go, &QPushButton::clicked, this, [this] { start->setFocus(); });
        period->addWidget(go, 1, 2, 2, 1);
        period->setColumnStretch(3, 1);
        middle->addLayout(period);
        notes = new QLabel(this);
        notes->setObjectName(QStringLiteral("분석안내"));
        notes->setStyleSheet(QStringLiteral("color: #b00000"));
        notes->setWordWrap(true);
        middle->addWidget(notes);
        middle->addStretch(1);
        lay->addLayout(middle);
        chart = new ChartView(QStringLiteral("차트"), this);
        chart->setMinimumSize(240, 200);
        lay->addWidget(chart, 1);
    }

    void set_period(const QDate& a, const QDate& b)
    {
        from_ = Value(a);
        to_ = Value(b);
        start->set_value(from_);
        end->set_value(to_);
    }
    void run() { wsachk_analyse(screen_, from_.to_date(), to_.to_date()); }
    // The print copy filled again for the period shown, without a recompute.
    void refill() { fill_period(screen_, from_.to_date(), to_.to_date()); }

    DateBox* start = nullptr;
    DateBox* end = nullptr;
    QLabel* notes = nullptr;
    ChartView* chart = nullptr;

private:
    BinderScreen& screen_;
    Value from_ = Value(QDate());
    Value to_ = Value(QDate());
};

WsachkPanel* panel_of(BinderScreen& screen)
{
    return screen.findChild<WsachkPanel*>(QStringLiteral("wsachk_panel"));
}

const QString kPrintAlias = QStringLiteral("WSACHK_PRT");

bool holds_print_copy()
{
    Cursor* w = shell().areas.area(7);
    return w && w->alias().compare(kPrintAlias, Qt::CaseInsensitive) == 0;
}

// The print copy in work area 7, opened again when another screen's print table took the area.
Cursor& print_copy()
{
    Shell& s = shell();
    if (holds_print_copy()) return *s.areas.area(7);
    const int was = s.areas.selected();
    Cursor& c = s.areas.use(7, s.open_free_table(QStringLiteral("PDBF\\WSACHK")), kName, kPrintAlias,
                            OpenMode::Exclusive);
    c.set_buffering(Buffering::None);
    s.areas.select(was);
    return c;
}

}  // namespace

BinderSpec wsachk_spec()
{
    BinderSpec s;
    s.name = kName;
    s.caption = QStringLiteral("W/C분석");
    s.heading = QStringLiteral("단위수량 및 S/A분석");
    s.prt_jong = 2;
    s.검사종류 = 2;
    s.compute = analyse_batch;
    s.before_opening = wsachk_opening;
    s.header = {{"서류번호", "시험일자", "시험자"}, {"현장명", "로트번호"}};
    s.mix_lookup = true;
    BinderRow heads{caption("")}, spec_row{caption("시방")}, weighed{caption("계량")},
        actual{caption("실재")}, diff{caption("오차")}, pct{caption("차율")}, allowed{caption("허용")};
    for (const fresh::GridSlot& q : fresh::grid_slots()) {
        const QString n = QString::number(q.field);
        const QString c = QString::fromLatin1(q.caption);
        heads << caption(q.caption);
        spec_row << named(shown(""), QStringLiteral("시방") + n, QStringLiteral("시방") + c);
        weighed << named(box(""), QStringLiteral("SU") + n, QStringLiteral("계량") + c);
        actual << named(shown(""), QStringLiteral("실재") + n, QStringLiteral("실재") + c);
        diff << named(shown(""), QStringLiteral("오차") + n, QStringLiteral("오차") + c);
        pct << named(shown(""), QStringLiteral("차율") + n, QStringLiteral("차율") + c);
        allowed << named(quiet_box(""), QStringLiteral("AR") + n, QStringLiteral("허용") + c);
    }
    s.rows = {
        heads,
        spec_row,
        weighed,
        actual,
        diff,
        pct,
        allowed,
        {caption("W/C"), caption("시방"), shown("WC_SPEC", "시방WC"), caption("실재"),
         shown("WC_ACT", "실재WC"), caption("차이"), shown("WC_DIFF", "차이WC")},
        {caption("S/A"), caption("시방"), shown("SA_SPEC", "시방SA"), caption("실재"),
         shown("SA_ACT", "실재SA")},
        {caption("㎥"), quiet_box("M3", "㎥"), caption("SLMP"), quiet_box("SL", "SLMP"), caption("28강도"),
         box("S281", "s281", "999.9"), box("S282", "s282", "999.9"), box("S283", "s283", "999.9")},
        {caption("평균강도"), shown("AVR", "평균강도"), caption("표준편차"), shown("ST_DEV", "표준편차"),
         caption("할증계수"), shown("HAL1", "할증계수"), caption("변동계수"), shown("CV", "변동계수")}};
    s.side = [](BinderScreen& screen) -> QWidget* { return new WsachkPanel(screen); };
    s.side_below = true;
    s.cell_width = 44;
    // The form prints the print copy as the analysis left it: when another screen's print
    // table took its work area meanwhile, the period is analysed again first, so the form
    // never prints that other table's rows.
    s.after = [](BinderScreen& screen, const binder::Outcome&) {
        if (!screen.take_print_reopened() && holds_print_copy()) return;
        if (WsachkPanel* p = panel_of(screen)) p->refill();
    };
    return s;
}

void wsachk_opening(BinderScreen& screen)
{
    screen.keep_value(QStringLiteral("ANA_PAN"), QStringLiteral("유의하다"));
    QDate first, last;
    {
        Cursor rows(shell().kdbf, kName, QStringLiteral("WSACHK_PERIOD"));
        rows.go_top();
        if (!rows.eof()) first = rows.get(QStringLiteral("TDATE")).to_date();
        rows.go_bottom();
        if (!rows.eof()) last = rows.get(QStringLiteral("TDATE")).to_date();
    }
    if (WsachkPanel* p = panel_of(screen)) p->set_period(first, last);
    fill_period(screen, first, last);
}

void wsachk_analyse(BinderScreen& screen, const QDate& from, const QDate& to)
{
    fill_period(screen, from, to);
    screen.recompute();
}

namespace {

// The stored batches tested within the period, in stored order: their dates alone are read
// to find them, and only they are read whole.
std::unique_ptr<Cursor> period_batches(Shell& s, const QDate& from, const QDate& to)
{
    Cursor table(s.kdbf, kName, QStringLiteral("WSACHK_PERIOD"));
    QList<QList<Value>> values;
    if (from.isValid() && to.isValid()) {
        // Stored dates are texts that sort as the dates do; an empty date is never in it.
        const QList<int> found = table.rows_indexed(QStringLiteral("TDATE >= ? AND TDATE <= ?"),
                                                    {Value(from), Value(to)}, [from, to](const Cursor& c) {
                                                        const QDate d =
                                                            c.get(QStringLiteral("TDATE")).to_date();
                                                        return d.isValid() && d >= from && d <= to;
                                                    });
        values.reserve(found.size());
        for (int r : found) {
            table.go_to(r);
            values.append(table.scatter());
        }
    }
    return Cursor::from_rows(QStringLiteral("WSACHK_PERIOD"), table.structure(), std::move(values));
}

void fill_period(BinderScreen& screen, const QDate& from, const QDate& to)
{
    Shell& s = shell();
    Cursor& doc = screen.doc();
    // The analysis reads the stored rows: what was typed is stored first.
    commit_or_keep(doc);
    QList<fresh::PeriodRow> period;
    {
        std::unique_ptr<Cursor> period_rows = period_batches(s, from, to);
        Cursor& rows = *period_rows;
        Cursor* work = &print_copy();
        if (work) {
            work->zap();
            work->append_from(rows);
        }
        std::shared_ptr<Database> db = s.open_free_table(QStringLiteral("PDBF\\WWSACH"));
        Cursor table(db, QStringLiteral("WWSACH"), QStringLiteral("WWSACH"), OpenMode::Exclusive);
        table.set_buffering(Buffering::None);
        table.zap();
        table.set_buffering(Buffering::Table);
        // Each batch of the period is analysed as it stands: a batch the import wrote, or one
        // whose mix changed since, has no stored W/C of its own to go by.
        for (rows.go_top(); !rows.eof(); rows.skip()) {
            const binder::Outcome o = analyse_batch(record_of(rows));
            const double wc1 = o.store.value(QStringLiteral("WC1")).to_number();
            const double xave = o.store.value(QStringLiteral("XAVE")).to_number();
            period << fresh::PeriodRow{wc1, xave};
            table.append_blank();
            table.set(QStringLiteral("WC1"), wc1);
            table.set(QStringLiteral("XAVE"), xave);
            table.set(QStringLiteral("TDATE"), rows.get(QStringLiteral("TDATE")));
        }
        (void)table.commit_all();
        if (work) {
            int n = 0;
            for (work->go_top(); !work->eof(); work->skip(), ++n) {
                const binder::Outcome o = analyse_batch(record_of(*work));
                for (auto it = o.store.constBegin(); it != o.store.constEnd(); ++it)
                    work->set(it.key(), it.value().is_null() ? Value(0.0) : it.value());
                work->set(QStringLiteral("RDOCUNO"), work->get(QStringLiteral("DOCUNO")));
                work->set(QStringLiteral("RTDATE"), date_text(work->get(QStringLiteral("TDATE")).to_date()));
                const struct {
                    const char *field, *text;
                    int decimals;
                } printed[] = {{"WC1", "RWC1", 1}, {"WC2", "RWC2", 1},   {"SA1", "RSA1", 1},
                               {"SA2", "RSA2", 1}, {"PA10", "RPA10", 2}, {"XAVE", "RXAVE", 1}};
                for (const auto& p : printed) {
                    const Value v = o.store.value(QString::fromLatin1(p.field));
                    work->set(QString::fromLatin1(p.text),
                              v.is_null() ? QString() : num_to_text(v.to_number(), 8, p.decimals).trimmed());
                }
            }
            work->go_top();
            (void)work->commit_all();
        }
    }
    const fresh::PeriodStats st = fresh::period_analysis(period);
    auto keep = [&](const char* name, const std::optional<double>& v, int decimals) {
        screen.keep_value(QString::fromLatin1(name), v ? num_to_text(*v, 8, decimals).trimmed() : QString());
    };
    screen.keep_value(QStringLiteral("START_DATE"), date_text(from));
    screen.keep_value(QStringLiteral("END_DATE"), date_text(to));
    keep("AVR", st.avr, 1);
    keep("ST_DEV", st.st_dev, 2);
    keep("CV", st.cv, 1);
    keep("HAL1", st.hal1, 2);
    keep("HAL2", st.hal2, 2);
    Cursor& chart = open_chart_table(kWsachkChartArea, wsachk_chart_table());
    feed_chart(chart, {QStringLiteral("GEN1")}, st.chart);
    if (WsachkPanel* p = panel_of(screen)) {
        p->chart->show_chart(chart, QStringLiteral("GEN1"));
        p->notes->setText(st.notes.join(u'\n'));
    }
    s.areas.select(1);
}

}  // namespace

}  // namespace kv
