#include "screens/design/nasa_data.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "calc/design/design.h"
#include "calc/mix/range_lookup.h"
#include "framework/commits.h"
#include "screens/design/design_form.h"
#include "screens/design/design_widgets.h"
#include "shell/design/design_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

constexpr int kBox = 64, kHeight = 21;

QString named_text(const char* name)
{
    const std::optional<Value> v = shell().names.value(QString::fromUtf8(name));
    return v ? v->to_text().trimmed() : QString();
}

std::optional<double> named_number(const char* name)
{
    const std::optional<Value> v = shell().names.value(QString::fromUtf8(name));
    if (!v || v->is_null()) return std::nullopt;
    return v->to_number();
}

QString figure(std::optional<double> v) { return v ? num_plain(round_half_away(*v, 2)) : QString(); }

}  // namespace

NasaDataScreen::NasaDataScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nasa_data"));
    setWindowTitle(QStringLiteral("설계과정 데이타 입력"));
    // Opened from the four-batch screen it edits that screen's document, not a print copy.
    const int four = shell().areas.area_of(kFourBatchTable);
    four_batch_ = four != 0;
    document_area_ = four ? four : shell().areas.area_of(kDesignTable);
    guarded(QStringLiteral("nasa_data.Init"), [&] {
        build();
        stand_on_rows();
        fill_shown();
        for (QLineEdit* e : boxes_)
            if (auto* b = dynamic_cast<Bound*>(e)) b->refresh();
    });
}

DesignBox* NasaDataScreen::bound(const QString& name, const QString& field, int area, const QString& mask)
{
    auto* b = new DesignBox(field, this, area, mask);
    b->setObjectName(name);
    b->setFixedSize(kBox, kHeight);
    // A typed value waits in the table's buffer; the calling screen's next recompute takes it.
    b->set_after(nullptr);
    if (area <= 0) b->setEnabled(false);
    boxes_.insert(name, b);
    return b;
}

QLineEdit* NasaDataScreen::unbound(const QString& name)
{
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setFixedSize(kBox, kHeight);
    boxes_.insert(name, e);
    return e;
}

