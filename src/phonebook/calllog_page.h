#pragma once
// Page 3, the call log: sorting, deleting, purging and dialling a logged number again.
// Page 4: the contact search and the two code lists (own numbers, group names).
#include <QButtonGroup>
#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include "table/table.h"

namespace kv::phone {

class PhoneBookWindow;

class CallLogPage : public QWidget {
    Q_OBJECT
public:
    explicit CallLogPage(PhoneBookWindow& w);
    void refresh();
    void sort_by(int column);
    void delete_row();
    void purge();
    void dial();

    QTableWidget* list = nullptr;

private:
    Cursor& cur();
    void cell_edited(int row, int column);
    PhoneBookWindow& w_;
    bool filling_ = false;
};

class SearchPage : public QWidget {
    Q_OBJECT
public:
    explicit SearchPage(PhoneBookWindow& w);
    void run_search();
    void clear();
    void entered();                // the search box gets the focus
    void choose_codes(int which);  // 0 own numbers, 1 group names
    void add_code();
    void delete_code();
    void refresh_codes();

    QButtonGroup* option = nullptr;
    QComboBox* text = nullptr;
    QComboBox* codes = nullptr;
    QTableWidget* code_list = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Cursor& code_table();
    void code_edited(int row);
    PhoneBookWindow& w_;
    bool filling_ = false;
};

}  // namespace kv::phone
