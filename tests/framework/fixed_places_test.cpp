// A surface at fixed places fitted to a smaller room, and the same surface built with its
// fonts fitted ahead: at the share its fit then finds, at another share, and not at all.
// Whatever the share given ahead, every control ends in the font and at the place the plain
// fit gives it; at the share the fit finds, the fit changes no control's font.
#include "framework/fixed_places.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QWidget>
#include <memory>

namespace kv::test {
namespace {

const QSize kDesign(400, 200);
const QSize kRoom(300, 180);  // the fit gives the fonts 0.75 of their size, then 0.8 at least

struct Built {
    std::unique_ptr<QWidget> surface;
    QList<QWidget*> controls;
    int measured = 0;  // a width the building took from a text's measure
};

// The surface as a screen builds it: a caption that takes the surface's font, a box given
// a smaller type of its own, a frame at fixed places with a box inside, and a panel that
// arranges its own parts, one of them as wide as a measured text.
Built build(double ahead)
{
    Built b;
    b.surface = std::make_unique<QWidget>();
    QWidget* s = b.surface.get();
    QFont drawn = s->font();
    drawn.setPointSizeF(10);
    s->setFont(drawn);
    if (ahead > 0) fit_fonts_ahead(s, ahead);
    auto* caption = new QLabel(QStringLiteral("시험일자"), s);
    caption->setGeometry(10, 10, 80, 20);
    auto* small = new QLineEdit(QStringLiteral("12.5"), s);
    QFont f = drawn_font(s);
    f.setPointSizeF(f.pointSizeF() - 1);
    set_drawn_font(small, f);
    small->setGeometry(100, 10, 60, 20);
    auto* frame = new QFrame(s);
    frame->setGeometry(10, 40, 200, 60);
    auto* inner = new QLineEdit(QStringLiteral("inner"), frame);
    inner->setGeometry(5, 5, 100, 20);
    auto* panel = new QWidget(s);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto* head = new QLabel(QStringLiteral("B/P"), panel);
    auto* code = new QLineEdit(panel);
    b.measured = drawn_metrics(code).horizontalAdvance(QStringLiteral("00000")) + 34;
    code->setFixedWidth(b.measured);
    row->addWidget(head);
    row->addWidget(code);
    panel->setGeometry(220, 120, 170, 26);
    b.controls = {caption, small, frame, inner, panel, head, code};
    return b;
}

struct FontChanges : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FontChange) ++count;
        return false;
    }
};

TEST(FontsFittedAhead, EndAsThePlainFitLeavesThemAndChangeNothingAtTheShareFound)
{
    Built plain = build(0);
    plain.surface->resize(kRoom);
    const double share = fit_fixed_places(plain.surface.get(), kDesign);
    ASSERT_DOUBLE_EQ(share, 0.8);
    const struct {
        const char* what;
        double ahead;
        bool quiet;  // the fit changes no font
    } cases[] = {{"at the share the fit finds", share, true}, {"at another share", 0.9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Built b = build(c.ahead);
        // Built as drawn all the same: the measure, the derived type as drawn.
        EXPECT_EQ(b.measured, plain.measured);
        EXPECT_DOUBLE_EQ(drawn_font(b.controls[1]).pointSizeF(), 9.0);
        EXPECT_DOUBLE_EQ(drawn_font(b.controls[0]).pointSizeF(), 10.0);
        FontChanges changes;
        for (QWidget* w : b.controls) w->installEventFilter(&changes);
        b.surface->resize(kRoom);
        EXPECT_DOUBLE_EQ(fit_fixed_places(b.surface.get(), kDesign), share);
        EXPECT_EQ(changes.count == 0, c.quiet) << changes.count;
        EXPECT_EQ(b.surface->font(), plain.surface->font());
        for (int i = 0; i < b.controls.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(b.controls[i]->font(), plain.controls[i]->font());
            EXPECT_EQ(b.controls[i]->geometry(), plain.controls[i]->geometry());
        }
        // Once fitted, the fonts are the controls' own again.
        EXPECT_EQ(drawn_font(b.controls[1]), b.controls[1]->font());
    }
}

// Given the room again, both return to their drawn fonts.
TEST(FontsFittedAhead, ReturnToTheirDrawnFontsInTheirDrawnRoom)
{
    Built b = build(0.8);
    b.surface->resize(kRoom);
    fit_fixed_places(b.surface.get(), kDesign);
    b.surface->resize(kDesign);
    EXPECT_DOUBLE_EQ(fit_fixed_places(b.surface.get(), kDesign), 1.0);
    EXPECT_DOUBLE_EQ(b.surface->font().pointSizeF(), 10.0);
    EXPECT_DOUBLE_EQ(b.controls[1]->font().pointSizeF(), 9.0);
    EXPECT_EQ(b.controls[2]->geometry(), QRect(10, 40, 200, 60));
}

}  // namespace
}  // namespace kv::test
