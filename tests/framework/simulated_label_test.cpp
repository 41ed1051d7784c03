// The "모의 데이터" label paints as a red, bold label always has on these screens: pixel for
// pixel what a label of that style sheet painted, in the font of its screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>

#include "framework/generated_mark.h"

namespace kv {
namespace {

QImage painted(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_ARGB32); }

// The label as a style sheet of its own made it red and bold.
QLabel* sheet_label(QWidget* parent, const QRect& at)
{
    auto* l = new QLabel(generated::kSimulated, parent);
    l->setGeometry(at);
    l->setStyleSheet(QStringLiteral("color: rgb(255,0,0); font-weight: bold;"));
    return l;
}

TEST(SimulatedLabel, PaintsAsTheRedBoldLabelDid)
{
    // The screens' fonts: the program's, and those of fitted and enlarged screens.
    for (const double points : {9.0, 7.5, 12.0}) {
        SCOPED_TRACE(points);
        QWidget a, b;
        for (QWidget* w : {&a, &b}) {
            w->resize(160, 40);
            QFont f = w->font();
            f.setPointSizeF(points);
            w->setFont(f);
        }
        const QRect at(4, 4, 120, 24);
        QLabel* was = sheet_label(&a, at);
        QLabel* now = place_simulated_label(&b, at, QStringLiteral("mark"));
        EXPECT_FALSE(now->isVisibleTo(&b));  // placed hidden, shown when a value is marked
        show_simulated(now, true);
        EXPECT_TRUE(now->isVisibleTo(&b));
        EXPECT_TRUE(now->styleSheet().isEmpty());
        EXPECT_TRUE(now->font().bold());
        EXPECT_EQ(now->font().pointSizeF(), points);
        EXPECT_EQ(now->sizeHint(), was->sizeHint());
        EXPECT_EQ(painted(b), painted(a));
    }
}

}  // namespace
}  // namespace kv
