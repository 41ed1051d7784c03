#pragma once
// The approval-box dialog: edits the approval row of the current document kind (titles,
// number of boxes, form number) in SEO. Each box writes its value into the row when left;
// SEO is not buffered, so the change is stored at once and neither button undoes it. The
// report globals take the new values at the next gul, at the latest before a print.
#include <QDialog>
#include <QList>

class QLineEdit;

namespace kv {

class ApprovalDialog : public QDialog {
    Q_OBJECT
public:
    // Runs gul, so the approval row exists and is the current row of area 40. Throws kv::Error.
    explicit ApprovalDialog(QWidget* parent = nullptr);

    // The seven boxes in order: MAN1..MAN5, SEONO, NO1.
    QLineEdit* box(int i) const { return boxes_.value(i); }
    // Writes box i into the row, as leaving it does.
    void leave(int i);
    void finish();  // "완 료"
    void cancel();  // "취  소"

protected:
    void done(int r) override;

private:
    QList<QLineEdit*> boxes_;
    int recno_ = 0;
};

// Opens the dialog modally; an error is reported by the error handler.
void 결재난대화상자(QWidget* parent = nullptr);

}  // namespace kv
