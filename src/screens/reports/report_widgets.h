#pragma once
// Small building blocks the report screens share: a caption, a bound box with an optional
// unit that recomputes the screen when it is left, and a box that only shows a value.
#include <QLabel>
#include <QLineEdit>
#include <QRect>
#include <QString>

#include "framework/value_fields.h"

namespace kv {

QLabel* report_label(QWidget* parent, const QString& text, const QRect& at,
                     Qt::Alignment align = Qt::AlignCenter);
// A box bound to `field` of the current document; leaving it recomputes the screen unless
// `recomputes` is false.
ValueBox* report_box(QWidget* parent, const QString& name, const QString& field, const QRect& at,
                     const QString& mask = {}, bool recomputes = true);
// A read-only box that the recompute fills.
QLineEdit* shown_box(QWidget* parent, const QString& name, const QRect& at);

}  // namespace kv
