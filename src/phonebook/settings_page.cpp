/*
 * Lets the user edit the phone's settings and writes most choices to the settings row at once,
 * with no separate save step. The constructor builds the widgets, loads them from the row and
 * connects the signals last. After that a click goes through a choose, pick or browse method to
 * store(), which reports failures in a box. The dialling asks port(), volume() and prefix(), and
 * these read the widgets, not the table.
 */
#include "phonebook/settings_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/cp949.h"
#include "phonebook/main_window.h"
#include "phonebook/rules.h"

namespace kv::phone {

// The index is shared: entry i names the field behind sound_boxes[i] and the i-th label, so the
// three lists must keep one order. The extern declaration in the header gives this const array
// external linkage.
const char* const kSoundFields[4] = {"defwav", "startwav", "endwav", "pagewav"};

namespace {

QButtonGroup* options(QWidget* owner, QBoxLayout* row, const QStringList& captions)
{
    auto* g = new QButtonGroup(owner);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i]);
        // Ids start at 1 so that a button's id is the very number stored in the row, such as
        // portno 3 for COM3.
        g->addButton(b, i + 1);
        row->addWidget(b);
    }
    return g;
}

}  // namespace

// The binder gets a function rather than a cursor, so it asks for the settings cursor through
// conf() like the rest of the page.
SettingsPage::SettingsPage(PhoneBookWindow& w) : w_(w), binder_(w, [this]() -> Cursor& { return conf(); })
{
    auto* box = new QVBoxLayout(this);
    // Makes a titled box and adds it to the page; the layout constructed on the returned box then
    // becomes that box's layout.
    auto group = [&](const QString& title) {
        auto* g = new QGroupBox(title);
        box->addWidget(g);
        return g;
    };

    auto* screen = new QHBoxLayout(group(QStringLiteral("화면 배색 :")));
    back_group = options(this, screen, {QStringLiteral("배경색"), QStringLiteral("배경그림")});
    swatch = new QPushButton;
    swatch->setFixedSize(90, 40);
    screen->addWidget(swatch);
    picture = new QPushButton;
    picture->setFixedSize(120, 70);
    picture->setIconSize(QSize(116, 66));
    screen->addWidget(picture);
    screen->addStretch();

    auto* lines = new QHBoxLayout(group(QStringLiteral("외부 회선을 사용할 때 처음 누를 번호 :")));
    line_group = options(this, lines, {QStringLiteral("시내 통화"), QStringLiteral("시외 통화")});
    line1 = new QLineEdit;
    line2 = new QLineEdit;
    for (QLineEdit* b : {line1, line2}) {
        b->setMaxLength(1);
        b->setFixedWidth(36);
        select_on_entry(b);
    }
    // The row already holds the two radio buttons, so position 1 puts the first digit box between
    // them and the second box follows the second button.
    lines->insertWidget(1, line1);
    lines->addWidget(line2);
    lines->addStretch();
    binder_.text(line1, QStringLiteral("line1"), true);
    binder_.text(line2, QStringLiteral("line2"), true);

    auto* sound = new QHBoxLayout(group(QStringLiteral("소리 조절 :")));
    volume_group = options(
        this, sound,
        {QStringLiteral("크게"), QStringLiteral("중간"), QStringLiteral("작게"), QStringLiteral("MUTE")});
    sound->addStretch();
    auto* ports = new QHBoxLayout(group(QStringLiteral("통신 포트 :")));
    port_group = options(this, ports,
                         {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                          QStringLiteral("COM4"), QStringLiteral("COM5")});
    ports->addStretch();

    auto* rows = new QGridLayout(group(QStringLiteral("소리 설정 :")));
    const QString labels[4] = {QStringLiteral("기        본"), QStringLiteral("프로그램시작"),
                               QStringLiteral("프로그램종료"), QStringLiteral("페   이   지")};
    for (int i = 0; i < 4; ++i) {
        rows->addWidget(new QLabel(labels[i]), i, 0);
        sound_boxes[i] = new QLineEdit;
        sound_boxes[i]->setReadOnly(true);
        rows->addWidget(sound_boxes[i], i, 1);
        auto* browse = new QPushButton(QStringLiteral("찾기..."));
        auto* play = new QPushButton(QStringLiteral("▶ 듣기"));
        rows->addWidget(browse, i, 2);
        rows->addWidget(play, i, 3);
        // The row number is captured by value, since the loop variable is gone by the time of a
        // click.
        connect(browse, &QPushButton::clicked, this, [this, i] { browse_sound(i); });
        connect(play, &QPushButton::clicked, this, [this, i] { play_sound(i); });
    }
    box->addStretch();

    Cursor& c = conf();
    const int back = int(c.get(QStringLiteral("back")).to_number());
    back_group->button(back == 1 ? 1 : 2)->setChecked(true);
    swatch->setEnabled(true);
    picture->setEnabled(false);
    // The line type has no field in the row, so the page starts on local calls each time and only
    // the first digit box is open for typing.
    line_group->button(1)->setChecked(true);
    line2->setEnabled(false);
    const int tone = int(c.get(QStringLiteral("tone")).to_number());
    // button() returns null for an id it does not know, so a value outside 1 to 4, such as the 0
    // of an unset field, falls back to 1 before it is used.
    volume_group->button(tone >= 1 && tone <= 4 ? tone : 1)->setChecked(true);
    const int portno = int(c.get(QStringLiteral("portno")).to_number());
    port_group->button(portno >= 1 && portno <= 5 ? portno : 1)->setChecked(true);
    for (int i = 0; i < 4; ++i)
        sound_boxes[i]->setText(c.get(QString::fromLatin1(kSoundFields[i])).to_text());
    binder_.refresh();
    show_colour();
    show_picture();

    // idClicked comes from a user's click and not from setChecked(), so neither the loading above
    // nor the setChecked() inside the choose methods triggers another store.
    connect(back_group, &QButtonGroup::idClicked, this, &SettingsPage::choose_back);
    connect(line_group, &QButtonGroup::idClicked, this, &SettingsPage::choose_line);
    connect(volume_group, &QButtonGroup::idClicked, this, &SettingsPage::choose_volume);
    connect(port_group, &QButtonGroup::idClicked, this, &SettingsPage::choose_port);
    connect(swatch, &QPushButton::clicked, this, &SettingsPage::pick_colour);
    connect(picture, &QPushButton::clicked, this, &SettingsPage::pick_picture);
}

