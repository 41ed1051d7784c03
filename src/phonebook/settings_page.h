#pragma once
// Page 2: the settings of the first row of TLRconf; the dialling reads the port, the volume
// and the outside-line digit from here when it dials.
#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "phonebook/bound.h"

namespace kv::phone {

class PhoneBookWindow;

class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(PhoneBookWindow& w);
    int port() const;        // 1..5
    int volume() const;      // 1..4
    QString prefix() const;  // the digit of the line type chosen, trimmed
    void choose_back(int back);
    void choose_line(int line);
    void choose_volume(int volume);
    void choose_port(int port);
    void pick_colour();
    void pick_picture();
    void browse_sound(int row);  // 0..3: 기본, 프로그램시작, 프로그램종료, 페이지
    void play_sound(int row);

    QButtonGroup *back_group = nullptr, *line_group = nullptr, *volume_group = nullptr, *port_group = nullptr;
    QPushButton* swatch = nullptr;
    QPushButton* picture = nullptr;
    QLineEdit *line1 = nullptr, *line2 = nullptr;
    QLineEdit* sound_boxes[4] = {};

private:
    Cursor& conf();
    void store(const QString& field, const Value& v);
    void show_colour();
    void show_picture();
    bool fits(const QString& field, const QString& path);

    PhoneBookWindow& w_;
    Binder binder_;
};

extern const char* const kSoundFields[4];

}  // namespace kv::phone
