#pragma once
// b_copy (배합복사) and b_copy1 (배합이동): a source and a target mix number, the action
// button, and a grid that shows the target's specified mixes after the action.
#include <QDialog>
#include <functional>
#include <memory>

class QComboBox;

namespace kv {

class Cursor;
class CursorGridModel;

class MixCopyDialog : public QDialog {
    Q_OBJECT
public:
    enum class Kind { Copy, Move };
    explicit MixCopyDialog(Kind kind, QWidget* parent = nullptr);
    ~MixCopyDialog() override;
    QComboBox* from_box() const { return from_; }
    QComboBox* to_box() const { return to_; }
    // The action button; true when the tables were changed.
    bool run();

private:
    Kind kind_;
    QComboBox* from_ = nullptr;
    QComboBox* to_ = nullptr;
    std::unique_ptr<Cursor> view_;
    CursorGridModel* model_ = nullptr;
};

// Opens the dialog modally (a test hook may act instead of the user).
void open_mix_copy_dialog(MixCopyDialog::Kind kind, QWidget* parent);
void set_mix_copy_hook(std::function<void(MixCopyDialog&)> hook);

}  // namespace kv
