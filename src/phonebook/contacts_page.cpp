/*
 * Shows the contacts table as a two-column list beside edit boxes and starts calls from the
 * contact in view. The table's cursor is the selection: picking a row, jumping or showing
 * everything again acts on the cursor, and refresh() then rebuilds the list around it and has the
 * binder reload the boxes. The name cell of a list row carries its record number in Qt::UserRole,
 * which leads a click or an edit back to the record. While filling_ is set, signals raised by a
 * rebuild are not taken for user actions.
 */
#include "phonebook/contacts_page.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "phonebook/main_window.h"
#include "phonebook/rules.h"

namespace kv::phone {

namespace {

// The list relies on this pair: column 0 is the name and column 1 the firm, in refresh(),
// sort_by() and cell_edited() alike.
const QString kName = QStringLiteral("name");
const QString kCompany = QStringLiteral("company");

}  // namespace

// The binder gets a function that returns the cursor, not the cursor itself. The boxes are made,
// then bound, and the two refresh calls come last because they write into widgets that must exist
// by then.
ContactsPage::ContactsPage(PhoneBookWindow& w) : w_(w), binder_(w, [this]() -> Cursor& { return cur(); })
{
    auto* top = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    list = new QTableWidget(0, 2);
    list->setHorizontalHeaderLabels({QStringLiteral("성  명"), QStringLiteral("상  호")});
    list->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));
    list->setSelectionBehavior(QAbstractItemView::SelectItems);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->verticalHeader()->setVisible(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setColumnWidth(0, 110);
    list->setColumnWidth(1, 150);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    left->addWidget(list);
    auto* jumps = new QGridLayout;
    const QString consonants = QStringLiteral("ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎ");
    for (int i = 0; i < consonants.size(); ++i) {
        auto* b = new QPushButton(consonants.mid(i, 1));
        b->setFixedWidth(30);
        const QChar ch = consonants.at(i);
        connect(b, &QPushButton::clicked, this, [this, ch] { jump_consonant(ch); });
        // Fourteen consonants make two rows of seven: ㅅ has index 6 and ends row 0, ㅇ has index 7
        // and starts row 1.
        jumps->addWidget(b, i / 7, i % 7);
    }
    left->addLayout(jumps);
    auto* letter_row = new QHBoxLayout;
    letter_row->addWidget(new QLabel(QStringLiteral("영문")));
    letters = new QComboBox;
    letters->setToolTip(QStringLiteral("영문검색을 합니다."));
    for (char ch = 'A'; ch <= 'Z'; ++ch) letters->addItem(QString(QChar(ch)));
    // The first addItem() selects A by itself; -1 leaves the box blank until a letter is picked.
    letters->setCurrentIndex(-1);
    letter_row->addWidget(letters);
    all_key = new QPushButton(QStringLiteral("전체자료보기"));
    all_key->setEnabled(false);
    letter_row->addWidget(all_key);
    left->addLayout(letter_row);
    top->addLayout(left, 3);

    auto* right = new QVBoxLayout;
    auto* form = new QFormLayout;
    // The box pointer comes in by reference, so the member itself is set before the binder is
    // given the box.
    auto line = [&](QLineEdit*& box, const QString& label, const QString& field, bool dial) {
        box = new QLineEdit;
        form->addRow(label, box);
        // The list shows the name and the firm: it follows their edits.
        const bool listed = field == kName || field == kCompany;
        binder_.text(box, field, dial, listed ? std::function<void()>([this] { refresh(); }) : nullptr);
    };
    line(name, QStringLiteral("성명"), kName, false);
    line(company, QStringLiteral("회사"), kCompany, false);
    line(fax, QStringLiteral("FAX"), QStringLiteral("fax"), false);
    line(tel, QStringLiteral("전화"), QStringLiteral("tel"), true);
    line(cellular, QStringLiteral("핸드폰"), QStringLiteral("cellular"), true);
    line(pager, QStringLiteral("호출"), QStringLiteral("pager"), true);
    vms = new QCheckBox(QStringLiteral("음성사서함"));
    form->addRow(QString(), vms);
    binder_.check(vms, QStringLiteral("pagervms"));
    line(zipcode, QStringLiteral("우편번호"), QStringLiteral("zipcode"), false);
    line(address, QStringLiteral("주소"), QStringLiteral("address"), false);
    comment = new QPlainTextEdit;
    comment->setMaximumHeight(90);
    form->addRow(QStringLiteral("메모"), comment);
    binder_.memo(comment, QStringLiteral("comment"));
    callbacks = new QComboBox;
    callbacks->setToolTip(QStringLiteral("호출받을 전화번호 목록입니다."));
    form->addRow(QStringLiteral("호출받을전화번호"), callbacks);
    right->addLayout(form);
    dial_keys = new QWidget;
    auto* keys = new QHBoxLayout(dial_keys);
    mobile_key = new QPushButton(QStringLiteral("핸드폰"));
    pager_key = new QPushButton(QStringLiteral("호출기"));
    phone_key = new QPushButton(QStringLiteral("전  화"));
    redial_key = new QPushButton(QStringLiteral("재다이얼"));
    redial_key->setEnabled(false);
    for (QPushButton* b : {mobile_key, pager_key, phone_key, redial_key}) keys->addWidget(b);
    right->addWidget(dial_keys);
    right->addStretch();
    top->addLayout(right, 4);

    // Entering a one-line box selects its whole content.
    for (QLineEdit* box : {name, company, fax, tel, cellular, pager, zipcode, address}) select_on_entry(box);

    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, &ContactsPage::sort_by);
    // Selecting a cell moves the cursor, which the boxes and the dial keys follow. A row of -1
    // means that no cell is current, so there is no record number to read.
    connect(list, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (filling_ || row < 0) return;
        cur().go_to(list->item(row, 0)->data(Qt::UserRole).toInt());
        binder_.refresh();
    });
    connect(list, &QTableWidget::cellChanged, this, &ContactsPage::cell_edited);
    connect(list, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex idx = list->indexAt(at);
        if (idx.isValid() && idx.column() == 0) {
            // Making the cell current first moves the cursor to the clicked record through the
            // handler above; copy_contact() copies whatever the cursor stands on.
            list->setCurrentCell(idx.row(), 0);
            copy_contact();
        }
    });
    connect(letters, &QComboBox::activated, this, [this](int i) { jump_letter(letters->itemText(i)); });
    // activated comes only from a choice by the user, so refilling the list in refresh_callbacks()
    // does not run this.
    connect(callbacks, &QComboBox::activated, this, [this](int i) {
        Cursor& own = w_.tables().own_numbers();
        own.go_to(callbacks->itemData(i).toInt());
        pager_key->setFocus();
    });
    connect(phone_key, &QPushButton::clicked, this, &ContactsPage::dial_phone);
    connect(mobile_key, &QPushButton::clicked, this, &ContactsPage::dial_mobile);
    connect(pager_key, &QPushButton::clicked, this, &ContactsPage::dial_pager);
    connect(redial_key, &QPushButton::clicked, this, [this] { w_.redial(); });
    connect(all_key, &QPushButton::clicked, this, &ContactsPage::show_all);
    refresh_callbacks();
    refresh();
}

