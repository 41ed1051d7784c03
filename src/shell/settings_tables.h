#pragma once
// Settings tables of the program folder: print settings, background picture, network drives.
#include <QList>

#include "shell/schemas.h"

namespace kv {

QList<FreeTableDef> settings_tables();

}  // namespace kv
