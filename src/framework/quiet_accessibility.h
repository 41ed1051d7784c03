#pragma once
// While no assistive client listens, a line box or a label answers the text events it sends
// at every change with a bare stand-in instead of the full accessible object, which costs
// more to build than the box itself. Once a client starts listening the stand-ins are
// dropped, and every box gets its full object when asked for it.

class QObject;

namespace kv {

// Installs the stand-in factory (once; later calls do nothing).
void quiet_accessibility();

// Whether `o` is answered by a stand-in now (for tests).
bool has_quiet_accessible(QObject* o);

}  // namespace kv
