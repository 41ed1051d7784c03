#include "screens/product/product_screens.h"

#include "screens/product/product_tables.h"

namespace kv {

void register_product_screens() { declare_product_tables(); }

}  // namespace kv
