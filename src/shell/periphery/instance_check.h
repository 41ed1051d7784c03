#pragma once
// Whether another copy of the program is running for this user on this computer. Linux
// offers no portable list of other programs' windows, so each running copy holds a lock
// named after the window caption and its program folder for as long as it runs; a copy
// that ended without releasing it (a crash, a kill) leaves a stale lock that the next
// start takes over.
#include <QString>

namespace kv {

// True when another running copy holds the lock for `caption` and `program_folder`;
// otherwise this process takes the lock (once) and keeps it until it ends. `lock_folder`
// empty: the user's runtime folder.
bool checkwindow(const QString& caption, const QString& program_folder, const QString& lock_folder = {});

// Gives the lock up again (tests; the end of the process does it otherwise).
void release_instance_lock();

}  // namespace kv
