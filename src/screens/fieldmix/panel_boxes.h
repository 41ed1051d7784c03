#pragma once
// The boxes of the field-mix panels: a box bound to a field of the current document that
// either selects its content on entry or leaves the cursor where the click put it, and a
// display box bound to nothing, which only the host's recompute fills.
#include <QLineEdit>

#include "framework/value_fields.h"

namespace kv {

class PanelBox : public ValueBox {
public:
    // `recomputes`: leaving the box makes work area 1 current and runs the host's
    // 화면계산표시; otherwise leaving only stores the value.
    // `type` as for a ValueBox.
    PanelBox(const QString& field, QWidget* parent, const QString& mask, bool selects, bool recomputes,
             const QFont* type = nullptr);
    bool selects() const { return selects_; }
    bool recomputes() const { return recomputes_; }

protected:
    void focusInEvent(QFocusEvent* e) override;

private:
    bool selects_;
    bool recomputes_;
};

class DisplayBox : public QLineEdit {
public:
    explicit DisplayBox(QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* e) override;
};

}  // namespace kv
