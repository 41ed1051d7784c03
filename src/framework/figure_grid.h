#pragma once
// Figures a recompute writes into the current document and nobody types (set weights,
// errors, verdicts), shown as a block of line boxes painted by one control. A screen with
// a few dozen of them opens noticeably faster than with a line box for each, and shows the
// same: each figure is drawn where its box stood, as the style draws a line box, in the
// control's font, and is fitted with the surface it stands on.
#include <QHash>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "framework/binding.h"

class QLineEdit;
class QTextLayout;

namespace kv {

// How the boxes the figures stand for showed them.
struct FigureLook {
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
    bool trimmed = true;     // without the leading blanks of the stored text
    bool read_only = false;  // drawn as a read-only box
};

class FigureGrid : public QWidget, public Bound {
public:
    // The figures stand on `surface`, the control's parent, at places drawn on it.
    explicit FigureGrid(QWidget* surface, const FigureLook& look = {});
    ~FigureGrid() override;

    // A figure named `name` showing `field` of the current document (none: what the screen
    // shows there) in a box drawn at `place` on the surface; `fixed_height` where that box's
    // height was fixed, which the fit then scales as a whole. The control is placed over its
    // figures as they are added.
    void add(const QString& name, const QString& field, const QRect& place, bool fixed_height = false);
    bool holds(const QString& name) const { return index_.contains(name); }
    // Shows `text` under `name`: for a figure bound to no field, which only its screen fills.
    void show_text(const QString& name, const QString& text);
    // The text shown under `name` (empty when there is no such figure).
    QString text(const QString& name) const;
    // Where the figure's box stands on the surface now (empty when there is no such figure).
    QRect place(const QString& name) const;
    // A figure hidden leaves its place empty, as a hidden box does.
    void set_figure_hidden(const QString& name, bool hidden);
    bool figure_hidden(const QString& name) const;

    void refresh() override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    struct Figure;
    Figure* find(const QString& name) const;
    void set_text(Figure& f, const QString& text);
    QRect place_of(const Figure& f) const;  // in the control's own coordinates

    FigureLook look_;
    std::vector<std::unique_ptr<Figure>> figures_;
    QHash<QString, int> index_;
    QRect drawn_;  // the union of the figures' drawn places, on the surface
    // Not shown: the line box the style is asked to draw the figures' boxes for, so that
    // they are drawn as a box of the toolkit's is.
    QLineEdit* model_ = nullptr;
};

}  // namespace kv
