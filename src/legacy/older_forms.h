#pragma once
// The top of a document screen in the older copies: the base form, the banner, the
// document-number box and the search strip (the consonant jump bar and the bare label are
// the current library's own classes). The copies differ only where their row of data
// says so.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "framework/base_form.h"
#include "framework/field_edit.h"
#include "framework/value_fields.h"
#include "legacy/catalogue.h"

namespace kv::older {

// The base form: a screen with settings only and one empty borderless container.
class OlderBaseForm : public BaseForm {
    Q_OBJECT
public:
    explicit OlderBaseForm(const QString& name = QStringLiteral("Form1"), QWidget* parent = nullptr);
    QWidget* Container1 = nullptr;
    void 화면계산표시() override {}
};

// The banner: the maker's name, "DATE" and the day it was made (yyyy.mm.dd).
QWidget* make_banner(QWidget* parent);

// The message of a number another document already carries.
QString number_taken_message(const QString& number);
// Whether a document other than the current one of `c` carries `number`.
bool number_taken(Cursor& c, const QString& number);

// 서류번호: the current document's number, which the user may change. A number another
// document already has is refused (said, and the box shows the number again); nothing is
// committed here: the change waits for the screen's next commit.
class OlderNumberBox : public QWidget {
public:
    struct Spec {
        QString label_member;  // the caption label's member name
        QString caption;
        QString box_member;
        QString mask;
        QString tooltip;
    };
    OlderNumberBox(const Spec& spec, QWidget* parent);
    FieldEdit* box() const { return box_; }
    void click();
    void leave();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    FieldEdit* box_ = nullptr;
};
// The number box of the base-form family, and the test-number box of the value family.
OlderNumberBox::Spec number_box_spec();
OlderNumberBox::Spec test_number_spec();

// 찾기입력: a number to look up, an unbound mix-name box and the lot number, whose click
// takes a lot from the product-lot list.
class OlderSearchStrip : public QWidget {
public:
    OlderSearchStrip(Copy copy, QWidget* parent);
    QLineEdit* 서류번호 = nullptr;
    ValueBox* 배합종류 = nullptr;
    ValueBox* 로트번호 = nullptr;

    // Leaving the number box: the first document of that number becomes current; true when
    // there is one.
    bool find_number();
    void click_number();
    // A click on the lot number: the list opens; the lot chosen in it is copied into the
    // document field by field. Closing the list without choosing a lot copies nothing.
    bool take_lot();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Copy copy_;
};

}  // namespace kv::older
