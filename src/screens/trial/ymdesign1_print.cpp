// The prints, the clean-up and the transfer of the specified-mix screen of the trial-batch
// design.
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "base/numtext.h"
#include "report/layout.h"
#include "report/render.h"
#include "report/source.h"
#include "screens/fresh/fresh_chart.h"
#include "screens/mix/mixbrow.h"
#include "screens/mix/print_sibang.h"
#include "screens/trial/ymdesign1.h"
#include "shell/commits.h"
#include "shell/design/prt_nasatest.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/mix_transfer.h"
#include "shell/mixdesign/trial_tables.h"
#include "shell/periphery/network_drives.h"
#include "shell/periphery/periphery_settings.h"
#include "shell/print/gul.h"
#include "shell/print/print_output.h"
#include "shell/shell.h"

namespace kv {

namespace {

const QString kAsk = QStringLiteral("작업하시겠습니까? 재료량계산다시됩니다...");

void put_values(const trial::NamedValues& v)
{
    ValueMap& m = sibang_values();
    for (const auto& [name, value] : v.scalars) m.set(name, value);
    for (const auto& [name, rows] : v.arrays) m.set_array(name, rows);
}

// The look at a filled mix file before it is closed (the marker chk.txt).
void view_mix_file(const QString& path, const QList<FieldDef>& fields, const QList<QList<Value>>& rows)
{
    std::unique_ptr<Cursor> c = Cursor::from_rows(QStringLiteral("mix_file"), Structure(fields), rows);
    QList<GridColumn> cols;
    for (const FieldDef& f : fields) cols << GridColumn(f.name, f.name, {}, {}, false);
    QDialog d(shell().main_window.data());
    d.setWindowTitle(path);
    auto* v = new QVBoxLayout(&d);
    auto* model = new CursorGridModel([&c]() -> Cursor* { return c.get(); }, cols, &d);
    auto* grid = new CursorGrid(model, &d);
    grid->horizontalHeader()->setDefaultSectionSize(56);
    v->addWidget(grid);
    auto* ok = new QPushButton(QStringLiteral("닫 기"), &d);
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    v->addWidget(ok);
    d.resize(900, 480);
    d.exec();
}

}  // namespace

void Ymdesign1Screen::시방배합인쇄1()
{
    PubVar& g = globals();
    g.finame = QStringLiteral("MDESIG1");
    시방배합인쇄();
    ValueMap& v = sibang_values();
    Cursor& mdat = design_area(mix_area::MDAT);
    const bool has = go_mix_row(mdat, number_);
    v.set(QStringLiteral("SSDATE"), has ? mdat.get(QStringLiteral("SDATE")) : Value::blank_date());
    v.set(QStringLiteral("ssman"), has ? mdat.get(QStringLiteral("S_MAN")) : Value(QString()));
    v.set(QStringLiteral("WC_FORMULA"), QStringLiteral("F=A+B·C/W"));
    v.set(QStringLiteral("START_CODE"), 0);
    v.set(QStringLiteral("LAST_CODE"), 0);
    // The kind's approval boxes first, so that a kind printed for the first time gets its
    // three boxes before the dialog makes its print row.
    gul();
    mdesig1_uncomputed() = uncomputed_;
    인쇄_시방(this);
    mdesig1_uncomputed().clear();
}

void Ymdesign1Screen::click_인쇄()
{
    if (!messages().ask(kAsk, QStringLiteral("재료량인쇄"))) return;
    시방배합인쇄1();
}

void Ymdesign1Screen::prbogo()
{
    시방배합인쇄();
    if (run_) {
        put_values(trial::design_report(*run_));
        // The lines as the report prints them beside their correlation.
        static const char* kLines[] = {"LINE20", "LINE25", "LINE40"};
        for (int i = 0; i < 3; ++i)
            sibang_values().set(QString::fromLatin1(kLines[i]),
                                Value(run_->result.lines[size_t(i)].caption.trimmed()));
    }
    ValueMap& v = sibang_values();
    Cursor& mdat = design_area(mix_area::MDAT);
    const bool has = go_mix_row(mdat, number_);
    v.set(QStringLiteral("SSDATE"), has ? mdat.get(QStringLiteral("SDATE")) : Value::blank_date());
    v.set(QStringLiteral("ssman"), has ? mdat.get(QStringLiteral("S_MAN")) : Value(QString()));
    Cursor& m = design_area(mix_area::MDESIGN);
    select_mix_number(m, number_);
}

void Ymdesign1Screen::click_근거인쇄()
{
    if (!messages().ask(kAsk, QStringLiteral("재료량인쇄"))) return;
    prbogo();
    그래프인쇄();
    인쇄_ynasa(this);
    go_mix_row(design_area(mix_area::BCH), number_);
}

namespace {

const QString kBasisKind = QStringLiteral("PRBOGO");
constexpr int kBasisPages = 6;

}  // namespace

QString Ymdesign1Screen::pages_kind() const { return kBasisKind; }
int Ymdesign1Screen::page_count() const { return kBasisPages; }
QString Ymdesign1Screen::page_key(int page) const { return kBasisKind + QString::number(page); }
QString Ymdesign1Screen::page_layout(int page) const
{
    return Layout::find(shell().resolve(QStringLiteral("print")), page_key(page));
}

void Ymdesign1Screen::print_pages(int mode, int page, const PrintRequest& req)
{
    Shell& s = shell();
    PubVar& g = s.g;
    g.빈양식인쇄매수 = 0;
    const QString folder = s.resolve(QStringLiteral("print"));
    const int first = page == 0 ? 1 : page, last = page == 0 ? kBasisPages : page;
    if (first < 1 || last > kBasisPages)
        throw Error(QStringLiteral("설계근거에 %1페이지는 없습니다").arg(page));
    // Every page is there before the first prints: the report is never printed in part.
    for (int n = first; n <= last; ++n)
        if (page_layout(n).isEmpty())
            throw Error(QStringLiteral("인쇄 양식 %1 이(가) 없습니다 (%2)").arg(page_key(n), folder));
    // The pages print over the mix number's own row of BCH (a blank row for a number without one).
    Cursor& bch = design_area(mix_area::BCH);
    CursorPlace keep(bch);
    MemoryRows rows(QStringLiteral("BCH"), bch.structure().names());
    rows.append(go_mix_row(bch, number_) ? bch.scatter() : QList<Value>(bch.structure().count(), Value()));
    struct Restore {
        PubVar& g;
        ~Restore()
        {
            g.finame = Value(kBasisKind);
            clear_picture_cache();
        }
    } restore{g};
    PrintOutput out(mode, req, g.form_name.data());
    for (int n = first; n <= last; ++n) {
        g.finame = Value(page_key(n));
        remove_page_working_copy(folder, n);
        const QString copy = page_working_copy(folder, n);
        Layout::copy_file(page_layout(n), copy);
        Layout lay = Layout::load(copy);
        apply_page_row_settings(lay, page_key(n));
        lay.shift(int(g.top_margin.to_number()), 0);
        lay.save(copy);
        ReportSource src;
        rows.go_top();
        src.rows = &rows;
        src.values = sibang_print_values();
        out.put(compose(lay, src));
        remove_page_working_copy(folder, n);
    }
    out.finish();
}

void Ymdesign1Screen::그래프인쇄()
{
    const SavedArray& yy = array(QStringLiteral("YY"));
    const SavedArray& wcb = array(QStringLiteral("WCB"));
    for (int k = 1; k <= 3; ++k) {
        Cursor* c = areas_->area(26 + k);
        if (!c) throw Error(QStringLiteral("차트 표 GWC%1이(가) 열려 있지 않습니다").arg(k));
        // A table short of its four rows is completed, so every level has its row.
        while (c->reccount() < 4) c->append_blank();
        c->go_top();
        std::array<trial::Num, 4> wc, st;
        for (int i = 1; i <= 4 && !c->eof(); ++i, c->skip(1)) {
            set_field(*c, QStringLiteral("RR"), yy.at(k, i));
            set_field(*c, QStringLiteral("WC"), wcb.at(k, i));
            if (!wcb.at(k, i).is_null()) wc[size_t(i - 1)] = wcb.at(k, i).to_number();
            if (!yy.at(k, i).is_null()) st[size_t(i - 1)] = yy.at(k, i).to_number();
        }
        feed_chart(*c, {QStringLiteral("GEN1")}, trial::chart_text(wc, st));
        if (c->has_changes()) commit_or_keep(*c);
        // The chart the report's line page draws.
        c->go_top();
        sibang_values().set(QStringLiteral("WC_CHART%1").arg(k), c->get(QStringLiteral("GEN1")));
    }
}

void Ymdesign1Screen::규격별인쇄()
{
    prbogo();
    if (!run_) return;
    // The row of the code box as this computation left it.
    Cursor& m = design_area(mix_area::MDESIGN);
    select_mix_number(m, number_);
    const double code = field(QStringLiteral("Text2"))->number();
    trial::SheetRow row;
    row.code = code;
    m.set_order({});
    m.go_top();
    int index = 0;
    bool found = false;
    for (; !m.eof(); m.skip(1), ++index)
        if (m.get(QStringLiteral("CODE")).to_number() == code) {
            found = true;
            break;
        }
    QStringList problems;
    if (found) {
        row.type = m.get(QStringLiteral("TYPE")).to_text();
        if (index < run_->result.rows.size() && run_->result.rows[index]) {
            static const char* kFields[] = {"G25",    "G19",     "G40",     "SAND",  "SAND2",  "SAND3",
                                            "CEMENT", "CEMENT2", "CEMENT3", "WATER", "WATER2", "ADM",
                                            "ADM1",   "ADM2",    "ADM3",    "UTW",   "SA",     "WC"};
            std::array<double, 18> q{};
            for (int k = 0; k < 18; ++k) q[size_t(k)] = m.get(QString::fromLatin1(kFields[k])).to_number();
            row.quantities = q;
        } else {
            problems << QStringLiteral("코드 %1은(는) 이번 계산으로 구하지 못해 재료량을 비워 인쇄합니다")
                            .arg(num_plain(code));
        }
        field(QStringLiteral("Text5"))->setText(row.type.trimmed());
    } else {
        problems << QStringLiteral("%1번 배합에 코드 %2의 규격이 없습니다").arg(number_, num_plain(code));
    }
    put_values(trial::specification_sheet(*run_, row, &problems));
    sibang_values().set(QStringLiteral("SPEC_CODE"), Value(num_plain(code)));
    sibang_values().set(QStringLiteral("SPEC_TYPE"), Value(row.type.trimmed()));
    if (!problems.isEmpty()) warning_->show_problems(warning_->problems() + problems);
}

void Ymdesign1Screen::click_규격별인쇄()
{
    if (!messages().ask(kAsk, QStringLiteral("재료량인쇄"))) return;
    globals().finame = QStringLiteral("CONMIX1");
    lookup_code();
    규격별인쇄();
    gul();
    인쇄_시방(this);
}

void Ymdesign1Screen::click_배합정리()
{
    const QString n = number_;
    if (!messages().ask(n + QStringLiteral("번 배합중 중복 규격을 삭제 합니다!"),
                        QStringLiteral("종료 확인")))
        return;
    Cursor& m = design_area(mix_area::MDESIGN);
    m.set_buffering(Buffering::Table);
    select_mix_number(m, n);
    m.set_order({});
    // One row of each size, strength and slump: the one stored last.
    struct Kept {
        QString size;
        double strength, slump;
        QList<Value> values;
    };
    QList<Kept> kept;
    for (m.go_top(); !m.eof(); m.skip(1)) {
        Kept k{m.get(QStringLiteral("GMAX")).to_text().trimmed(), m.get(QStringLiteral("HCGD")).to_number(),
               m.get(QStringLiteral("SLMP")).to_number(), m.scatter()};
        auto same = [&k](const Kept& o) {
            return o.size == k.size && o.strength == k.strength && o.slump == k.slump;
        };
        auto it = std::find_if(kept.begin(), kept.end(), same);
        if (it == kept.end())
            kept << k;
        else
            *it = k;
    }
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        const double sa = text_value(a.size), sb = text_value(b.size);
        if (sa != sb) return sa < sb;
        if (a.strength != b.strength) return a.strength < b.strength;
        return a.slump < b.slump;
    });
    // The rows go and their kept copies come in one commit: either all of it is stored or
    // none of it, and what is not stored stays pending.
    m.go_top();
    m.delete_where([](const Cursor&) { return true; });
    for (const Kept& k : kept) {
        m.append_blank();
        m.gather(k.values);
    }
    const bool stored = commit_or_keep(m);
    select_mix_number(m, n);
    show_spec_row();
    if (stored) messages().info(QStringLiteral("중복 규격을 삭제 완료!"));
}

