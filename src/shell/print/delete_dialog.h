#pragma once
// The delete dialog: removes a range of documents (every row of each) from the current
// screen's table in one step, after the user has confirmed the number of rows; on the
// control-chart screens also the chart rows of those documents.
#include <QDialog>
#include <QString>
#include <QStringList>

namespace kv {

class DocumentNumberBox;

class DeleteDialog : public QDialog {
    Q_OBJECT
public:
    // Offers the document numbers of area 1; both boxes start on the current one.
    explicit DeleteDialog(QWidget* parent = nullptr);

    void set_from(const QString& text);  // as the user chooses or types; "to" follows
    void set_to(const QString& text);
    QString from() const;
    QString to() const;
    QStringList entries() const;  // the numbers the first box's list holds now

    // "삭  제": refuses a bound that is empty or no document number, asks to confirm the
    // number of rows, deletes, commits and closes. False when nothing was deleted.
    bool delete_range();
    void finish();  // "종  료"

protected:
    void done(int r) override;

private:
    bool valid_bound(const QString& text) const;

    DocumentNumberBox* from_ = nullptr;
    DocumentNumberBox* to_ = nullptr;
};

// Rows of `c` whose document number, read as a number, lies between the two bounds (in
// either order), both included.
class Cursor;
int count_in_range(Cursor& c, double a, double b);
void delete_in_range(Cursor& c, double a, double b);

// Opens the dialog modally; an error is reported by the error handler.
void 삭제대화상자(QWidget* parent = nullptr);

}  // namespace kv
