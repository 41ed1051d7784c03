#include "screens/trial/ymdesign.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "shell/commits.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/trial_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

struct BatchColumn {
    const char* name;
    const char* head;
    int decimals;
};
const BatchColumn kColumns[] = {{"wc", "W/C", 1}, {"sa", "S/A", 1}, {"w", "W", 3}, {"c", "C", 3},
                                {"f", "/AS", 3},  {"s", "S", 3},    {"g", "G", 3}, {"ad", "AD", 4}};

const char* kBlockCaption[] = {"초기 배합 (1차 시험 결과를 옆에 입력)",
                               "1차 시험에 의한 결과 (2차 시험 결과를 옆에 입력)",
                               "2차 시험에 의한 결과 (3차 시험 결과를 옆에 입력)", "3차 시험에 의한 결과"};

QLabel* head_label(const QString& t, QWidget* parent)
{
    auto* l = new QLabel(t, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("background:#dde4ee;border:1px solid #8090a8;padding:1px"));
    return l;
}

}  // namespace

YmdesignScreen::YmdesignScreen(QWidget* parent) : MixForm(QStringLiteral("YMDESIGN"), parent)
{
    setWindowTitle(QStringLiteral("조 회"));

    auto* top = new QVBoxLayout(this);
    top->setSpacing(4);
    auto* heading = new QLabel(QStringLiteral("시방배합 산출조정 (30 ℓ)"), this);
    QFont hf = heading->font();
    hf.setPointSize(hf.pointSize() + 6);
    hf.setBold(true);
    heading->setFont(hf);
    heading->setAlignment(Qt::AlignCenter);
    top->addWidget(heading);
    mde_Cbo = mix_number_combo(this, 3);
    mde_Cbo->setObjectName(QStringLiteral("mde_Cbo"));
    top->addLayout(number_heading(this, mde_Cbo, QStringLiteral("번 배합 시방배합 계산"), 3));

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(2);
    top->addLayout(grid);
    grid->addWidget(head_label(QStringLiteral("골재\n치수"), this), 0, 0);
    grid->addWidget(head_label(QStringLiteral("호칭\n강도"), this), 0, 1);
    grid->addWidget(head_label(QStringLiteral("슬럼프"), this), 0, 2);
    for (int c = 0; c < 8; ++c)
        grid->addWidget(head_label(QString::fromLatin1(kColumns[c].head), this), 0, 3 + c);
    const char* trial_heads[] = {"AIR", "SL", "SA보정", "작업성"};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(head_label(QString::fromUtf8(trial_heads[c]), this), 0, 11 + c);

    int row = 1;
    for (int block = 0; block < 4; ++block) {
        auto* cap = new QLabel(QString::fromUtf8(kBlockCaption[block]), this);
        QFont cf = cap->font();
        cf.setBold(true);
        cap->setFont(cf);
        grid->addWidget(cap, row++, 0, 1, 15);
        for (int i = 0; i < trial::kSizes; ++i, ++row) {
            const int n = block * 3 + i + 1;
            grid->addWidget(new QLabel(trial::size_text(i), this), row, 0, Qt::AlignCenter);
            const char* captions[] = {"강도", "슬"};
            for (int k = 0; k < 2; ++k) {
                auto* l = new QLabel(this);
                l->setObjectName(QString::fromUtf8(captions[k]) + QString::number(n));
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                l->setMinimumWidth(34);
                captions_.insert(l->objectName(), l);
                grid->addWidget(l, row, 1 + k);
            }
            for (int c = 0; c < 8; ++c) {
                MaskEdit* b =
                    display_box(this, QString::fromLatin1(kColumns[c].name) + QString::number(n), 58);
                batch_.insert(b->objectName(), b);
                grid->addWidget(b, row, 3 + c);
            }
            if (block == 3) continue;
            // The results of the trial made with this batch.
            const QString sfx = trial_suffix(block, i);
            struct In {
                const char* prefix;
                const char* mask;
                int width;
            };
            const In ins[] = {{"AIR", "99.9", 44}, {"SLM", "99.9", 44}, {"WK_", "99.9", 44}, {"WKS", "", 90}};
            for (int c = 0; c < 4; ++c) {
                auto* b = new BoundEdit(mix_area::BCH, QString::fromLatin1(ins[c].prefix) + sfx,
                                        QString::fromLatin1(ins[c].mask), this);
                b->setFixedWidth(ins[c].width);
                if (c == 3) b->setAttribute(Qt::WA_InputMethodEnabled);
                b->set_on_leave([this, b] { leave_trial(b); });
                bound_.insert(b->field(), b);
                grid->addWidget(b, row, 11 + c);
            }
        }
    }

    // The note on the standard values; the computation writes it, so it is not typed.
    auto* note = new QGridLayout;
    note->setSpacing(2);
    top->addLayout(note);
    auto tgk = [this](int k) {
        auto* b = new BoundEdit(mix_area::BCH, QStringLiteral("TGK%1").arg(k), QString(), this);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(46);
        b->setStyleSheet(QStringLiteral("background:#eef1f5"));
        bound_.insert(b->field(), b);
        return b;
    };
    auto* line1 = new QHBoxLayout;
    line1->setSpacing(2);
    line1->addWidget(new QLabel(QStringLiteral("※ 골재로서 보통입도의 모래(조립율"), this));
    line1->addWidget(tgk(1));
    line1->addWidget(new QLabel(QStringLiteral("정도) 및 부순돌을 사용한 물-시멘트비"), this));
    line1->addWidget(tgk(2));
    line1->addWidget(new QLabel(QStringLiteral("%"), this));
    line1->addStretch();
    note->addLayout(line1, 0, 0);
    auto* line2 = new QHBoxLayout;
    line2->setSpacing(2);
    line2->addWidget(new QLabel(QStringLiteral("슬럼프 약"), this));
    line2->addWidget(tgk(3));
    line2->addWidget(new QLabel(QStringLiteral("cm 공기량 약"), this));
    line2->addWidget(tgk(4));
    line2->addWidget(new QLabel(QStringLiteral("% 의 콘크리트에 대한 것으로 당공장에서 사용중인"), this));
    line2->addStretch();
    note->addLayout(line2, 1, 0);
    note->addWidget(new QLabel(QStringLiteral("원재료에 대한 표준 잔골재율 및 단위수량으로 정한다"), this), 2,
                    0);

    warning_ = new WarningLine(this);
    top->addWidget(warning_);
    top->addStretch();

    connect(mde_Cbo, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("mde_Cbo.Click"), [&] { choose(mde_Cbo->itemText(i)); });
    });

    // Opening: the current number; its BCH row made and stored when it has none.
    number_ = opening_number();
    mde_Cbo->setCurrentText(number_);
    guarded(QStringLiteral("YMDESIGN.Init"), [this] {
        if (make_mix_row(design_area(mix_area::BCH), number_)) commit_design_areas({mix_area::BCH});
        시방배합인쇄();
    });
}

