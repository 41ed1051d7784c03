#pragma once
// The sections of the narrative, shared by the builder's two source files.
#include <QMap>
#include <QString>

#include "calc/design/narrative.h"

namespace kv::design::narrative {

struct Context {
    const DesignInput& in;
    const DesignResult& d;
    const DesignRecord& rec;
    bool second = false;
    QMap<QString, QString>& t;
    QString gsize;  // the gravel size as the calculation read it
    double fck = 0, slump = 0;
    // The densities the quantities use: the calculation's (with the usual values for a
    // missing cement or sand density).
    double CBIJ = 0, SBIJU = 0, GBIJU = 0;
    double vair = 0;  // entrapped air for the volume, %
    double share2 = 0, share3 = 0;
};

// Sections 6 (trial batches) and 7 (specimen batches, and the plan the record stores).
void trial_batches(const Context& c, NarrativeResult& out);
void specimen_batches(const Context& c, bool generate, const Random& random, NarrativeResult& out);

// The name of line nn of group g, batch k (k 0: no batch digit): PRT3052 ...
QString line(int group, int nn, int k = 0);

}  // namespace kv::design::narrative