Cursor& ContactsPage::cur() { return w_.tables().contacts(); }

// Lists the own numbers, each entry with its record number as item data so that a choice can find
// its row. The cursor ends on the first row, which agrees with entry 0 being selected; with no
// rows the index is -1.
void ContactsPage::refresh_callbacks()
{
    Cursor& own = w_.tables().own_numbers();
    const int at = own.recno();
    callbacks->clear();
    for (own.go_top(); !own.eof(); own.skip())
        callbacks->addItem(own.get(QStringLiteral("phone")).to_text(), own.recno());
    own.go_to_or_last(at);
    own.go_top();
    callbacks->setCurrentIndex(callbacks->count() ? 0 : -1);
}

// Rebuilds the list in the cursor's present order and puts the cursor back where it was. The walk
// itself runs the cursor to the end, so the position has to be noted first.
void ContactsPage::refresh()
{
    Cursor& c = cur();
    const bool at_end = c.eof();
    const int at = c.recno();
    filling_ = true;
    list->setRowCount(0);
    int current_row = -1;
    for (c.go_top(); !c.eof(); c.skip()) {
        const int row = list->rowCount();
        list->insertRow(row);
        auto* n = new QTableWidgetItem(c.get(kName).to_text());
        n->setData(Qt::UserRole, c.recno());
        n->setToolTip(QStringLiteral("추가 하려면 오른쪽 마우스를 클릭하세요"));
        list->setItem(row, 0, n);
        list->setItem(row, 1, new QTableWidgetItem(c.get(kCompany).to_text()));
        // If the walk does not meet the noted record, current_row stays -1 and no row is selected.
        if (!at_end && c.recno() == at) current_row = row;
    }
    // A cursor that was past the last record is put there again, so that a test such as the eof()
    // in copy_contact() still sees that there is no current contact.
    if (at_end) {
        c.go_bottom();
        c.skip();
    } else {
        c.go_to(at);
    }
    // Fonts and colours count as cell changes too, so the marking has to happen while filling_ is
    // still set; otherwise cell_edited() would run for each cell.
    mark_sort_column(sort_column_);
    if (current_row >= 0) list->setCurrentCell(current_row, 0);
    filling_ = false;
    // The selection handler was held off by filling_, so the boxes are reloaded here instead.
    binder_.refresh();
}

// Marks the sorted column: 1 makes the firms and their heading bold, with yellow cells, and the
// names plain. With -1, the value before the first sort, neither column is marked.
void ContactsPage::mark_sort_column(int column)
{
    for (int col = 0; col < 2; ++col) {
        const bool on = col == column;
        for (int r = 0; r < list->rowCount(); ++r) {
            QTableWidgetItem* it = list->item(r, col);
            QFont f = it->font();
            f.setBold(on);
            it->setFont(f);
            it->setBackground(on ? QColor(Qt::yellow) : QColor(Qt::white));
        }
        QTableWidgetItem* h = list->horizontalHeaderItem(col);
        QFont f = h->font();
        f.setBold(on);
        h->setFont(f);
        h->setForeground(on ? QColor(Qt::red) : QColor(Qt::black));
    }
}