void Ymdesign1Screen::click_동하중용배합전송()
{
    Shell& s = shell();
    s.g.mmsx = number_;
    TransferHooks hooks;
    hooks.map_drives = [&s] {
        // The drive table takes a work area of its own, so no screen's table is closed.
        const int was = s.areas.selected();
        s.areas.select(s.areas.lowest_free());
        const PeripherySettings settings = PeripherySettings::load(s.program_folder());
        drive_연결1(s, settings, mounted_share_connector(settings));
        s.areas.select(was);
    };
    hooks.show_file = file_viewer() ? file_viewer() : view_mix_file;
    const TransferResult r = transfer_mix_files(s, number_, hooks);
    if (!r.refused.isEmpty()) {
        messages().warn(r.refused);
        return;
    }
    for (int i = 0; i < r.written.size(); ++i) messages().info(QStringLiteral("완료!!"));
    if (!r.failed.isEmpty()) messages().warn(r.failed);
}

void Ymdesign1Screen::click_조회()
{
    shell().areas.select(mix_area::MDESIGN);
    mixbrow(this);
}

void Ymdesign1Screen::click_인쇄코드번호()
{
    Cursor& m = design_area(mix_area::MDESIGN);
    select_mix_number(m, number_);
    shell().areas.select(mix_area::MDESIGN);
    mixbrow(this);
}

}  // namespace kv
