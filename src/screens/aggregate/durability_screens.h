#pragma once
// Abrasion (LOS), soft particles (YUNSUK), 5 mm residue (JNO4), clay lumps (JUMTO), 0.08 mm
// passing (NO200), harmful substances (YUHAE), chloride (YUM), correction factor (GULGAE) and
// the sand surface-water log (PYO), as specs of the test-screen family.
#include <QStringList>
#include <optional>

namespace kv {

struct BinderSpec;

QStringList durability_screen_names();
std::optional<BinderSpec> durability_spec(const QString& name);

}  // namespace kv