// The table does the sorting: this picks the index and the list is filled again in that order.
void ContactsPage::sort_by(int column)
{
    sort_column_ = column;
    cur().set_order(column == 0 ? QStringLiteral("T_Name") : QStringLiteral("T_COMPANY"));
    refresh();
}

// The order is set before the seek because the key is a name and the search is meant for the name
// index. refresh() keeps the position found and selects its row.
void ContactsPage::jump_consonant(QChar consonant)
{
    Cursor& c = cur();
    c.set_order(QStringLiteral("T_Name"));
    seek_near(c, first_syllable(consonant), field_key(kName));
    refresh();
    list->setFocus();
}

// Searches the column that the list is ordered by: under T_COMPANY the letter K looks for a firm,
// otherwise for a name. With no order set yet, the name order is chosen first so that the seek has
// an index.
void ContactsPage::jump_letter(const QString& letter)
{
    Cursor& c = cur();
    const QString field = c.order() == QStringLiteral("T_COMPANY") ? kCompany : kName;
    if (c.order().isEmpty()) c.set_order(QStringLiteral("T_Name"));
    seek_near(c, letter, field_key(field));
    refresh();
    list->setFocus();
}

// Copies the contact under the cursor once the user agrees; past the end there is nothing to copy.
// If the table refuses, the error is reported and neither the count nor the list is touched.
void ContactsPage::copy_contact()
{
    Cursor& c = cur();
    if (c.eof()) return;
    if (!w_.services().prompts->ask_yes_no(&w_, QStringLiteral("레코드추가"),
                                           QStringLiteral("현재 자료를 복사합니다. 진행할까요 ?")))
        return;
    try {
        c.append_copy(QStringList{});
    } catch (const Error& e) {
        w_.report(e.message());
        return;
    }
    w_.set_status_count(c.reccount());
    refresh();
}

// Writes a cell typed over in the list to its record. The cursor is moved by the row's own record
// number, so the write does not depend on where the cursor stood.
void ContactsPage::cell_edited(int row, int column)
{
    if (filling_) return;
    Cursor& c = cur();
    c.go_to(list->item(row, 0)->data(Qt::UserRole).toInt());
    const QString field = column == 0 ? kName : kCompany;
    try {
        c.set(field, list->item(row, column)->text());
    } catch (const Error& e) {
        w_.report(e.message());
    }
    // Only the boxes are reloaded. Rebuilding the list here would delete the very item whose
    // change signal is being handled.
    binder_.refresh();
}

// The number is taken from the box, the name and firm from the record. A comma means several
// numbers: "111,222" goes to the selection popup and no call starts from here.
void ContactsPage::dial_phone()
{
    Cursor& c = cur();
    const QString number = tel->text().trimmed();
    if (number.contains(QLatin1Char(','))) {
        w_.offer_numbers(number, c.get(kName).to_text(), c.get(kCompany).to_text());
        return;
    }
    w_.start_call(
        {number, CallKind::Telephone, false, {}, c.get(kName).to_text(), c.get(kCompany).to_text()});
}

void ContactsPage::dial_mobile()
{
    Cursor& c = cur();
    w_.start_call({cellular->text().trimmed(),
                   CallKind::Mobile,
                   false,
                   {},
                   c.get(kName).to_text(),
                   c.get(kCompany).to_text()});
}

// A pager call also carries the voice mailbox tick and the number to call back, taken from the
// text shown in the call-back list.
void ContactsPage::dial_pager()
{
    Cursor& c = cur();
    w_.start_call({pager->text().trimmed(), CallKind::Pager, vms->isChecked(),
                   callbacks->currentText().trimmed(), c.get(kName).to_text(), c.get(kCompany).to_text()});
}

// The filter is cleared before the refresh, as the list shows just what the cursor walks over.
void ContactsPage::show_all()
{
    cur().clear_filter();
    w_.pages->setTabText(PhoneBookWindow::Contacts, QStringLiteral("전체자료"));
    all_key->setEnabled(false);
    refresh();
    w_.set_status_count(cur().reccount());
    list->setFocus();
}

// Sets no filter itself: the contacts cursor must already be narrowed to the result when this is
// called. It enables the key that leads back to show_all().
void ContactsPage::show_search_result()
{
    w_.pages->setTabText(PhoneBookWindow::Contacts, QStringLiteral("검색자료"));
    all_key->setEnabled(true);
    refresh();
}

// Hides the keys while a call is dialled and brings them back afterwards. The redial key starts
// disabled and is switched on the first time the keys return, when there is a call to repeat; it
// is not disabled again here.
void ContactsPage::set_dial_keys(bool on)
{
    dial_keys->setVisible(on);
    dial_keys->setEnabled(on);
    if (on) redial_key->setEnabled(true);
}

}  // namespace kv::phone
