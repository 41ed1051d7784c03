// Included first into every source of the sanitizer build (scripts/test): at -O1 with the
// sanitizers GCC warns "may be used uninitialized" inside Qt's array data pointer, inlined
// into moves of our optional values (a false positive of the optimiser on Qt's code). The
// warning is turned off for these Qt headers only: their lines are read here, inside the
// pragma, and keep that state wherever they are inlined; our own code is still warned.
// CMake's compiler checks and C sources get the same flags without Qt on their include
// path: for them the file is empty.
#pragma once
#if defined(__cplusplus) && __has_include(<QtCore/qarraydatapointer.h>)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <QtCore/qarraydatapointer.h>
#include <QtCore/qbytearray.h>
#include <QtCore/qstring.h>
#pragma GCC diagnostic pop
#endif
