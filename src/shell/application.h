#pragma once
// The program's application object. Errors are meant to be caught where the work starts
// (guarded()); an error that escapes an event handler all the same is reported here by the
// same handler instead of ending the program.
#include <QApplication>

namespace kv {

class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// The font every screen uses: a Korean one where it is installed.
void use_korean_font(QApplication& app);
// Loads Qt's Korean translations; false when they are not installed.
bool use_korean_translations(QApplication& app);

}  // namespace kv
