/*
 * Edits the materials of one mix number and keeps two tables in step with what is typed. Boxes
 * bound to BCH are written to the number's row when left, whereas the MDAT boxes are plain copies,
 * loaded by load_mirrors() and written back together. Leaving a box ends in 화면계산표시(), which
 * recomputes the four aggregate composites, stores them with the copies, commits both tables and
 * refreshes the bound boxes. Because that step writes the copies back, they must be loaded for the
 * current number before it runs.
 */
#include "screens/trial/ypmda.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "calc/trial/trial_mix.h"
#include "shell/commits.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/mixdesign/trial_tables.h"
#include "shell/shell.h"

namespace kv {

namespace {

// One aggregate block of the form. The prefix joined with NM, B, M or Y and a source number gives
// the BCH fields, such as SB2 for the density of the second sand source.
struct Block {
    const char* caption;
    const char* prefix;   // field prefix in BCH: S, J, G, K
    const char* density;  // MDAT field of the composite density
    const char* fm;       // BCH field of the composite fineness modulus (sand: MDAT SFM)
};
// The position in this array is the block number used below: it sets the place in the layout, the
// pair of boxes in composites_ and the special handling of sand at 0.
const Block kBlocks[] = {{"모 래", "S", "SBIJ", "SFM"},
                         {"20MM", "J", "GBIJ20", "JFM"},
                         {"25MM", "G", "GBIJ25", "GFM"},
                         {"40MM", "K", "GBIJ40", "KFM"}};

QString fld(const char* prefix, const char* what, int i)
{
    return QString::fromLatin1(prefix) + QString::fromLatin1(what) + QString::number(i);
}

}  // namespace

YpmdaScreen::YpmdaScreen(QWidget* parent) : MixForm(QStringLiteral("YPMDA"), parent)
{
    setWindowTitle(QStringLiteral("단위수량S/A입력"));

    auto* top = new QVBoxLayout(this);
    top->setSpacing(4);
    PMDA_CBO = mix_number_combo(this, 3);
    PMDA_CBO->setObjectName(QStringLiteral("PMDA_CBO"));
    top->addLayout(number_heading(this, PMDA_CBO, QStringLiteral("번 배합설계 기준 데이타 입력"), 5));

    // Makes a box on a BCH field and files it under the upper-case name, the form in which box()
    // looks it up. The leave handler holds the box pointer by value, since the local b ends with
    // this call.
    auto bound = [this](QWidget* in, const QString& field, const QString& mask, int width) {
        auto* b = new BoundEdit(mix_area::BCH, field, mask, in);
        b->setFixedWidth(width);
        b->set_on_leave([this, b] { leave_bound(b); });
        bound_.insert(field.toUpper(), b);
        return b;
    };

    // The four aggregate blocks, two by two, and the admixtures beside them.
    auto* middle = new QHBoxLayout;
    top->addLayout(middle);
    auto* blocks = new QGridLayout;
    blocks->setSpacing(4);
    middle->addLayout(blocks);
    for (int k = 0; k < 4; ++k) {
        const Block& bl = kBlocks[k];
        auto* g = new QGroupBox(QString::fromUtf8(bl.caption), this);
        auto* gl = new QGridLayout(g);
        gl->setSpacing(2);
        gl->setContentsMargins(4, 4, 4, 4);
        const char* heads[] = {"산  지", "밀 도", "조립율", "점유율"};
        for (int c = 0; c < 4; ++c) {
            auto* h = new QLabel(QString::fromUtf8(heads[c]), g);
            h->setAlignment(Qt::AlignCenter);
            gl->addWidget(h, 0, c + 1);
        }
        for (int i = 1; i <= 4; ++i) {
            gl->addWidget(new QLabel(QString::number(i), g), i, 0);
            BoundEdit* nm = bound(g, fld(bl.prefix, "NM", i), {}, 112);
            nm->setAttribute(Qt::WA_InputMethodEnabled);
            gl->addWidget(nm, i, 1);
            gl->addWidget(bound(g, fld(bl.prefix, "B", i), QStringLiteral("9.99"), 48), i, 2);
            gl->addWidget(bound(g, fld(bl.prefix, "M", i), QStringLiteral("9.99"), 48), i, 3);
            gl->addWidget(bound(g, fld(bl.prefix, "Y", i), QStringLiteral("999"), 48), i, 4);
        }
        auto* comp = new QLabel(QStringLiteral("합성 밀 도 / 조립율"), g);
        comp->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gl->addWidget(comp, 5, 0, 1, 2);
        MaskEdit* cd = display_box(g, QStringLiteral("composite_density%1").arg(k), 48);
        MaskEdit* cf = display_box(g, QStringLiteral("composite_fm%1").arg(k), 48);
        gl->addWidget(cd, 5, 2);
        gl->addWidget(cf, 5, 3);
        // Density goes in before fineness, block by block; composite() computes its index from
        // this order.
        composites_ << cd << cf;
        blocks->addWidget(g, k / 2, k % 2);
    }

    // Admixtures: name and water reduction in BCH, dosage and dilution mirrored from MDAT.
    auto* adm = new QGroupBox(QStringLiteral("혼 화 제"), this);
    auto* al = new QGridLayout(adm);
    al->setSpacing(2);
    al->setContentsMargins(4, 4, 4, 4);
    const char* aheads[] = {"혼화제", "감수율", "사용량", "희석비"};
    for (int c = 0; c < 4; ++c) {
        auto* h = new QLabel(QString::fromUtf8(aheads[c]), adm);
        h->setAlignment(Qt::AlignCenter);
        al->addWidget(h, 0, c + 1);
    }
    for (int k = 1; k <= 10; ++k) {
        al->addWidget(new QLabel(QString::number(k), adm), k, 0);
        BoundEdit* nm = bound(adm, QStringLiteral("ADM%1").arg(k), {}, 112);
        nm->setAttribute(Qt::WA_InputMethodEnabled);
        al->addWidget(nm, k, 1);
        al->addWidget(bound(adm, QStringLiteral("AYY%1").arg(k), {}, 48), k, 2);
        // These boxes are not tied to a cursor; their key in mirrors_ is the MDAT field they stand
        // for. The key is stored as given while mirror() upper-cases its argument, so the names
        // passed in must already be upper case.
        auto mirror_box = [&](const QString& field, const QString& mask, int col) {
            auto* e = new MaskEdit(mask, adm);
            e->setObjectName(field);
            e->setFixedWidth(48);
            e->set_on_leave([this, e] { leave_mirror(e); });
            al->addWidget(e, k, col);
            mirrors_.insert(field, e);
        };
        // The field helpers count from 0 but the ADM and AYY names from 1, hence k - 1.
        mirror_box(dosage_field(k - 1), QStringLiteral("9.99"), 3);
        mirror_box(dilution_field(k - 1), QStringLiteral("9.99"), 4);
    }
    middle->addWidget(adm, 0, Qt::AlignTop);
    middle->addStretch();

    // Binders and the seasonal table.
    auto* bottom = new QHBoxLayout;
    top->addLayout(bottom);
    auto* bin = new QGroupBox(QStringLiteral("결 합 재"), this);
    auto* bnl = new QGridLayout(bin);
    bnl->setSpacing(2);
    bnl->setContentsMargins(4, 4, 4, 4);
    const char* bheads[] = {"산  지", "밀 도", "강 도"};
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(QString::fromUtf8(bheads[c]), bin);
        h->setAlignment(Qt::AlignCenter);
        bnl->addWidget(h, 0, c + 1);
    }
    // The two arrays go together by row: C2, for example, pairs the BCH name field HNM with the
    // MDAT density HSY.
    const char* names[] = {"CNM", "HNM", "HNM1"};
    const char* dens[] = {"CBIJ", "HSY", "CBIJ3"};
    for (int r = 0; r < 3; ++r) {
        bnl->addWidget(new QLabel(QStringLiteral("C%1").arg(r + 1), bin), r + 1, 0);
        BoundEdit* nm = bound(bin, QString::fromLatin1(names[r]), {}, 140);
        nm->setAttribute(Qt::WA_InputMethodEnabled);
        bnl->addWidget(nm, r + 1, 1);
        auto* e = new MaskEdit(QStringLiteral("9.99"), bin);
        e->setObjectName(QString::fromLatin1(dens[r]));
        e->setFixedWidth(48);
        e->set_on_leave([this, e] { leave_mirror(e); });
        bnl->addWidget(e, r + 1, 2);
        mirrors_.insert(QString::fromLatin1(dens[r]), e);
    }
    bnl->addWidget(bound(bin, QStringLiteral("CBJ"), {}, 60), 1, 3);
    bottom->addWidget(bin, 0, Qt::AlignTop);