Cursor& SettingsPage::conf() { return w_.tables().conf(); }

// checkedId() is -1 when no button is checked; the maximum turns that into COM1.
int SettingsPage::port() const { return std::max(port_group->checkedId(), 1); }

int SettingsPage::volume() const { return std::max(volume_group->checkedId(), 1); }

QString SettingsPage::prefix() const
{
    // Reads the box of the checked line type at the moment of the call; a blank box gives an empty
    // prefix.
    return (line_group->checkedId() == 2 ? line2 : line1)->text().trimmed();
}

void SettingsPage::store(const QString& field, const Value& v)
{
    Cursor& c = conf();
    // The cursor may stand past the last row, so it goes back to the first. If it is still at the
    // end, the table has no row to write to, and the value is reported as not saved.
    if (c.eof()) c.go_top();
    if (c.eof()) {
        w_.report(QStringLiteral("환경설정 테이블(TLRconf)에 설정 행이 없어 저장하지 못했습니다."));
        return;
    }
    try {
        c.set(field, v);
    } catch (const Error& e) {
        w_.report(e.message());
    }
}

void SettingsPage::choose_back(int back)
{
    // A click has already checked the button; checking it here keeps the page right when the
    // method is called directly.
    back_group->button(back)->setChecked(true);
    swatch->setEnabled(back == 1);
    picture->setEnabled(back != 1);
    store(QStringLiteral("back"), back);
}

// Stores nothing: the choice lives in the radio buttons, where prefix() looks it up, and just the
// box in use stays enabled.
void SettingsPage::choose_line(int line)
{
    line_group->button(line)->setChecked(true);
    line1->setEnabled(line == 1);
    line2->setEnabled(line != 1);
}

void SettingsPage::choose_volume(int volume)
{
    volume_group->button(volume)->setChecked(true);
    store(QStringLiteral("tone"), volume);
}

void SettingsPage::choose_port(int port)
{
    port_group->button(port)->setChecked(true);
    store(QStringLiteral("portno"), port);
}

void SettingsPage::show_colour()
{
    const QColor c = colour_of(conf().get(QStringLiteral("backcolor")).to_text());
    swatch->setStyleSheet(QStringLiteral("background:%1;").arg(c.name()));
}

void SettingsPage::show_picture()
{
    const QString path = conf().get(QStringLiteral("backimage")).to_text().trimmed();
    // A path that cannot be loaded gives a null pixmap and so a button without a picture; the
    // tooltip still shows the path.
    picture->setIcon(QIcon(QPixmap(path)));
    picture->setToolTip(path);
}

void SettingsPage::pick_colour()
{
    const auto c =
        w_.services().pick_color(this, colour_of(conf().get(QStringLiteral("backcolor")).to_text()));
    // An empty result means the dialog was cancelled, and the stored colour stays.
    if (!c) return;
    store(QStringLiteral("backcolor"), colour_number(*c));
    // The swatch is painted from the row and not from the picked colour, so it shows what the
    // table holds.
    show_colour();
}

bool SettingsPage::fits(const QString& field, const QString& path)
{
    // A path cut to the field's width would name another file.
    const int width = conf().structure().field(conf().structure().position(field)).width;
    // The width counts CP949 bytes, not characters. A Hangul syllable takes two, so a path of 130
    // syllables needs 260 bytes and is refused for a field of 254.
    if (cp949_len(path) <= width) return true;
    w_.services().prompts->stop(
        &w_, QStringLiteral("파일 선택"),
        QStringLiteral("파일 경로가 너무 깁니다 (%1바이트까지). 짧은 경로의 파일을 고르세요.").arg(width));
    return false;
}

void SettingsPage::pick_picture()
{
    const QString path = w_.services().pick_file(this, QStringLiteral("그림 (*.bmp)"));
    if (path.isEmpty() || !fits(QStringLiteral("backimage"), path)) return;
    store(QStringLiteral("backimage"), path);
    show_picture();
}

void SettingsPage::browse_sound(int row)
{
    const QString path = w_.services().pick_file(this, QStringLiteral("소리 (*.wav)"));
    // Both checks come before the box or the row is touched, so a cancelled or refused choice
    // leaves the old sound in place.
    if (path.isEmpty() || !fits(QString::fromLatin1(kSoundFields[row]), path)) return;
    sound_boxes[row]->setText(path);
    store(QString::fromLatin1(kSoundFields[row]), path);
}

// Plays the path shown in the box, which is also how a sound just chosen can be tried.
void SettingsPage::play_sound(int row) { w_.services().sounds->play(sound_boxes[row]->text()); }

}  // namespace kv::phone
