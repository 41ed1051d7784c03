#pragma once
// The user's hand on a shown screen: its window made the active one, a click on a grid's
// cell, a box entered and typed into.
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

namespace kv::test {

inline void settle()
{
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

inline void show_active(QWidget* screen)
{
    screen->show();
    screen->activateWindow();
    QApplication::setActiveWindow(screen);
    settle();
}

// A left click on the cell `row`, `column` of a grid, as the mouse gives it.
inline void click_cell(QAbstractItemView* v, int row = 0, int column = 0)
{
    const QPointF p = v->visualRect(v->model()->index(row, column)).center();
    QWidget* port = v->viewport();
    for (const QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, p, port->mapToGlobal(p), Qt::LeftButton,
                      t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(port, &e);
    }
    settle();
}

// Enters `box` and types `text` over what it holds.
inline void type_into(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::MouseFocusReason);
    settle();
    box->selectAll();
    box->insert(text);
}

}  // namespace kv::test
