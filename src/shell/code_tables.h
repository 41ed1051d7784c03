#pragma once
// The code tables of KVQC_SDBF: customers and sites, people, material kinds with their
// grading limits, sampling places, the lot register, admixture codes, and PAN.
#include <QList>

#include "table/table.h"

namespace kv {

QList<TableDef> code_tables();
// The named orders of a code table's cursor (거래처별 / 이름별 by name, 코드별 by code;
// 코드별 of the lot register by lot number).
void define_code_orders(Cursor& c);

}  // namespace kv
