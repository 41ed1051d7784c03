#pragma once
// DATA_READ "데이터 읽음": one entry box naming the older installation's folder; Enter reads
// its program-folder tables into this installation's and closes the screen, Esc closes it
// without reading.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace kv {

class DataReadScreen : public QWidget {
public:
    explicit DataReadScreen(QWidget* parent = nullptr);
    QLineEdit* 디렉토리 = nullptr;
    QLabel* 진행 = nullptr;
    QString SelDrive = QStringLiteral("C:\\OLDQC ");
    // Stores the typed folder, reads, closes every table and closes the screen.
    void data_read();

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

void register_data_read_screen();

}  // namespace kv