void NasaDataScreen::build()
{
    Shell& s = shell();
    PubVar& g = s.g;
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(6, 4, 6, 4);
    top->setSpacing(4);

    // The mix number.
    auto* head = new QHBoxLayout;
    number = new QComboBox(this);
    number->setObjectName(QStringLiteral("mda_Cbo"));
    number->addItems(g.amsx.isEmpty() ? QStringList{QStringLiteral("1")} : g.amsx);
    const Cursor* doc = document_area_ ? s.areas.area(document_area_) : nullptr;
    const QString msx = doc && !doc->eof() ? doc->get(QStringLiteral("MSX")).to_text().trimmed() : QString();
    if (msx.isEmpty()) g.msx = QStringLiteral("1");
    const int shown = int(text_value(msx));
    number->setCurrentIndex(shown > 1 && shown <= number->count() ? shown - 1 : 0);
    connect(number, qOverload<int>(&QComboBox::activated), this,
            [this](int i) { guarded(QStringLiteral("mda_Cbo.Valid"), [&] { choose_number(i); }); });
    head->addWidget(number);
    head->addWidget(new QLabel(QStringLiteral("번 배합 설계 데이타 입력"), this));
    head->addStretch();
    top->addLayout(head);

    // GISA and GIWA are the base values the first screen's design calculation writes: there they
    // are shown, not typed.
    auto* caller = dynamic_cast<DesignForm*>(g.form_name.data());
    const bool base_values_computed = caller && caller->first_screen();

    auto* row = new QHBoxLayout;
    top->addLayout(row);
    auto section = [&](const QString& title, QGridLayout** grid) {
        auto* box = new QGroupBox(title, this);
        *grid = new QGridLayout(box);
        (*grid)->setContentsMargins(4, 2, 4, 2);
        (*grid)->setVerticalSpacing(2);
        return box;
    };
    auto add = [&](QGridLayout* grid, int r, const char* caption, QLineEdit* e) {
        grid->addWidget(new QLabel(QString::fromUtf8(caption), e->parentWidget()), r, 0);
        grid->addWidget(e, r, 1);
    };
    QGridLayout* g1 = nullptr;
    row->addWidget(section(QStringLiteral("1.설계조건"), &g1));
    add(g1, 0, "배합번호", bound(QStringLiteral("Text1"), QStringLiteral("SNO"), document_area_));
    add(g1, 1, "규 격 명", unbound(QStringLiteral("Text2")));
    add(g1, 2, "설계기준강도", unbound(QStringLiteral("Text3")));
    add(g1, 3, "골재최대치수", unbound(QStringLiteral("Text4")));
    add(g1, 4, "슬럼프", unbound(QStringLiteral("Text5")));
    add(g1, 5, "공기량", bound(QStringLiteral("Text6"), QStringLiteral("VV"), mix_area::MDATA));
    add(g1, 6, "설계일자", bound(QStringLiteral("Text7"), QStringLiteral("SDATE"), mix_area::MDATA));
    add(g1, 7, "설 계 자", bound(QStringLiteral("Text8"), QStringLiteral("S_MAN"), mix_area::MDATA));
    g1->setRowStretch(8, 1);
    box(QStringLiteral("Text2"))->setFixedWidth(110);
    box(QStringLiteral("Text7"))->setFixedWidth(90);

    QGridLayout* g2 = nullptr;
    row->addWidget(section(QStringLiteral("2.적용시방기준"), &g2));
    add(g2, 0, "골재최대치수", unbound(QStringLiteral("Text9")));
    add(g2, 1, "기준S/a(%)", bound(QStringLiteral("Text10"), QStringLiteral("GISA"), document_area_, "99.9"));
    add(g2, 2, "기준잔골재 F.M", bound(QStringLiteral("Text11"), QStringLiteral("PFM"), mix_area::MIXDATA));
    add(g2, 3, "기준공기량(%)", bound(QStringLiteral("Text12"), QStringLiteral("VV"), mix_area::MDATA));
    add(g2, 4, "기준슬럼프", bound(QStringLiteral("Text13"), QStringLiteral("PSL"), mix_area::MIXDATA));
    add(g2, 5, "시멘트K강도", bound(QStringLiteral("Text16"), QStringLiteral("CC"), mix_area::DEWCIP));
    add(g2, 6, "기준W/C(%)", bound(QStringLiteral("Text17"), QStringLiteral("PWC"), mix_area::MIXDATA));
    add(g2, 7, "기준단위수량",
        bound(QStringLiteral("Text18"), QStringLiteral("GIWA"), document_area_, "999.9"));
    add(g2, 8, "용적기준공기량(%)", bound(QStringLiteral("Text19"), QStringLiteral("BB"), mix_area::DEAIRON));
    add(g2, 9, "설계공기량(%)", unbound(QStringLiteral("Text20")));
    add(g2, 10, "관계식 A값", bound(QStringLiteral("Text23"), QStringLiteral("AA"), mix_area::TEWCIP));
    add(g2, 11, "관계식 B값", bound(QStringLiteral("Text24"), QStringLiteral("BB"), mix_area::TEWCIP));
    if (base_values_computed)
        for (const char* name : {"Text10", "Text18"})
            if (auto* b = dynamic_cast<DesignBox*>(box(QString::fromLatin1(name)))) b->set_shown_only();

    // The material test results.
    QGridLayout* g3 = nullptr;
    auto* materials = section(QStringLiteral("3.사용자재 시험결과"), &g3);
    const char* heads[] = {"자 재 명", "밀 도", "조립율", "사용량(%)", "희석비"};
    for (int c = 0; c < 5; ++c) g3->addWidget(new QLabel(QString::fromUtf8(heads[c]), materials), 0, c);
    struct Material {
        const char* name;
        const char* density;
        const char* fm;
        const char* share;
    };
    const Material rows[] = {{"시멘트(C1)", "CBIJ", nullptr, nullptr},
                             {"시멘트(C2)", "CBIJ2", nullptr, "FLYC2"},
                             {"잔골재(S1)", "SBIJU1", "S1FM", "S1PRO"},
                             {"잔골재(S2)", "SBIJU2", "S2FM", "S2PRO"},
                             {"합성조립율", "SBIJU", "SFM", nullptr}};
    for (int r = 0; r < 5; ++r) {
        const Material& m = rows[r];
        g3->addWidget(new QLabel(QString::fromUtf8(m.name), materials), r + 1, 0);
        const QString key = QStringLiteral("M%1").arg(r + 1);
        g3->addWidget(bound(key + QStringLiteral("D"), QString::fromLatin1(m.density), mix_area::MDATA),
                      r + 1, 1);
        g3->addWidget(m.fm ? static_cast<QLineEdit*>(
                                 bound(key + QStringLiteral("F"), QString::fromLatin1(m.fm), mix_area::MDATA))
                           : unbound(key + QStringLiteral("F")),
                      r + 1, 2);
        QLineEdit* share = nullptr;
        if (r == 0)
            share = unbound(QStringLiteral("Text31"));
        else if (r == 1)
            share = bound(QStringLiteral("Text32"), QStringLiteral("FLYC2"), mix_area::FLY);
        else if (m.share)
            share = bound(key + QStringLiteral("P"), QString::fromLatin1(m.share), mix_area::MDATA);
        else
            share = unbound(key + QStringLiteral("P"));
        g3->addWidget(share, r + 1, 3);
        g3->addWidget(unbound(key + QStringLiteral("H")), r + 1, 4);
    }
    g3->setRowStretch(6, 1);  // the rows stand under their captions
    if (auto* c2 = dynamic_cast<DesignBox*>(box(QStringLiteral("Text32"))))
        c2->set_after([this] { show_c1_share(); });
    row->addWidget(materials);

    // The correction coefficients.
    QGridLayout* g4 = nullptr;
    top->addWidget(section(QString(), &g4));
    g4->addWidget(new QLabel(QStringLiteral("항 목"), this), 0, 0);
    g4->addWidget(new QLabel(QStringLiteral("잔골재율보정(S/A)"), this), 0, 1, 1, 2);
    g4->addWidget(new QLabel(QStringLiteral("단위수량보정(물)"), this), 0, 3, 1, 2);
    struct Correction {
        const char* item;
        const char* sa;
        const char* sa_mask;
        const char* sa_after;
        const char* water;
        const char* water_mask;
        const char* water_after;
    };
    const Correction corrections[] = {
        {"잔골재조립이 0.1만큼 클(작을)때 마다", "MFM", "9.9", "만큼 크게(작게) 한다", nullptr, nullptr,
         nullptr},
        {"슬럼프값이 1cm 만큼 클(작을)때 마다", "SSJ", "99.9", "만큼 크게(작게) 한다", "SS", "9.9",
         "만큼 크게(작게) 한다"},
        {"공기량이 1% 만큼 클(작을)때 마다", "AIR1", "9.9", "만큼 작게(크작게) 한다", "AIR", "9.9",
         "만큼 작게(크게) 한다"},
        {"물시멘트비가 0.5 만큼 클(작을)때 마다", "MUL", "9.9", "만큼 크게(작게) 한다", nullptr, nullptr,
         nullptr},
        {"S/a비가 1% 만큼 클(작을)때 마다", nullptr, nullptr, nullptr, "JAN", "9.9", "만큼 크게(작게) 한다"},
        {"부순 골재 사용시", "NC1", "9.9", "만큼 크게 한다", "NC", "99.9", "만큼 크게 한다"},
        {"부순 잔골재 사용시", "SC1", "9.9", "만큼 크게 한다", "SC", "99.9", "만큼 크게 한다"},
        {"작업성(Workability) 보정", "KC1", "9.9", "만큼 크게 한다", "KC", "99.9", "만큼 크게 한다"},
    };
    int r = 1;
    for (const Correction& c : corrections) {
        g4->addWidget(new QLabel(QString::fromUtf8(c.item), this), r, 0);
        auto place = [&](const char* field, const char* mask, const char* after, int col) {
            if (!field) {
                g4->addWidget(new QLabel(QStringLiteral("보정하지 않음"), this), r, col, 1, 2);
                return;
            }
            g4->addWidget(bound(QString::fromLatin1(field), QString::fromLatin1(field), mix_area::MIXDATA,
                                QString::fromLatin1(mask)),
                          r, col);
            g4->addWidget(new QLabel(QString::fromUtf8(after), this), r, col + 1);
        };
        place(c.sa, c.sa_mask, c.sa_after, 1);
        place(c.water, c.water_mask, c.water_after, 3);
        ++r;
    }
    g4->setColumnStretch(5, 1);
    resize(940, 620);
}

