#pragma once
// The print settings of this PC (TDBF\SEO in work area 40) can follow a shared copy in a
// folder of the file server, named by the installation (global path2). The generated-data
// print dialogs refresh from it each time they open: the shared rows are copied into the
// scratch table IM_TDB\IM_SEO of the program folder, and only once that copy is whole are
// the local rows replaced by it, in one transaction. Without a shared folder nothing is
// refreshed and the local rows stay as they are.
#include <QString>

#include "base/value.h"

namespace kv {

// Whether a shared copy is set up: path2 names a folder and the shared data folder is not
// this PC's own drive C:.
bool shared_print_settings_configured();

// Replaces the local rows by the shared copy's undeleted rows. False, changing nothing, when
// no shared copy is set up. A shared copy that cannot be read throws kv::Error before any
// local row is touched.
bool refresh_print_settings();

// Makes sure `kind` has a print row: where it is missing and a shared copy is set up, the
// row (the printer type and top margins of the last local row) is appended to the shared
// copy and the local rows refreshed again, so it reaches this PC the way every other row
// does; without a shared copy the local table gets it, as every print dialog does.
void ensure_shared_print_row(const QString& kind);

}  // namespace kv
