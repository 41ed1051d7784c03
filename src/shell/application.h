#pragma once
// The program's application object. Errors are meant to be caught where the work starts
// (guarded()); an error that escapes an event handler all the same is reported here by the
// same handler instead of ending the program.
#include <QApplication>
#include <QIcon>

namespace kv {

class PicturesAhead;

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The style every window of the run is drawn with: the platform's, its tall scroll bars
// drawn a band of rows at a time (the same pixels, each fill done on the spot) and its
// title-bar icons made once.
QStyle* program_style();

// The program's own picture as its window icon, from the installation's program folder
// (bmpico/레미콘.jpg); null where the installation lacks it. `ahead` gives the picture where
// it was read ahead.
QIcon program_icon(const QString& program_folder, PicturesAhead* ahead = nullptr);
// The icon's file: the one program_icon() shows.
QString program_icon_file(const QString& program_folder);
// Gives every window of the run that icon, sub-windows of a workspace included: set once
// for the application, so no window falls back to the toolkit's own logo.
void use_program_icon(const QString& program_folder, PicturesAhead* ahead = nullptr);

// The font every screen uses: a Korean one where it is installed.
void use_korean_font(QApplication& app);
// Loads Qt's Korean translations; false when they are not installed.
bool use_korean_translations(QApplication& app);

}  // namespace kv
