#pragma once
// The physical tests of aggregates: densities and absorption (coarse AGG40, sand SAND),
// soundness (ANJUNG, ANJUNG2), surface water (GULPYO), unit mass and voids (GUNIT), particle
// shape (IPTEST) and crushed-sand shape (BUSUNIP), as specs of the test-screen family.
#include <QStringList>

namespace kv {

struct BinderSpec;

QStringList physical_screen_names();
BinderSpec physical_spec(const QString& name);
// Declares the tables and registers the screens.
void register_physical_screens();

}  // namespace kv
