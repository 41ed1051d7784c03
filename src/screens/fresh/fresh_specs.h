#pragma once
// The fresh-concrete test screens of the binder-test family, by name.
#include <QString>
#include <QStringList>

#include "screens/binder/binder_screen.h"

namespace kv {

QStringList fresh_screen_names();
BinderSpec fresh_spec(const QString& name);

}  // namespace kv
