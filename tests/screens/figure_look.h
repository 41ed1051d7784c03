#pragma once
// Figures painted by one control in place of read-only line boxes must look as those boxes
// did: each is compared, pixel for pixel, with a line box showing its text at its place.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "framework/figure_grid.h"

namespace kv::test {

struct FiguresSeen {
    int shown = 0;  // figures with a text
    int wide = 0;   // figures wider than their box
};

// Compares the figures `names` of `grid` on the shown `screen` as it stands, then with the
// screen fitted to `fitted`, each with a new box given its text at that size. Boxes the
// screen gave their texts (`texts_set`) had their cursor at the end, bound boxes at the start.
inline FiguresSeen expect_figures_drawn_as_boxes(QWidget* screen, FigureGrid* grid, const QStringList& names,
                                                 const FigureLook& look, const QSize& fitted,
                                                 bool texts_set = false)
{
    FiguresSeen seen;
    for (const QSize size : {screen->size(), fitted}) {
        screen->resize(size);
        QApplication::processEvents();
        for (const QString& name : names) {
            SCOPED_TRACE(
                (name + QStringLiteral(" at %1x%2").arg(size.width()).arg(size.height())).toStdString());
            EXPECT_TRUE(grid->holds(name));
            const QRect at = grid->place(name);
            const QImage painted = screen->grab(at).toImage();
            QLineEdit probe(screen);
            probe.setAlignment(look.alignment);
            probe.setReadOnly(look.read_only);
            probe.setTextMargins(0, 0, 0, 0);
            probe.setFocusPolicy(Qt::NoFocus);
            probe.setFont(grid->font());
            probe.setGeometry(at);
            probe.setText(grid->text(name));
            if (!texts_set) probe.setCursorPosition(0);
            grid->set_figure_hidden(name, true);
            probe.show();
            QApplication::processEvents();
            const QImage boxed = screen->grab(at).toImage();
            grid->set_figure_hidden(name, false);
            EXPECT_TRUE(painted == boxed);
            if (!probe.text().trimmed().isEmpty()) ++seen.shown;
            if (probe.fontMetrics().horizontalAdvance(probe.text()) > at.width() - 8) ++seen.wide;
        }
    }
    return seen;
}

}  // namespace kv::test
