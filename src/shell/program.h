#pragma once
// The program's run from its command line to its end.
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>

namespace kv {

class Installing;

struct ProgramOptions {
    QString install_root;  // --install DIR: make or complete an installation there and run it
    QString screenshot;    // --screenshot FILE: save a picture of the main window and end
    QString open_menu;     // --menu CAPTION: with --screenshot, the pad shown opened
    bool timing = false;   // --timing: print the start-up time
    bool help = false;     // --help: list the options and end
    QString error;         // what was wrong with the command line
};

ProgramOptions parse_options(const QStringList& args);

// What --help prints.
QString usage_text();

// Before the application object exists: a run that only saves a picture or prints the
// options needs no display, so it takes the offscreen platform unless one was chosen. A
// run that shows its window without a display to show it on is told so, with the ways to
// start it, on the error output; false then, and the program ends.
bool choose_platform(int argc, char** argv);

// What a run without a display is told.
QString no_display_text();

// A pad's caption as the user reads it: without its access-key marks ("파일(&F)" is "파일").
QString caption_without_access_keys(const QString& caption);

// An installation begun while the toolkit starts, once the screens' tables are declared: the
// one the command line `args` (as the process was given it) asks for, when every argument is
// one of the program's options or the value of one (the toolkit takes none of them away
// then). Empty otherwise.
struct BegunInstall {
    BegunInstall();
    BegunInstall(BegunInstall&&) noexcept;
    BegunInstall& operator=(BegunInstall&&) noexcept;
    ~BegunInstall();  // waits for what is still running
    QString root;     // the --install folder it was begun for
    std::unique_ptr<Installing> installing;
    std::exception_ptr error;  // what stopped it
};
BegunInstall begin_install(const QStringList& args);

// Runs the program in the current QApplication: start-up, the event loop until an exit, the
// end. Returns the exit code. An installation begun for the options' --install folder is
// taken as it is; otherwise it is made here.
int run_program(const ProgramOptions& options, BegunInstall begun = {});

// Milliseconds since the process started (10 ms resolution), -1 where unknown.
double ms_since_process_start();

}  // namespace kv
