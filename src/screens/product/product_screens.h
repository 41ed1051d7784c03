#pragma once
// The product inspections, as screens of the test-screen family: the product inspection
// sheets RCHK and RCHK2, the product (intermediate) inspection RCHK3, the slump, air and
// temperature sheet AIR and the delivered-volume check RECONJU.
#include <QStringList>

namespace kv {

struct BinderSpec;

QStringList product_screen_names();
BinderSpec product_spec(const QString& name);
// Declares the tables and registers the screens.
void register_product_screens();

}  // namespace kv
