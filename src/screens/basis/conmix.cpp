#include "screens/basis/conmix.h"

#include <QDir>
#include <QGridLayout>

#include "base/numtext.h"
#include "base/paths.h"
#include "calc/basis/mix_basis.h"
#include "framework/field_edit.h"
#include "framework/input_box.h"
#include "framework/mix_lookup.h"
#include "report/render.h"
#include "report/source.h"
#include "screens/basis/basis_values.h"
#include "shell/commits.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_engine.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/print/gul.h"
#include "shell/print/prt_docu.h"
#include "shell/shell.h"

namespace kv {

using namespace basis;

namespace {

const QString kBadSize = QStringLiteral("골재종류가 정상이 아닙니다!!");

MixEngine engine()
{
    Shell& s = shell();
    return MixEngine(s.areas, mix_globals(s.g, s.program_folder()));
}

bool size_is_digit(const QString& gmax)
{
    const QString t = gmax.trimmed();
    return !t.isEmpty() && t.front().isDigit();
}

QString log_path()
{
    return find_path_ci(QDir(shell().program_folder()).filePath(QStringLiteral("TDBF/CON_GAESAN.TXT")));
}

// A specified-mix row as the sheet is built for it.
struct SheetRow {
    int recno = 0;
    double code = 0;
    QString gmax, type;
    double hcgd = 0, slmp = 0;
};

SheetRow row_of(const Cursor& md)
{
    return {md.recno(),
            md.get(QStringLiteral("CODE")).to_number(),
            md.get(QStringLiteral("GMAX")).to_text().trimmed(),
            md.get(QStringLiteral("TYPE")).to_text(),
            md.get(QStringLiteral("HCGD")).to_number(),
            md.get(QStringLiteral("SLMP")).to_number()};
}

// The values that name the sheet's row on the form.
QHash<QString, QString> row_values(const QString& msx, const Value& code, const QString& type)
{
    return {{QStringLiteral("P_MSX"), msx},
            {QStringLiteral("P_SNO"), code.is_null() ? QString() : num_plain(code.to_number())},
            {QStringLiteral("P_TYPE"), type.trimmed()}};
}

// The sheet of one row computed by the shared engine, without writing anything; the
// engine's message when it could not be built.
std::optional<MixBasisSheet> sheet_for(MixEngine& e, const QString& msx, const SheetRow& r, QString& message)
{
    if (!size_is_digit(r.gmax)) {
        message = kBadSize;
        return std::nullopt;
    }
    const double slump = slump_mm(r.slmp);
    const SpecOutcome o = e.compute_only(msx, r.gmax, r.hcgd, slump);
    if (!o.ok) {
        message = o.log_line;
        return std::nullopt;
    }
    return mix_basis_sheet(e.w, {r.gmax, r.hcgd, slump, e.w.ggun == 1});
}

QHash<QString, QString> blank_sheet()
{
    QHash<QString, QString> v;
    for (const QString& n : sheet_names()) v.insert(n, QString());
    return v;
}

}  // namespace

QString bulk_print_question(const QString& n)
{
    return n + QStringLiteral("번 배합을 전체 인쇄 하시겠습니까? ");
}

ConmixScreen::ConmixScreen(QWidget* parent)
    : BasisForm(
          {QStringLiteral("CONMIX"), QStringLiteral("배합근거"), QStringLiteral("콘크리트 배합설계표"), 1},
          parent)
{
    QFont mono(QStringLiteral("NanumGothicCoding"));
    mono.setPointSizeF(9);
    auto line = [&](const QString& name) {
        QLabel* l = shown(name, 0);
        l->setFont(mono);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setFrameShape(QFrame::NoFrame);
        return l;
    };

    QWidget* header = nullptr;
    auto* h = header_grid(header);
    h->setHorizontalSpacing(4);
    h->setVerticalSpacing(1);
    auto* mix = new MixLookup(this);
    mix->setObjectName(QStringLiteral("배합명"));
    h->addWidget(mix, 0, 0, 1, 5);
    auto* bulk = new QHBoxLayout;
    bulk_ = new QCheckBox(QStringLiteral("전체배합인쇄"), this);
    bulk_->setObjectName(QStringLiteral("전체배합인쇄"));
    number_ = new MaskEdit(QStringLiteral("99"), this);
    number_->setObjectName(QStringLiteral("번배합"));
    number_->setText(QStringLiteral("1"));
    number_->setFixedWidth(40);
    static_cast<MaskEdit*>(number_)->set_on_leave(
        [this] { guarded(QStringLiteral("번배합.Valid"), [this] { leave_bulk_number(); }); });
    bulk->addWidget(bulk_);
    bulk->addWidget(number_);
    bulk->addWidget(caption(QStringLiteral("번배합")));
    bulk->addStretch(1);
    h->addLayout(bulk, 0, 5, 1, 3);
    const char* conditions[7][2] = {{"설계공기량", "VVV"},    {"설계 강도       MPa", "HC"},
                                    {"시멘트 강도", "KKGD1"}, {"시멘트밀도", "CCBIJ"},
                                    {"잔골재밀도", "SSBIJU"}, {"골재 밀도", "GGBIJU"},
                                    {"잔골재 조립율", "SSFM"}};
    for (int i = 0; i < 7; ++i) {
        h->addWidget(caption(QString::fromUtf8(conditions[i][0])), 1 + i / 4, 2 * (i % 4));
        h->addWidget(shown(QString::fromLatin1(conditions[i][1])), 1 + i / 4, 2 * (i % 4) + 1);
    }
    for (int i = 0; i < 5; ++i)
        h->addWidget(line(QStringLiteral("C%1").arg(i == 4 ? 6 : i == 3 ? 5 : i + 1)), 3 + i, 0, 1, 8);
    h->setRowStretch(8, 1);

    // The S/A block and the unit-water block, each line with its correction beside it.
    auto* body = new QVBoxLayout;
    body->setSpacing(2);
    auto* blocks = table(4, 0);
    const char* sa_values[8] = {"PSA", "SMP", "WPC", "FMJ", "DNNC1", "DSSC1", "DKKC1", "SAAR"};
    const char* wa_values[6] = {"PWA", "WSMP", "DNNC", "WC_WA", "DSSC", "WAAR"};
    blocks->addWidget(caption(QStringLiteral("절\n대\n잔\n골\n재\n율\n(S/A)")), 0, 0, 8, 1);
    for (int i = 0; i < 8; ++i) {
        blocks->addWidget(line(QStringLiteral("C%1").arg(7 + i)), i, 1);
        blocks->addWidget(shown(QString::fromLatin1(sa_values[i]), 56), i, 2);
    }
    blocks->addWidget(caption(QStringLiteral("결\n정")), 0, 3, 8, 1);
    blocks->addWidget(shown(QStringLiteral("DDS1"), 56), 0, 4, 8, 1, Qt::AlignVCenter);
    blocks->addWidget(vertical(QStringLiteral("단위수량")), 8, 0, 6, 1);
    for (int i = 0; i < 6; ++i) {
        blocks->addWidget(line(QStringLiteral("C%1").arg(15 + i)), 8 + i, 1);
        blocks->addWidget(shown(QString::fromLatin1(wa_values[i]), 56), 8 + i, 2);
    }
    blocks->addWidget(caption(QStringLiteral("결\n정")), 8, 3, 6, 1);
    blocks->addWidget(shown(QStringLiteral("DDC1"), 56), 8, 4, 6, 1, Qt::AlignVCenter);
    blocks->setColumnStretch(1, 1);
    body->addLayout(blocks);

    // The mix row: W/C, S/A, the materials, and a column for every admixture in use.
    auto* mixrow = table(2, 1);
    const char* heads[15][2] = {{"W/C", "CTW"}, {"S/A", "CTS"}, {"G1", "D2"},      {"G2", "D3"},
                                {"G3", "D4"},   {"G4", "D5"},   {"S1", "DN"},      {"S2", "DC"},
                                {"S3", "DC1"},  {"C1", "CT"},   {"C2", "TH"},      {"C3", "TN"},
                                {"W1", "WT"},   {"W2", "WT1"},  {nullptr, nullptr}};
    int col = 0;
    for (; heads[col][0]; ++col) {
        mixrow->addWidget(caption(QString::fromLatin1(heads[col][0])), 0, col);
        mixrow->addWidget(shown(QString::fromLatin1(heads[col][1]), 36), 1, col);
    }
    for (int a = 1; a <= kAdmixtureColumns; ++a, ++col) {
        QLabel* head = shown(QStringLiteral("P_AT%1").arg(a), 36);
        head->setAlignment(Qt::AlignCenter);
        head->setFrameShape(QFrame::NoFrame);
        mixrow->addWidget(head, 0, col);
        QLabel* amount = shown(QStringLiteral("P_AD%1").arg(a), 36);
        mixrow->addWidget(amount, 1, col);
        admixture_heads_ << head;
        admixture_amounts_ << amount;
    }
    body->addLayout(mixrow);
    body->addStretch(1);
    place(header, body, 200);
    init();
}

void ConmixScreen::show_admixture_columns()
{
    for (int a = 0; a < admixture_heads_.size(); ++a) {
        QLabel* head = admixture_heads_[a];
        const bool in_use = !head->text().isEmpty();
        if (!in_use && a < 4) head->setText(QStringLiteral("AD"));
        head->setVisible(in_use || a < 4);
        admixture_amounts_[a]->setVisible(in_use || a < 4);
    }
}

void ConmixScreen::fail(const QHash<QString, QString>& document, const QString& message)
{
    // The sheet of another specification is never left standing for this one.
    printable_ = false;
    messages().warn(message);
    QHash<QString, QString> values = blank_sheet();
    for (auto it = document.constBegin(); it != document.constEnd(); ++it) values.insert(it.key(), *it);
    show_report(values, {message});
    show_admixture_columns();
    finish_recompute();
}

void ConmixScreen::화면계산표시()
{
    printable_ = false;
    Cursor& c = doc();
    if (c.eof()) {
        show_report(blank_sheet(), {});
        show_admixture_columns();
        return;
    }
    QString msx = c.get(QStringLiteral("MSX")).to_text().trimmed();
    if (msx.isEmpty()) msx = QStringLiteral("1");
    const Num sno = num(c, "SNO");
    MixEngine e = engine();
    e.db_mix(msx);
    Cursor* md = shell().areas.area(mix_area::MDESIGN);
    if (!md) throw Error(QStringLiteral("배합설계 테이블(MDESIGN)이 열려 있지 않습니다"));
    define_mdesign_orders(*md);
    md->set_order(QStringLiteral("코드순"));
    md->go_top();
    const bool found = sno && md->locate([want = *sno](const Cursor& r) {
        return r.get(QStringLiteral("CODE")).to_number() == want;
    });
    if (!found) {
        fail(row_values(msx, c.get(QStringLiteral("SNO")), c.get(QStringLiteral("TYPE")).to_text()),
             QStringLiteral("%1번 배합에 규격번호 %2 이(가) 없습니다")
                 .arg(msx, sno ? num_plain(*sno) : QString()));
        return;
    }
    const SheetRow r = row_of(*md);
    Cursor& d = doc();
    set_field(d, QStringLiteral("SNO"), r.code);
    set_field(d, QStringLiteral("GMAX"), r.gmax);
    set_field(d, QStringLiteral("HCGD"), r.hcgd);
    set_field(d, QStringLiteral("SLMP"), r.slmp);
    set_field(d, QStringLiteral("TYPE"), r.type);
    const QHash<QString, QString> named = row_values(msx, Value(r.code), r.type);

    QString message;
    std::unique_ptr<MixLog> log = MixLog::create(log_path());
    const std::optional<MixBasisSheet> sheet = sheet_for(e, msx, r, message);
    if (!sheet) {
        if (message != kBadSize) log->write(message);
        log->close();
        fail(named, message);
        return;
    }
    log->close();
    QHash<QString, QString> values = sheet->values;
    for (auto it = named.constBegin(); it != named.constEnd(); ++it) values.insert(it.key(), *it);
    printable_ = true;
    show_report(values, {});
    show_admixture_columns();
    finish_recompute();
}

void ConmixScreen::leave_bulk_number(const PrintRequest& req)
{
    if (bulk_->isChecked()) 전체배합인쇄(req);
}

void ConmixScreen::전체배합인쇄(const PrintRequest& req)
{
    const QString n = QString::number(int(text_value(number_->text())));
    MessageRequest q;
    q.kind = BoxKind::Question;
    q.title = QStringLiteral("삭제");
    q.text = bulk_print_question(n);
    q.yes_no = true;
    q.cancel = true;
    q.default_answer = Answer::No;
    const Answer a = messages().show(q);
    bulk_->setChecked(false);
    if (a != Answer::Yes) return;

    Shell& s = shell();
    PubVar& g = s.g;
    // The print row of the kind: a new one is for a dot printer with a top margin of 8000.
    Cursor& seo = seo_area();
    if (!find_print_row(QStringLiteral("CONMIX"))) {
        seo.append_blank();
        seo.set(QStringLiteral("SEO"), QStringLiteral("CONMIX"));
        seo.set(QStringLiteral("PRT_TYPE"), 1);
        seo.set(QStringLiteral("T1_MARGIN"), 8000);
        commit_or_keep(seo);
    }
    g.top_margin = seo.get(QStringLiteral("PRT_TYPE")).to_number() == 1
                       ? seo.get(QStringLiteral("T1_MARGIN"))
                       : seo.get(QStringLiteral("T2_MARGIN"));
    s.areas.select(1);

    // The working copy PRT_FILE, moved up by the top margin; the shipped layout stays as it is.
    QString copy = Layout::find(print_folder(), QStringLiteral("PRT_FILE"));
    if (copy.isEmpty()) copy = QDir(print_folder()).filePath(QStringLiteral("PRT_FILE.layout"));
    Layout::copy_file(layout_path(QStringLiteral("CONMIX")), copy);
    Layout lay = Layout::load(copy);
    lay.shift(int(g.top_margin.to_number()), 0);
    lay.save(copy);

    MixEngine e = engine();
    e.db_mix(n);
    Cursor* md = s.areas.area(mix_area::MDESIGN);
    if (!md) throw Error(QStringLiteral("배합설계 테이블(MDESIGN)이 열려 있지 않습니다"));
    QList<SheetRow> rows;
    {
        CursorPlace place(*md);
        define_mdesign_orders(*md);
        md->set_order(QStringLiteral("코드순"));
        for (md->go_top(); !md->eof(); md->skip(1)) rows << row_of(*md);
    }

    PrintOutput out(1, req, this);
    QStringList failed;
    const ValueResolver globals_of = s.names.resolver();
    for (const SheetRow& r : rows) {
        QString message;
        const std::optional<MixBasisSheet> sheet = sheet_for(e, n, r, message);
        if (!sheet) {
            failed << QStringLiteral("%1: %2").arg(num_plain(r.code), message);
            continue;
        }
        // Each sheet is built for its own row and prints that row's values only.
        QHash<QString, QString> values = sheet->values;
        const QHash<QString, QString> named = row_values(n, Value(r.code), r.type);
        for (auto it = named.constBegin(); it != named.constEnd(); ++it) values.insert(it.key(), *it);
        MemoryRows one(
            QStringLiteral("CONMIX"),
            {QStringLiteral("DOCUNO"), QStringLiteral("MSX"), QStringLiteral("SNO"), QStringLiteral("TYPE")},
            {{Value(QString()), Value(n), Value(r.code), Value(r.type)}});
        ReportSource src;
        src.rows = &one;
        src.values = [&values, &globals_of](const QString& name,
                                            const QList<int>& idx) -> std::optional<Value> {
            if (idx.isEmpty())
                if (const auto it = values.constFind(name.toUpper()); it != values.constEnd())
                    return Value(*it);
            return globals_of(name, idx);
        };
        out.put(compose(lay, src));
    }
    out.finish();
    clear_picture_cache();
    if (!failed.isEmpty())
        messages().warn(QStringLiteral("%1번 배합에서 배합근거를 구하지 못해 인쇄하지 않은 규격:\n").arg(n) +
                        failed.join(QLatin1Char('\n')));
    // The screen shows its own document again, from its own mix number.
    recompute();
}

}  // namespace kv
