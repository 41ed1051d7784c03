#pragma once
// The two one-character dialogs over a number's own specified-mix file: b_sakje empties
// MDBF\MDESIGN<n>, b_read copies it over the older installation's MDESIGN<n>. The typed
// character is the mix number; "0" (or anything that is no digit) cancels.
#include <QDialog>

class QLabel;

namespace kv {

class MaskEdit;

class PerNumberFileDialog : public QDialog {
public:
    enum class Kind { Empty, Reload };
    explicit PerNumberFileDialog(Kind kind, QWidget* parent = nullptr);
    Kind kind() const { return kind_; }
    QLabel* 질문 = nullptr;
    QLabel* 주의 = nullptr;
    MaskEdit* 번호 = nullptr;
    // What confirming the box does: the file's work, then the dialog closes.
    void confirm();

private:
    Kind kind_;
};

// Registers b_sakje and b_read, each shown modally.
void register_per_number_dialogs();

}  // namespace kv