void YmdesignScreen::choose(const QString& typed)
{
    const QString n = valid_number(typed);
    if (n.isEmpty()) {
        mde_Cbo->setCurrentText(number_);
        return;
    }
    number_ = n;
    mde_Cbo->setCurrentText(n);
    if (make_mix_row(design_area(mix_area::BCH), n)) commit_design_areas({mix_area::BCH});
    시방배합인쇄();
}

void YmdesignScreen::leave_trial(BoundEdit* b)
{
    guarded(QStringLiteral("YMDESIGN.Valid"), [&] {
        Cursor& bch = design_area(mix_area::BCH);
        if (!go_mix_row(bch, number_)) make_mix_row(bch, number_);
        // An emptied reading box holds no reading, not a 0.
        if (b->text().trimmed().isEmpty() && !b->field().startsWith(QLatin1String("WKS"))) {
            if (!bch.get(b->field()).is_null()) bch.set(b->field(), Value());
        } else {
            b->write();
        }
        시방배합인쇄();
    });
}

void YmdesignScreen::시방배합인쇄()
{
    Shell& s = shell();
    s.g.mmsx = number_;
    const trial::TrialInput in = read_trial_input(s.areas, number_);
    result_ = trial::compute_trials(in);
    {
        WidthReport widths;
        write_trial_notes(s.areas, number_, result_);
    }
    show_result(in);
    // What the computation wrote, and what was typed, reaches the table now.
    commit_design_areas({mix_area::BCH});
    go_mix_row(design_area(mix_area::BCH), number_);
    for (BoundEdit* b : bound_) b->refresh();
}

void YmdesignScreen::show_result(const trial::TrialInput& in)
{
    for (int n = 1; n <= 12; ++n) {
        const std::optional<trial::Batch>& b = result_.batch(n);
        const double values[] = {b ? b->wc : 0,
                                 b ? b->sa : 0,
                                 b ? b->water : 0,
                                 b ? b->cement : 0,
                                 b ? b->c2 : 0,
                                 b ? b->sand.value_or(0) : 0,
                                 b ? b->gravel.value_or(0) : 0,
                                 b ? b->admixture : 0};
        const bool known[] = {bool(b), bool(b),      bool(b),        bool(b),
                              bool(b), b && b->sand, b && b->gravel, bool(b)};
        for (int c = 0; c < 8; ++c) {
            MaskEdit* box = batch_box(QString::fromLatin1(kColumns[c].name), n);
            box->setText(known[c] ? num_to_text(values[c], 9, kColumns[c].decimals).trimmed() : QString());
        }
        // Strength and slump of the size's basis: the strength whole for 20 mm and the initial
        // 40 mm batch, with one decimal for 25 mm and the adjusted 40 mm batches.
        const int i = (n - 1) % 3;
        const trial::SizeBasis& sb = in.sizes[size_t(i)];
        const bool whole = i == 0 || n == 3;
        strength_caption(n)->setText(sb.found ? num_to_text(sb.HC, 5, whole ? 0 : 1).trimmed() : QString());
        slump_caption(n)->setText(sb.found ? num_to_text(sb.SL, 5, 1).trimmed() : QString());
    }
    warning_->show_problems(result_.problems);
}

void YmdesignScreen::closeEvent(QCloseEvent* e)
{
    if (auto* b = qobject_cast<BoundEdit*>(focusWidget())) leave_trial(b);
    guarded(QStringLiteral("YMDESIGN.Unload"), [] { commit_design_areas_closing({mix_area::BCH}); });
    e->accept();
}

}  // namespace kv
