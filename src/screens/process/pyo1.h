#pragma once
// PYO1: the surface-water and grading log "표면수 및 입도관리일지", one document a day: the
// surface water of every sand (by the flask) and gravel (by buoyancy), morning and
// afternoon, the values set for the field mix, and the 5 mm sieve rates of each aggregate.
// A screen of the test-screen family; the field-mix screens and the process-control log
// read its columns by document number.
#include "screens/binder/binder_screen.h"

namespace kv {

BinderSpec pyo1_spec();
// The log's recompute, its reverse entry of a typed 5 mm rate, and its take-over of the
// day's grading tests, on the document's fields.
binder::Outcome pyo1_compute(const binder::Record& r);
binder::Record pyo1_backfill(const binder::Record& r, const QString& value, double typed);
std::optional<binder::Record> pyo1_import(const binder::Record& r);

}  // namespace kv
