#pragma once
// The screen geturl ("Load URL to string"): an address box that starts with the maker's
// home page and opens it at once; leaving the box after editing opens the typed address.
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace kv {

class GetUrlScreen : public QWidget {
public:
    explicit GetUrlScreen(QWidget* parent = nullptr);
    QLineEdit* 주소 = nullptr;
    QPushButton* 종료 = nullptr;
};

}  // namespace kv