    auto* season = new QGroupBox(QStringLiteral("계 절 별"), this);
    auto* sl = new QGridLayout(season);
    sl->setSpacing(2);
    sl->setContentsMargins(4, 4, 4, 4);
    const char* sheads[] = {"구 분", "적용기간", "W"};
    for (int c = 0; c < 3; ++c) {
        auto* h = new QLabel(QString::fromUtf8(sheads[c]), season);
        h->setAlignment(Qt::AlignCenter);
        sl->addWidget(h, 0, c);
    }
    // 적용기간 of the three seasons in GDT1..GDT3; the unit water of summer and winter in
    // GDT4 and GDT5 (the standard season's water is the design's own).
    const char* seasons[] = {"표준기", "하절기", "동절기"};
    for (int r = 0; r < 3; ++r) {
        sl->addWidget(new QLabel(QString::fromUtf8(seasons[r]), season), r + 1, 0);
        BoundEdit* p = bound(season, QStringLiteral("GDT%1").arg(r + 1), {}, 150);
        p->setAttribute(Qt::WA_InputMethodEnabled);
        sl->addWidget(p, r + 1, 1);
        // Rows 1 and 2 give GDT4 and GDT5. Row 0 gets no box, as r + 3 would name GDT3, which
        // already holds the winter period.
        if (r > 0) sl->addWidget(bound(season, QStringLiteral("GDT%1").arg(r + 3), {}, 60), r + 1, 2);
    }
    bottom->addWidget(season, 0, Qt::AlignTop);
    bottom->addStretch();

