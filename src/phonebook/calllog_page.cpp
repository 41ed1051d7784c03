#include "phonebook/calllog_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "phonebook/bound.h"
#include "phonebook/contacts_page.h"
#include "phonebook/dialing.h"
#include "phonebook/main_window.h"
#include "phonebook/rules.h"

namespace kv::phone {

namespace {

const char* const kLogFields[7] = {"name", "company", "othertel", "mytel", "vms", "nalja", "result"};
const char* const kLogOrders[7] = {"Name", "Company", "otherTel", "", "", "Nalja", ""};

}  // namespace

CallLogPage::CallLogPage(PhoneBookWindow& w) : w_(w)
{
    auto* box = new QVBoxLayout(this);
    list = new QTableWidget(0, 7);
    list->setHorizontalHeaderLabels({QStringLiteral("성  명"), QStringLiteral("상  호"),
                                     QStringLiteral("상대전화"), QStringLiteral("나의전화"),
                                     QStringLiteral("VMS"), QStringLiteral("통화일시"),
                                     QStringLiteral("결과")});
    list->setToolTip(QStringLiteral("헤더를 클릭하면 그 순으로 정렬됩니다."));
    list->verticalHeader()->setVisible(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->horizontalHeader()->setStretchLastSection(true);
    for (int col : {2, 3}) list->setColumnWidth(col, 130);
    list->setColumnWidth(4, 40);
    list->setColumnWidth(5, 130);
    box->addWidget(list);
    auto* keys = new QHBoxLayout;
    auto* del = new QPushButton(QStringLiteral("자료삭제"));
    auto* purge_key = new QPushButton(QStringLiteral("자료정리"));
    auto* call = new QPushButton(QStringLiteral("전화걸기"));
    keys->addStretch();
    for (QPushButton* b : {del, purge_key, call}) keys->addWidget(b);
    box->addLayout(keys);
    connect(list->horizontalHeader(), &QHeaderView::sectionClicked, this, &CallLogPage::sort_by);
    connect(list, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!filling_ && row >= 0) cur().go_to(list->item(row, 0)->data(Qt::UserRole).toInt());
    });
    connect(list, &QTableWidget::cellChanged, this, &CallLogPage::cell_edited);
    connect(del, &QPushButton::clicked, this, &CallLogPage::delete_row);
    connect(purge_key, &QPushButton::clicked, this, &CallLogPage::purge);
    connect(call, &QPushButton::clicked, this, &CallLogPage::dial);
    refresh();
}

Cursor& CallLogPage::cur() { return w_.tables().calls(); }

void CallLogPage::refresh()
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
        for (int col = 0; col < 7; ++col) {
            const Value v = c.get(QString::fromLatin1(kLogFields[col]));
            auto* item = new QTableWidgetItem;
            if (col == 4) {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                item->setCheckState(v.to_number() == 1 ? Qt::Checked : Qt::Unchecked);
            } else if (col == 5) {
                item->setText(v.to_datetime().isValid()
                                  ? v.to_datetime().toString(QStringLiteral("yy.MM.dd HH:mm:ss"))
                                  : QString());
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            } else {
                item->setText(v.to_text());
                if (col == 6) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            }
            if (col == 0) item->setData(Qt::UserRole, c.recno());
            list->setItem(row, col, item);
        }
        if (!at_end && c.recno() == at) current_row = row;
    }
    if (!at_end && at <= c.reccount()) c.go_to(at);
    if (current_row >= 0) list->setCurrentCell(current_row, 0);
    filling_ = false;
}

void CallLogPage::sort_by(int column)
{
    const QString order = QString::fromLatin1(kLogOrders[column]);
    if (order.isEmpty()) return;
    cur().set_order(order);
    refresh();
}

void CallLogPage::cell_edited(int row, int column)
{
    if (filling_ || column == 5 || column == 6) return;
    Cursor& c = cur();
    QTableWidgetItem* item = list->item(row, column);
    c.go_to(list->item(row, 0)->data(Qt::UserRole).toInt());
    const QString field = QString::fromLatin1(kLogFields[column]);
    if ((column == 2 || column == 3) && !is_dial_text(item->text().trimmed())) {
        w_.services().prompts->stop(&w_, QStringLiteral("전화번호"), dial_text_message());
        refresh();
        return;
    }
    try {
        if (column == 4)
            c.set(field, item->checkState() == Qt::Checked ? 1 : 0);
        else
            c.set(field, item->text());
    } catch (const Error& e) {
        w_.report(e.message());
        refresh();
    }
}

void CallLogPage::delete_row()
{
    Cursor& c = cur();
    if (c.eof()) return;
    try {
        c.delete_row();
        c.skip();
        if (c.eof()) c.go_bottom();
    } catch (const Error& e) {
        w_.report(e.message());
    }
    refresh();
    list->setFocus();
}

