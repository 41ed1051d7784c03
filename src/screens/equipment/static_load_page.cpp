/*
 * Builds one page of scale blocks and shows the results worked out elsewhere. The entry boxes are
 * bound to table fields and call the recompute callback when left; the owner of the page then
 * passes the new rates and verdicts to show_values(). The page calculates nothing itself, and its
 * result boxes are reached by number through texts_.
 */
#include "screens/equipment/static_load_page.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "framework/field_edit.h"

namespace kv {

namespace {

// The narrowest box of a load step.
constexpr int kStepWidth = 38;

QLabel* label(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

StaticLoadPage::StaticLoadPage(const QString& name, const QList<LoadBlock>& blocks,
                               std::function<void()> recompute, QWidget* parent)
    : QFrame(parent), blocks_(blocks)
{
    setObjectName(name);
    // Two blocks side by side beside the record list: each block holds its caption and the
    // tolerance on its first line, and a row caption before six steps on the others; the
    // pages take a smaller font, so that six columns of "0.000" fit.
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    setFont(small);
    // Twelve boxes per block, six rates and six verdicts. The 12 and 6 written here and below
    // assume that kLoadSteps is 6 and have to change along with it.
    texts_.fill(nullptr, blocks_.size() * 12);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(6);
    for (int k = 0; k < blocks_.size(); ++k) {
        const LoadBlock& b = blocks_[k];
        auto* block = new QFrame(this);
        block->setFrameShape(QFrame::StyledPanel);
        auto* g = new QGridLayout(block);
        g->setContentsMargins(3, 3, 3, 3);
        g->setSpacing(2);
        auto* title = label(b.caption, block);
        QFont f = title->font();
        f.setBold(true);
        title->setFont(f);
        g->addWidget(title, 0, 0, 1, 3);
        g->addWidget(label(QStringLiteral("하   중"), block), 0, 3, 1, 2);
        auto* limit = new QHBoxLayout;
        limit->setSpacing(2);
        limit->addWidget(label(QStringLiteral("기준"), block));
        limit->addWidget(label(QStringLiteral("오차"), block));
        g->addLayout(limit, 0, 5);
        g->addWidget(label(QStringLiteral("설 정"), block), 1, 0);
        g->addWidget(label(QStringLiteral("측 정"), block), 2, 0);
        g->addWidget(label(QStringLiteral("오 차 율"), block), 3, 0);
        auto* verdict = new QHBoxLayout;
        verdict->setSpacing(2);
        verdict->addWidget(label(QStringLiteral("판"), block));
        verdict->addWidget(label(QStringLiteral("정"), block));
        g->addLayout(verdict, 4, 0);
        // Creates an entry box bound to a field and named after it.
        auto entry_box = [&](const QString& field) {
            auto* e = new FieldEdit(field, block);
            e->setObjectName(field);
            e->setMinimumWidth(kStepWidth);
            e->set_on_valid(recompute);
            return e;
        };
        // Qt's focus chain follows creation by default, so the order of this loop matters: set
        // load 1, measured load 1, set load 2 and so on, with the tolerance after the last step
        // although it stands on the top line.
        for (int i = 1; i <= equipment::kLoadSteps; ++i) {
            g->addWidget(entry_box(b.scale.set_load(i)), 1, i);
            g->addWidget(entry_box(b.scale.measured_load(i)), 2, i);
        }
        g->addWidget(entry_box(b.scale.tolerance()), 0, 6);
        for (int row = 0; row < 2; ++row)
            for (int i = 1; i <= equipment::kLoadSteps; ++i) {
                // Numbers start at 1 and run through a block's rates before its verdicts. The
                // verdict of step 3 in the second block (k = 1, row = 1, i = 3) is 12 + 6 + 3 =
                // 21, so Text21 is kept in texts_[20].
                const int n = k * 12 + row * 6 + i;
                auto* t = new QLineEdit(block);
                t->setObjectName(QStringLiteral("Text%1").arg(n));
                t->setAlignment(Qt::AlignCenter);
                t->setMinimumWidth(kStepWidth);
                g->addWidget(t, 3 + row, i);
                texts_[n - 1] = t;
            }
        // Two blocks to a line: the fourth (k = 3) lands in row 1, column 1.
        grid->addWidget(block, k / 2, k % 2);
    }
}

// A value missing from the hash reads as an empty string, so its box is cleared and does not keep
// an old result.
void StaticLoadPage::show_values(const QHash<QString, QString>& values)
{
    // Every recompute shows them again, mostly unchanged: a text laid out again costs more
    // than the rest of the recompute.
    const auto put = [](QLineEdit* t, const QString& v) {
        if (t->text() != v) t->setText(v);
    };
    for (int k = 0; k < blocks_.size(); ++k)
        for (int i = 1; i <= equipment::kLoadSteps; ++i) {
            put(texts_[k * 12 + i - 1], values.value(blocks_[k].scale.rate(i)));
            put(texts_[k * 12 + 6 + i - 1], values.value(blocks_[k].scale.verdict(i)));
        }
}

// The upper limit depends on the page: one with four blocks ends at Text48, and a higher number
// gives null.
QLineEdit* StaticLoadPage::text_box(int n) const
{
    return n >= 1 && n <= texts_.size() ? texts_[n - 1] : nullptr;
}

// Searches all descendants, since the boxes are children of the block frames and not of the page.
// Case is ignored in the field name; null means that no block here has the field.
FieldEdit* StaticLoadPage::entry(const QString& field) const
{
    for (FieldEdit* e : findChildren<FieldEdit*>())
        if (e->field().compare(field, Qt::CaseInsensitive) == 0) return e;
    return nullptr;
}

}  // namespace kv
