#pragma once
// The product-test records that are single documents of readings and shown results: the
// mortar-cube record (CMPT), the concrete-cylinder record (CPKT) and the chloride
// certificate (CONJIL), as screens of the binder-test family.
#include <QStringList>

#include "screens/binder/binder_screen.h"

namespace kv {

BinderSpec record_spec(const QString& name);
QStringList record_screen_names();
// The unit water (WATER + WATER2) of the specified-mix row `sno` of mix number `msx`;
// none when the mix has no such row.
std::optional<double> unit_water(const QString& msx, double sno);

}  // namespace kv
