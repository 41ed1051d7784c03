/*
 * Provides a dial pad and three groups of twelve speed-dial buttons captioned with contact names.
 * A button holds no number of its own: hover() looks its caption up in the contacts table and
 * writes the result into the tooltip, and click() reads the number back from there and calls it.
 * Right clicks arrive through eventFilter() and open editors laid over the page, whose results
 * store() writes to the group's table. Groups and buttons count from 1 in arguments and field
 * names but from 0 in the arrays. The contacts cursor is shared with the contacts page, so a
 * lookup here moves it there too.
 */
#include "phonebook/dial_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "phonebook/contacts_page.h"
#include "phonebook/main_window.h"
#include "phonebook/rules.h"

namespace kv::phone {

DialPage::DialPage(PhoneBookWindow& w) : w_(w)
{
    auto* top = new QHBoxLayout(this);
    auto* pad = new QVBoxLayout;
    number = new QLineEdit;
    number->setReadOnly(true);
    number->setFocusPolicy(Qt::NoFocus);
    number->setStyleSheet(QStringLiteral("font-size:16pt;"));
    pad->addWidget(number);
    auto* keys = new QGridLayout;
    const QString faces = QStringLiteral("123456789*0#");
    for (int k = 0; k < 12; ++k) {
        const QChar ch = faces.at(k);
        // The ampersand makes the character on the key its keyboard shortcut.
        auto* b = new QPushButton(QStringLiteral("&") + ch);
        b->setFixedSize(56, 44);
        // Three keys to a row: the 0 has index 10 and lands in row 3, column 1, between * and #.
        keys->addWidget(b, k / 3, k % 3);
        if (ch.isDigit()) connect(b, &QPushButton::clicked, this, [this, ch] { press_digit(ch); });
    }
    pad->addLayout(keys);
    auto* clear_key = new QPushButton(QStringLiteral("Clear"));
    clear_key->setToolTip(QStringLiteral("초기화"));
    auto* call_key = new QPushButton(QStringLiteral("전화걸기"));
    pad->addWidget(clear_key);
    pad->addWidget(call_key);
    pad->addStretch();
    connect(clear_key, &QPushButton::clicked, this, &DialPage::clear_number);
    connect(call_key, &QPushButton::clicked, this, &DialPage::call);
    top->addLayout(pad);

    auto* groups = new QVBoxLayout;
    for (int g = 1; g <= 3; ++g) {
        auto* frame = new QGroupBox;
        auto* grid = new QGridLayout(frame);
        Cursor& row = w_.tables().group(g);
        // A group without a row gets a numbered default title, such as "제 2 그룹" for group 2.
        titles[g - 1] = new QLabel(row.eof() ? QStringLiteral("제 %1 그룹").arg(g)
                                             : row.get(QStringLiteral("gr_code")).to_text().trimmed());
        titles[g - 1]->setStyleSheet(QStringLiteral("font-weight:bold; color:#003080;"));
        titles[g - 1]->setMinimumWidth(160);
        titles[g - 1]->installEventFilter(this);
        grid->addWidget(titles[g - 1], 0, 0, 1, 4);
        for (int i = 1; i <= 12; ++i) {
            auto* b = new QPushButton(row.get(QStringLiteral("name%1").arg(i)).to_text().trimmed());
            b->setObjectName(QStringLiteral("GR%1CMD%2").arg(g).arg(i));
            b->setMinimumSize(100, 30);
            b->installEventFilter(this);
            connect(b, &QPushButton::clicked, this, [this, g, i] { click(g, i); });
            buttons[g - 1][i - 1] = b;
            // Row 0 holds the title and each row below it four buttons: button 6 goes to row 2,
            // column 1.
            grid->addWidget(b, 1 + (i - 1) / 4, (i - 1) % 4);
        }
        groups->addWidget(frame);
        // The editors belong to the page and to no layout, because open_name_editor() places them
        // over the button being edited. Each group has one pair, used for all twelve buttons.
        name_boxes[g - 1] = new QLineEdit(this);
        name_boxes[g - 1]->hide();
        // editingFinished comes on Enter and again when the focus leaves, so name_box_left() has
        // to cope with a second call.
        connect(name_boxes[g - 1], &QLineEdit::editingFinished, this, [this, g] { name_box_left(g); });
        name_lists[g - 1] = new QComboBox(this);
        name_lists[g - 1]->setEditable(true);
        // Without this, Enter would add the typed text to the list of contact names.
        name_lists[g - 1]->setInsertPolicy(QComboBox::NoInsert);
        name_lists[g - 1]->hide();
        connect(name_lists[g - 1], &QComboBox::activated, this, [this, g] { name_list_chosen(g); });
        name_lists[g - 1]->installEventFilter(this);
    }
    top->addLayout(groups, 1);
    title_list = new QComboBox(this);
    title_list->hide();
    connect(title_list, &QComboBox::activated, this, &DialPage::title_chosen);
}

// Watches the titles, the buttons and the name lists. A right press is swallowed by returning
// true; the other events, Enter included, go on to the widget as usual.
bool DialPage::eventFilter(QObject* o, QEvent* e)
{
    for (int g = 1; g <= 3; ++g) {
        // Leaving the list stores its text like a choice does. Opening the drop-down also takes
        // the focus away, so that case is left out by asking whether the view is visible.
        if (o == name_lists[g - 1] && e->type() == QEvent::FocusOut && !name_lists[g - 1]->isHidden() &&
            !name_lists[g - 1]->view()->isVisible())
            name_list_chosen(g);
        if (o == titles[g - 1] && e->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            open_title_list(g);
            return true;
        }
        for (int i = 1; i <= 12; ++i) {
            if (o != buttons[g - 1][i - 1]) continue;
            if (e->type() == QEvent::Enter) hover(g, i);
            if (e->type() == QEvent::MouseButtonPress &&
                static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
                open_name_editor(g, i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}

// Refuses a digit once the box holds kMaxDialChars characters. A digit typed after a speed-dial
// click makes a different number, so the contact is forgotten and the call does not carry that
// name.
void DialPage::press_digit(QChar digit)
{
    if (number->text().size() >= kMaxDialChars) {
        w_.services().prompts->stop(&w_, QStringLiteral("전화번호"), dial_text_message());
        return;
    }
    number->setText(number->text() + digit);
    contact_name_.clear();
    contact_company_.clear();
}

void DialPage::clear_number()
{
    number->clear();
    contact_name_.clear();
    contact_company_.clear();
}

// The contact names are filled only by a speed-dial click; a number typed on the pad is called
// with both empty.
void DialPage::call()
{
    const QString text = number->text().trimmed();
    if (text.contains(QLatin1Char(','))) {
        w_.offer_numbers(text, contact_name_, contact_company_);
        return;
    }
    w_.start_call({text, CallKind::Telephone, false, {}, contact_name_, contact_company_});
}

// Puts the contacts table in name order and leaves the cursor where the seek ended; click()
// depends on that position. An empty caption is not looked up.
void DialPage::hover(int g, int i)
{
    QPushButton* b = buttons[g - 1][i - 1];
    const QString name = b->text().trimmed();
    Cursor& c = w_.tables().contacts();
    c.set_order(QStringLiteral("T_Name"));
    bool found = false;
    if (!name.isEmpty()) found = seek_near(c, name, field_key(QStringLiteral("name")));
    // If nothing was found, the number and firm read here belong to whatever record the cursor is
    // on, which is why speed_hint() is also told the result.
    b->setToolTip(speed_hint(name, found, c.get(QStringLiteral("tel")).to_text(),
                             c.get(QStringLiteral("company")).to_text()));
}

// Looks the name up again first: the button can be pressed from the keyboard without the mouse
// ever entering it, and the contact may have changed since. A hint without a number ends the click
// with no call.
void DialPage::click(int g, int i)
{
    hover(g, i);
    const QString n = number_of_hint(buttons[g - 1][i - 1]->toolTip());
    if (n.isEmpty()) return;
    Cursor& c = w_.tables().contacts();
    number->setText(n);
    contact_name_ = c.get(QStringLiteral("name")).to_text();
    contact_company_ = c.get(QStringLiteral("company")).to_text();
    call();
}

void DialPage::open_name_editor(int g, int i)
{
    // Tells name_box_left() and name_list_chosen() which button the group's editor belongs to.
    editor_button_[g - 1] = i;
    QPushButton* b = buttons[g - 1][i - 1];
    // The button lies inside the group's frame, while the editors are placed in page coordinates.
    const QRect r(b->mapTo(this, QPoint(0, 0)), b->size());
    QLineEdit* box = name_boxes[g - 1];
    QComboBox* list = name_lists[g - 1];
    box->setText(b->text().trimmed());
    box->setGeometry(r.x(), r.y(), r.width() * 2 / 3, r.height());
    list->clear();
    Cursor& c = w_.tables().contacts();
    const int at = c.recno();
    const bool at_end = c.eof();
    c.set_order(QStringLiteral("T_Name"));
    for (c.go_top(); !c.eof(); c.skip()) list->addItem(c.get(QStringLiteral("name")).to_text());
    // Puts the cursor back after the walk; if it was past the end, the walk has already left it
    // there. The name order stays set.
    if (!at_end) c.go_to(at);
    // Filling the list selects the first contact. The caption replaces it, since leaving the list
    // stores whatever text it shows.
    list->setEditText(b->text().trimmed());
    // For a button 150 wide at x 0, the box covers 0 to 99 and the list, 120 wide, 30 to 149. The
    // list is raised last and so lies over the box. For the first button of group 1 it starts at
    // 100, beside the box.
    const int lw = std::max(120, r.width() / 2);
    if (g == 1 && i == 1)
        list->setGeometry(box->geometry().right() + 1, r.y(), lw, r.height());
    else
        list->setGeometry(r.right() - lw + 1, r.y(), lw, r.height());
    box->show();
    box->raise();
    list->show();
    list->raise();
}

// Hiding a widget that has the focus can raise its leaving signal once more; the handlers then
// find it hidden and return.
void DialPage::close_editor(int g)
{
    name_boxes[g - 1]->hide();
    name_lists[g - 1]->hide();
}

void DialPage::store(int g, const QString& field, const QString& value)
{
    Cursor& row = w_.tables().group(g);
    // A cursor past the end is first moved to the top; if it is still at the end, the table has no
    // row to write to.
    if (row.eof()) row.go_top();
    if (row.eof()) {
        w_.report(QStringLiteral("그룹 테이블(grphone%1)에 행이 없어 저장하지 못했습니다.").arg(g));
        return;
    }
    try {
        row.set(field, value);
    } catch (const Error& e) {
        w_.report(e.message());
    }
}

// Accepts a typed name only if the contacts table has it. For an unknown name the user may add a
// contact, which gets the name alone, hence the reminder to enter a number. On refusal the editor
// stays open with the typed text.
void DialPage::name_box_left(int g)
{
    QLineEdit* box = name_boxes[g - 1];
    if (box->isHidden()) return;
    const int i = editor_button_[g - 1];
    const QString typed = box->text().trimmed();
    Cursor& c = w_.tables().contacts();
    c.set_order(QStringLiteral("T_Name"));
    if (seek_near(c, typed, field_key(QStringLiteral("name")))) {
        buttons[g - 1][i - 1]->setText(typed);
        store(g, QStringLiteral("name%1").arg(i), typed);
        close_editor(g);
        return;
    }
    if (w_.services().prompts->ask_yes_no(&w_, QStringLiteral("확인"),
                                          QStringLiteral("등록된 이름이 아닙나다\n등록 하시겠습니까"))) {
        try {
            c.append_blank();
            c.set(QStringLiteral("name"), typed);
        } catch (const Error& e) {
            w_.report(e.message());
        }
        w_.services().prompts->notice(&w_, QStringLiteral("전화번호를 등록하셔야 합니다."), 2000);
        close_editor(g);
        w_.contacts->refresh();
    } else {
        w_.services().prompts->notice(&w_, QStringLiteral("등록이 취소 되었습니다"), 2000);
    }
}

// Takes the text as it stands, without the lookup that name_box_left() makes. It is reached by a
// choice and by leaving the list, and the hidden test lets only the first of the two store.
void DialPage::name_list_chosen(int g)
{
    if (name_lists[g - 1]->isHidden()) return;
    const int i = editor_button_[g - 1];
    const QString text = name_lists[g - 1]->currentText().trimmed();
    buttons[g - 1][i - 1]->setText(text);
    store(g, QStringLiteral("name%1").arg(i), text);
    close_editor(g);
}

void DialPage::open_title_list(int g)
{
    // One title list serves all three groups, so title_chosen() needs to know which one it was
    // opened for.
    title_group_ = g;
    QLabel* label = titles[g - 1];
    title_list->blockSignals(true);
    title_list->clear();
    Cursor& names = w_.tables().group_names();
    for (names.go_top(); !names.eof(); names.skip())
        title_list->addItem(names.get(QStringLiteral("name")).to_text());
    // A title that is not in the table gives -1, and the list opens with nothing selected.
    const int found = title_list->findText(label->text());
    title_list->setCurrentIndex(found);
    title_list->blockSignals(false);
    title_list->setGeometry(
        QRect(label->mapTo(this, QPoint(0, 0)), QSize(std::max(label->width(), 160), 26)));
    title_list->show();
    title_list->raise();
    title_list->setFocus();
}

void DialPage::title_chosen(int index)
{
    if (title_group_ < 1 || index < 0) return;
    // The text is fetched before the list is cleared below, which would take the entry away.
    const QString text = title_list->itemText(index).trimmed();
    titles[title_group_ - 1]->setText(text);
    store(title_group_, QStringLiteral("gr_code"), text);
    title_list->hide();
    title_list->clear();
}

}  // namespace kv::phone
