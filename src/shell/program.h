#pragma once
// The program's run from its command line to its end.
#include <QString>
#include <QStringList>

namespace kv {

struct ProgramOptions {
    QString install_root;  // --install DIR: make or complete an installation there and run it
    QString screenshot;    // --screenshot FILE: save a picture of the main window and end
    QString open_menu;     // --menu CAPTION: with --screenshot, the pad shown opened
    bool timing = false;   // --timing: print the start-up time
    QString error;         // what was wrong with the command line
};

ProgramOptions parse_options(const QStringList& args);

// Runs the program in the current QApplication: start-up, the event loop until an exit, the
// end. Returns the exit code.
int run_program(const ProgramOptions& options);

// Milliseconds since the process started (10 ms resolution), -1 where unknown.
double ms_since_process_start();

}  // namespace kv
