#pragma once
// The action bars of the older copies: 작업버튼 (nine buttons: new document, approval boxes,
// the four steps, close, print, delete) and 분석단추 (seven: the steps, close, delete, new
// document), built on the current bar's buttons and steps from a table of their members.
// Both bars' 입력 copy the document shown under the next free number of today, as the
// current bar does; only 작업버튼 renames a design-process screen's finame to NASATEST.
#include <QList>
#include <QString>

#include "framework/action_bar.h"
#include "legacy/catalogue.h"

namespace kv::older {

enum class BarAction { New, Approval, First, Previous, Next, Last, Close, Print, Delete };

struct BarButton {
    QString member;
    QString caption;
    QString picture;
    QString tooltip;
    BarAction action;
};

struct BarSpec {
    QString name;
    QList<BarButton> buttons;
    bool renames_design_screen = false;  // 입력 sets a finame beginning with NASAT to NASATEST
};

// The bar `name` (작업버튼 or 분석단추) of `copy`; throws kv::Error for another name.
const BarSpec& bar_spec(Copy copy, const QString& name);

class OlderBar : public ButtonBar {
    Q_OBJECT
public:
    OlderBar(const BarSpec& spec, QWidget* parent);

    // 입력: a copy of the document shown, numbered with the next free serial of today.
    void new_document();
    // 인쇄: the design-process print dialog for a screen named NASATEST…, the common one
    // for every other.
    void print();

private:
    const BarSpec& spec_;
};

}  // namespace kv::older