    warning_ = new WarningLine(this);
    top->addWidget(warning_);
    top->addStretch();

    connect(PMDA_CBO, &QComboBox::activated, this, [this](int i) {
        guarded(QStringLiteral("PMDA_CBO.Click"), [&] { choose(PMDA_CBO->itemText(i)); });
    });

    // Opening: the current number, its rows found (not made), the composites shown.
    number_ = opening_number();
    PMDA_CBO->setCurrentText(number_);
    // load_mirrors() has to come before the computation, which writes the copies back to MDAT:
    // with the boxes still empty, opening the screen would overwrite the stored densities and
    // dosages.
    guarded(QStringLiteral("YPMDA.Init"), [this] {
        go_mix_row(design_area(mix_area::BCH), number_);
        load_mirrors();
        화면계산표시();
    });
}

// Each block owns two neighbouring entries, so block 2 has its density at 4 and its fineness at 5.
// An index outside the list, as for block 4, gives nullptr.
MaskEdit* YpmdaScreen::composite(int block, bool fineness) const
{
    const int i = block * 2 + (fineness ? 1 : 0);
    return i >= 0 && i < composites_.size() ? composites_[i] : nullptr;
}

void YpmdaScreen::load_mirrors()
{
    Cursor& mdat = design_area(mix_area::MDAT);
    const bool has = go_mix_row(mdat, number_);
    for (auto it = mirrors_.begin(); it != mirrors_.end(); ++it) {
        // Without an MDAT row the boxes are emptied; otherwise the figures of the number shown
        // before would stay and pass for this one's.
        if (!has) {
            it.value()->clear();
            continue;
        }
        it.value()->set_number(mdat.get(it.key()).to_number());
    }
}

// Covers the BCH boxes only; the copies are set by load_mirrors() and the composites by the
// computation.
void YpmdaScreen::refresh()
{
    for (BoundEdit* b : bound_) b->refresh();
}

// A box merely passed through makes no row. A changed one makes rows in both tables, because the
// computation stores densities and copies only when the MDAT row exists.
void YpmdaScreen::leave_bound(BoundEdit* b)
{
    guarded(QStringLiteral("YPMDA.화면계산표시"), [&] {
        Cursor& bch = design_area(mix_area::BCH);
        if (b->isModified() && !go_mix_row(bch, number_)) {
            // What is typed for a number without rows is kept: its rows are made first.
            make_mix_row(bch, number_);
            make_mix_row(design_area(mix_area::MDAT), number_);
        }
        // The cursor is put on this number right before the write, as making or searching rows may
        // have left it elsewhere.
        go_mix_row(bch, number_);
        b->write();
        b->setModified(false);
        화면계산표시();
    });
}

// Nothing is stored here directly: the last loop of 화면계산표시() stores this box along with the other
// copies. That loop is skipped without an MDAT row, so a changed box has its row made first.
void YpmdaScreen::leave_mirror(MaskEdit* e)
{
    guarded(QStringLiteral("YPMDA.화면계산표시"), [&] {
        if (e->isModified() && !go_mix_row(design_area(mix_area::MDAT), number_)) {
            make_mix_row(design_area(mix_area::MDAT), number_);
            make_mix_row(design_area(mix_area::BCH), number_);
        }
        e->setModified(false);
        화면계산표시();
    });
}

