#pragma once
// The product-test records and certificates: their tables, screens and print programs.
namespace kv {

void register_certificate_screens();

}  // namespace kv
