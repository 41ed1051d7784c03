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

// What a screen that places the picture navigation bar offers: its list grid1 and the
// method that gives a design table rows of a new document.
class PictureBarHost {
public:
    virtual ~PictureBarHost() = default;
    virtual void 신규데이타입력(const QString& table, const QString& number) = 0;
};

// 작업버튼_pic: the picture navigation bar of both copies. Its top, previous, next and end
// buttons only give the focus to the screen's grid1; its add button appends a copy of the
// last document under today's next free number and has the screen give the new document
// the rows of 재료시험결과 and 설계기준자료; its print button has no caption.
class PictureBar : public ButtonBar {
    Q_OBJECT
public:
    explicit PictureBar(QWidget* parent);
    void focus_grid();
    void add_document();
};

}  // namespace kv::older
