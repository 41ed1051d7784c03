#pragma once
// What only the mix-design editing screens share: their window and the mix-number
// drop-down. Their boxes and grids are the framework's (input_box.h, cursor_grid.h).
#include <QComboBox>
#include <QString>
#include <QWidget>

#include "framework/cursor_grid.h"
#include "framework/input_box.h"

class QHBoxLayout;
class QLabel;

namespace kv {

// The mix-number drop-down: the texts of amsx; `max_chars` bounds what can be typed.
QComboBox* mix_number_combo(QWidget* parent, int max_chars = 3);

// A mix-design editing screen: no document screen, a window of its own; a right-click on
// its free area chooses the background picture, Esc closes it unless told otherwise.
class MixForm : public QWidget {
    Q_OBJECT
public:
    MixForm(const QString& name, QWidget* parent = nullptr);
    ~MixForm() override;
    bool esc_closes = true;
    bool picks_background = true;

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A caption label.
QLabel* caption(const QString& text, QWidget* parent);

// The heading line of a mix-design screen: its mix-number drop-down and, beside it, its
// title in bold, `bigger` points above the screen's font; the rest of the line is free.
QHBoxLayout* number_heading(QWidget* parent, QComboBox* combo, const QString& title, int bigger);

}  // namespace kv
