#pragma once
// The range lists of the print and delete dialogs: an editable list of the document
// numbers of a table in its current order. It holds the numbers around one document, read
// page by page through the engine as the user scrolls either way, as the record list does,
// so that opening a dialog costs the same at 100,000 documents as at a thousand. Typing a
// number moves the list to the first document whose number begins with what was typed.
#include <QAbstractListModel>
#include <QComboBox>

#include "shell/row_window.h"

namespace kv {

class Cursor;

class DocumentNumberModel : public QAbstractListModel {
public:
    explicit DocumentNumberModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
    // The numbers around record `recno` of `c` (0: the last ones); the pointer does not move.
    void load_around(Cursor* c, int recno);
    // Reads the next page before the first number or after the last; the rows added.
    int fetch(bool back);
    int row_of(int recno) const { return rows_.row(recno); }
    bool more_before() const { return rows_.more_before(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& idx, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    RowWindow<QString>::Read reader() const;

    Cursor* c_ = nullptr;
    RowWindow<QString> rows_;
};

class DocumentNumberBox : public QComboBox {
    Q_OBJECT
public:
    explicit DocumentNumberBox(QWidget* parent = nullptr);
    // Offers the numbers of `c` around its current row and shows the current row's number.
    void open(Cursor* c);
    // The list moves to the first document whose number begins with `typed`; the text
    // stays as typed.
    void search(const QString& typed);
    // The numbers the list holds now.
    QStringList entries() const;
    DocumentNumberModel* numbers() const { return model_; }

private:
    void scrolled(int value);

    Cursor* c_ = nullptr;
    DocumentNumberModel* model_ = nullptr;
};

}  // namespace kv
