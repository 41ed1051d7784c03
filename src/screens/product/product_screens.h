#pragma once
// The product inspections: the product inspection sheets RCHK and RCHK2, the product
// (intermediate) inspection RCHK3, the slump, air and temperature sheet AIR and the
// delivered-volume check RECONJU.

namespace kv {

// Declares the tables and registers the screens.
void register_product_screens();

}  // namespace kv