void NasaDataScreen::stand_on_rows()
{
    Shell& s = shell();
    // The first design conditions row of the mix number the areas are set to.
    if (Cursor* m = s.areas.area(mix_area::MDATA)) m->go_top();
    const design::TypeKey k = design::read_type_key(named_text("GGU"));
    auto stand = [&](int area, auto read) {
        Cursor* c = s.areas.area(area);
        if (!c) return;
        const auto rows = read(*c);
        const int i = find_range(rows, k.size, k.HC);
        if (i >= 0 && rows[i].recno > 0)
            c->go_to(rows[i].recno);
        else
            c->go_top();
    };
    stand(mix_area::MIXDATA, read_base_rows);
    stand(mix_area::DEWCIP, read_building_rows);
    stand(mix_area::TEWCIP, read_civil_rows);
    stand(mix_area::FLY, read_binder_share_rows);
    stand(mix_area::DEAIRON, read_air_rows);
}

void NasaDataScreen::fill_shown()
{
    Shell& s = shell();
    // The specification by its parts between the hyphens; its design strength.
    const QString type = named_text("GGU");
    const design::TypeKey k = design::read_type_key(type);
    box(QStringLiteral("Text2"))->setText(type);
    box(QStringLiteral("Text3"))->setText(figure(named_number("HC")));
    const QString size = k.GGM.isEmpty() ? QString() : k.GGM + QStringLiteral("mm");
    box(QStringLiteral("Text4"))->setText(size);
    box(QStringLiteral("Text9"))->setText(size);
    box(QStringLiteral("Text5"))
        ->setText(k.SSLMP > 0 ? num_plain(k.SSLMP) + QStringLiteral("mm") : QString());
    const Cursor* m = s.areas.area(mix_area::MDATA);
    const Value vv = m && !m->eof() ? m->get(QStringLiteral("VV")) : Value();
    box(QStringLiteral("Text20"))->setText(vv.is_null() ? QString() : num_plain(vv.to_number()));
    show_c1_share();
}