void CallLogPage::purge()
{
    Cursor& c = cur();
    try {
        c.set_order(QString());
        c.pack();
    } catch (const Error& e) {
        w_.services().prompts->stop(
            &w_, QStringLiteral("자료정리"),
            QStringLiteral("통화기록을 정리하지 못했습니다. 다른 프로그램이 쓰고 있는지 "
                           "확인하세요.\n%1")
                .arg(e.message()));
    }
    refresh();
    w_.set_status_count(c.reccount());
}

void CallLogPage::dial()
{
    Cursor& c = cur();
    if (c.eof()) return;
    w_.start_call(
        call_from_log(c.get(QStringLiteral("othertel")).to_text(), c.get(QStringLiteral("mytel")).to_text(),
                      c.get(QStringLiteral("vms")).to_number() == 1, c.get(QStringLiteral("name")).to_text(),
                      c.get(QStringLiteral("company")).to_text()));
}

SearchPage::SearchPage(PhoneBookWindow& w) : w_(w)
{
    auto* box = new QVBoxLayout(this);
    auto* find = new QGroupBox(QStringLiteral("자료찾기"));
    auto* fgrid = new QGridLayout(find);
    auto* opts = new QGroupBox(QStringLiteral("검색제한항목"));
    auto* orow = new QHBoxLayout(opts);
    option = new QButtonGroup(this);
    const QStringList captions = {QStringLiteral("성  명"),        QStringLiteral("상  호"),
                                  QStringLiteral("주  소"),        QStringLiteral("특기사항"),
                                  QStringLiteral("문자항목 전체"), QStringLiteral("번호항목 전체")};
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QPushButton(captions[i]);
        b->setCheckable(true);
        option->addButton(b, i + 1);
        orow->addWidget(b);
    }
    option->button(5)->setChecked(true);
    fgrid->addWidget(opts, 0, 0, 1, 4);
    fgrid->addWidget(new QLabel(QStringLiteral("검색문자열")), 1, 0);
    text = new QComboBox;
    text->setEditable(true);
    text->setInsertPolicy(QComboBox::NoInsert);
    text->setMinimumWidth(260);
    text->lineEdit()->installEventFilter(this);
    select_on_entry(text->lineEdit());
    fgrid->addWidget(text, 1, 1);
    auto* go = new QPushButton(QStringLiteral("검색시작"));
    auto* clear_key = new QPushButton(QStringLiteral("Clear"));
    fgrid->addWidget(go, 1, 2);
    fgrid->addWidget(clear_key, 1, 3);
    box->addWidget(find);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    box->addWidget(line);

    auto* code = new QGroupBox(QStringLiteral("코드관리"));
    auto* cgrid = new QGridLayout(code);
    cgrid->addWidget(new QLabel(QStringLiteral("선택")), 0, 0);
    codes = new QComboBox;
    codes->addItems({QStringLiteral("내 전화 번호"), QStringLiteral("수동걸기 그룹")});
    cgrid->addWidget(codes, 0, 1);
    code_list = new QTableWidget(0, 1);
    code_list->verticalHeader()->setVisible(false);
    code_list->horizontalHeader()->setStretchLastSection(true);
    code_list->setSelectionMode(QAbstractItemView::SingleSelection);
    cgrid->addWidget(code_list, 1, 0, 1, 4);
    auto* add = new QPushButton(QStringLiteral("추가"));
    add->setToolTip(QStringLiteral("추가"));
    auto* del = new QPushButton(QStringLiteral("삭제"));
    del->setToolTip(QStringLiteral("삭제"));
    cgrid->addWidget(add, 2, 2);
    cgrid->addWidget(del, 2, 3);
    box->addWidget(code, 1);

    connect(go, &QPushButton::clicked, this, &SearchPage::run_search);
    connect(clear_key, &QPushButton::clicked, this, &SearchPage::clear);
    connect(text->lineEdit(), &QLineEdit::returnPressed, this, &SearchPage::run_search);
    connect(text->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { text->setEditText(text->currentText().trimmed()); });
    connect(codes, &QComboBox::activated, this, &SearchPage::choose_codes);
    connect(add, &QPushButton::clicked, this, &SearchPage::add_code);
    connect(del, &QPushButton::clicked, this, &SearchPage::delete_code);
    connect(code_list, &QTableWidget::cellChanged, this, [this](int row, int) { code_edited(row); });
    connect(code_list, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (!filling_ && row >= 0) code_table().go_to(code_list->item(row, 0)->data(Qt::UserRole).toInt());
    });
    refresh_codes();
}