// Unlike opening, choosing makes the rows a number lacks. The MDAT row comes first and the copies
// are loaded from it before the computation, which would otherwise store the former number's
// densities and dosages under the new one.
void YpmdaScreen::choose(const QString& typed)
{
    const QString n = valid_number(typed);
    if (n.isEmpty()) {
        PMDA_CBO->setCurrentText(number_);
        return;
    }
    number_ = n;
    globals().msx1 = n;
    PMDA_CBO->setCurrentText(n);
    make_mix_row(design_area(mix_area::MDAT), n);
    load_mirrors();
    make_mix_row(design_area(mix_area::BCH), n);
    화면계산표시();
}

// Finds both rows by number_ itself, so callers need not position the cursors. Each block is
// computed and stored on its own, so one with wrong shares does not hold back the others.
void YpmdaScreen::화면계산표시()
{
    Cursor& bch = design_area(mix_area::BCH);
    Cursor& mdat = design_area(mix_area::MDAT);
    const bool has_bch = go_mix_row(bch, number_);
    const bool has_mdat = go_mix_row(mdat, number_);
    WidthReport widths;
    QStringList problems;
    for (int k = 0; k < 4; ++k) {
        const Block& bl = kBlocks[k];
        std::array<trial::Source, 4> src{};
        for (int i = 1; i <= 4; ++i) {
            trial::Source& s = src[size_t(i - 1)];
            s.density = text_number(bch, fld(bl.prefix, "B", i));
            s.fineness = text_number(bch, fld(bl.prefix, "M", i));
            s.share = text_number(bch, fld(bl.prefix, "Y", i));
        }
        // Without a BCH row, whatever was read does not belong to this number, so an empty
        // composite is used and the boxes go blank.
        const trial::Composite c = has_bch ? trial::composite_of(src) : trial::Composite{};
        composite(k, false)->setText(c.density ? num_to_text(*c.density, 4, 2).trimmed() : QString());
        composite(k, true)->setText(c.fineness ? num_to_text(*c.fineness, 4, 2).trimmed() : QString());
        // A block with no shares passes in silence. Shares of 60 and 30 give no composite, so the
        // message shows 60 + 30 and the sum 90, and the composite stored earlier is left as it
        // was.
        if (c.any_share && !c.density) {
            QStringList shares;
            for (int i = 0; i < 4; ++i)
                if (src[size_t(i)].share > 0) shares << num_plain(src[size_t(i)].share);
            problems << QStringLiteral(
                            "%1: 점유율 %2의 합계가 %3로 100이 아니어서 합성 밀도·조립율을 저장하지 "
                            "않았습니다")
                            .arg(QString::fromUtf8(bl.caption), shares.join(QStringLiteral(" + ")),
                                 num_plain(c.share_sum));
        }
        // A block without a composite leaves what the design-basis screen holds.
        if (!c.density) continue;
        if (has_mdat) {
            set_field(mdat, QString::fromLatin1(bl.density), Value(*c.density));
            if (k == 0) set_field(mdat, QStringLiteral("SFM"), Value(*c.fineness));
        }
        // No has_bch test is needed here: without that row the composite is empty and the loop has
        // already moved on.
        if (k > 0) set_field(bch, QString::fromLatin1(bl.fm), Value(*c.fineness));
    }
    if (has_mdat)
        for (auto it = mirrors_.begin(); it != mirrors_.end(); ++it)
            set_field(mdat, it.key(), Value(it.value()->number()));
    warning_->show_problems(problems);
    commit_design_areas({mix_area::MDAT, mix_area::BCH});
    // The cursor is set again after the commit so that refresh() works on this number's row.
    go_mix_row(bch, number_);
    refresh();
}

void YpmdaScreen::closeEvent(QCloseEvent* e)
{
    // Closing need not take the focus away first, so a bound box still being typed in is written
    // and computed here, before the final commit.
    if (auto* b = qobject_cast<BoundEdit*>(focusWidget())) leave_bound(b);
    guarded(QStringLiteral("YPMDA.Unload"), [] {
        commit_design_areas_closing({mix_area::MDAT, mix_area::BCH});
    });
    e->accept();
}

}  // namespace kv