void NasaDataScreen::show_c1_share()
{
    // The C1 share is what the C2 and C3 shares of the binder row the design uses leave, the
    // row whose C2 share the box beside it shows: never a share of another row or run.
    const Cursor* fly = shell().areas.area(mix_area::FLY);
    QString shown;
    if (fly && !fly->eof()) {
        const Value c2 = fly->get(QStringLiteral("FLYC2")), c3 = fly->get(QStringLiteral("FLYC3"));
        shown = num_plain(round_half_away(100 - c2.to_number() - c3.to_number(), 2));
    }
    box(QStringLiteral("Text31"))->setText(shown);
}

void NasaDataScreen::choose_number(int index)
{
    Shell& s = shell();
    const int n = index + 1;
    s.g.msx1 = QString::number(n);
    for (int a = mix_area::MDESIGN; a <= mix_area::MDES; ++a) {
        Cursor* c = s.areas.area(a);
        if (c) select_mix_number(*c, double(n));
    }
    // The boxes show and edit the chosen number's rows; the C1 share follows the C2 share
    // shown beside it.
    stand_on_rows();
    for (QLineEdit* e : boxes_)
        if (auto* b = dynamic_cast<Bound*>(e)) b->refresh();
    show_c1_share();
}

void NasaDataScreen::commit_all()
{
    if (committed_) return;
    committed_ = true;
    Shell& s = shell();
    QStringList kept;
    const int areas[] = {mix_area::MDATA,  mix_area::MIXDATA, document_area_,   mix_area::TEWCIP,
                         mix_area::DEWCIP, mix_area::FLY,     mix_area::DEAIRON};
    for (const int a : areas) {
        Cursor* c = a > 0 ? s.areas.area(a) : nullptr;
        if (!c || !c->has_changes()) continue;
        const QStringList derived = a != document_area_ ? QStringList()
                                    : four_batch_       ? four_batch_recomputed_fields()
                                                        : design_recomputed_fields();
        const CommitOutcome r = commit_document(*c, CommitKind::Closing, derived);
        if (r == CommitOutcome::Pending || r == CommitOutcome::Discarded) kept << c->table();
    }
    if (!kept.isEmpty())
        messages().warn(QStringLiteral("다음 표에 입력한 내용을 저장하지 못했습니다: %1")
                            .arg(kept.join(QStringLiteral(", "))));
}

void NasaDataScreen::closeEvent(QCloseEvent* e)
{
    // A box left by the close stores what was typed into it first.
    if (QWidget* f = focusWidget())
        if (auto* b = dynamic_cast<DesignBox*>(f)) b->leave();
    guarded(QStringLiteral("nasa_data.Unload"), [&] { commit_all(); });
    QWidget::closeEvent(e);
}

}  // namespace kv