bool SearchPage::eventFilter(QObject* o, QEvent* e)
{
    if (o == text->lineEdit() && e->type() == QEvent::FocusIn) entered();
    return QWidget::eventFilter(o, e);
}

void SearchPage::entered()
{
    Cursor& c = w_.tables().contacts();
    c.clear_filter();
    // The drop-down offers every contact's name.
    const QString typed = text->currentText();
    const int at = c.recno();
    const bool at_end = c.eof();
    text->blockSignals(true);
    text->clear();
    c.set_order(QStringLiteral("T_Name"));
    for (c.go_top(); !c.eof(); c.skip()) text->addItem(c.get(QStringLiteral("name")).to_text());
    text->setEditText(typed);
    text->blockSignals(false);
    if (!at_end) c.go_to(at);
}

void SearchPage::clear()
{
    w_.tables().contacts().clear_filter();
    text->setEditText(QString());
    text->setFocus();
}

void SearchPage::run_search()
{
    const QString sought = text->currentText().trimmed();
    if (sought.isEmpty()) {
        w_.services().prompts->notice(&w_, QStringLiteral("검색할 내용이 없습니다."), 2000);
        text->setFocus();
        return;
    }
    Cursor& c = w_.tables().contacts();
    const int chosen = option->checkedId();
    c.set_filter([chosen, sought](const Cursor& row) { return contact_matches(row, chosen, sought); });
    const int hits = c.count_visible();
    if (hits == 0) {
        w_.services().prompts->stop(&w_, QStringLiteral("검색결과"),
                                    QStringLiteral("해당되는 자료가 한 건도 없습니다."));
        c.clear_filter();
        w_.contacts->all_key->setEnabled(false);
        w_.contacts->refresh();
        text->setFocus();
        return;
    }
    c.go_top();
    w_.show_page(PhoneBookWindow::Contacts);
    w_.set_status_count(hits);
    w_.contacts->show_search_result();
}

Cursor& SearchPage::code_table()
{
    return codes->currentIndex() == 1 ? w_.tables().group_names() : w_.tables().own_numbers();
}

void SearchPage::choose_codes(int which)
{
    codes->setCurrentIndex(which);
    refresh_codes();
}

void SearchPage::refresh_codes()
{
    Cursor& c = code_table();
    const QString field = codes->currentIndex() == 1 ? QStringLiteral("name") : QStringLiteral("phone");
    const bool at_end = c.eof();
    const int at = c.recno();
    filling_ = true;
    code_list->setHorizontalHeaderLabels({codes->currentText()});
    code_list->setRowCount(0);
    int current_row = -1;
    for (c.go_top(); !c.eof(); c.skip()) {
        const int row = code_list->rowCount();
        code_list->insertRow(row);
        auto* item = new QTableWidgetItem(c.get(field).to_text());
        item->setData(Qt::UserRole, c.recno());
        code_list->setItem(row, 0, item);
        if (!at_end && c.recno() == at) current_row = row;
    }
    if (!at_end && at <= c.reccount()) c.go_to(at);
    if (current_row >= 0) code_list->setCurrentCell(current_row, 0);
    filling_ = false;
}

void SearchPage::code_edited(int row)
{
    if (filling_) return;
    Cursor& c = code_table();
    const bool numbers = codes->currentIndex() == 0;
    const QString value = code_list->item(row, 0)->text();
    c.go_to(code_list->item(row, 0)->data(Qt::UserRole).toInt());
    if (numbers && !is_dial_text(value.trimmed())) {
        w_.services().prompts->stop(&w_, QStringLiteral("전화번호"), dial_text_message());
        refresh_codes();
        return;
    }
    try {
        c.set(numbers ? QStringLiteral("phone") : QStringLiteral("name"), value);
    } catch (const Error& e) {
        w_.report(e.message());
    }
    if (numbers) w_.contacts->refresh_callbacks();
}

void SearchPage::add_code()
{
    Cursor& c = code_table();
    try {
        c.append_blank();
    } catch (const Error& e) {
        w_.report(e.message());
    }
    refresh_codes();
    code_list->setFocus();
    if (codes->currentIndex() == 0) w_.contacts->refresh_callbacks();
}

void SearchPage::delete_code()
{
    Cursor& c = code_table();
    if (!w_.services().prompts->ask_ok_cancel(&w_, QStringLiteral("삭제"),
                                              QStringLiteral("선택한 자료을 삭제합니까?"))) {
        refresh_codes();
        return;
    }
    if (!c.eof()) {
        try {
            c.delete_row();
            c.skip();
            if (c.eof()) c.go_bottom();
        } catch (const Error& e) {
            w_.report(e.message());
        }
    }
    refresh_codes();
    if (codes->currentIndex() == 0) w_.contacts->refresh_callbacks();
}

}  // namespace kv::phone
