#pragma once
// The narrative of the design-process report set (prbogo): the report variables that the
// page layouts print by name, sections 1–5 (design conditions, required strength, material
// results, W/C, S/A and unit water) and sections 6–7 (trial batches with their corrections,
// specimen batches), and the specimen-batch plan the document stores. Pure.
//
// What a caller supplies: the design calculation's input and result (ok), the record as the
// recompute leaves it (record_after), and whether the slump-and-air generation runs.
//
// What a caller writes back into the record: GUWC1–3, GUSA1–3, GUWA1–3, GUCE1–3 always;
// GUSL1–3, GUAR1–3 and GEN_GU (changed only by the generation, which never replaces a
// measured value); MOSTR. The print copy (PDBF\NASATEST) takes DOCUNO, WC1–3 := GUWC, WA1–3
// := GUWA, SA1–3 := GUSA, GUSL1–3 and S11–S13.
//
// Every run starts from empty texts, so a line the branch taken does not assign is empty
// and never shows another document's text. A figure never made prints as blanks of its
// field; a workability word prints as recorded, a sentence states only the readings made and
// the word recorded, and a printed correction chain adds up from the operands it prints.
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>

#include "calc/design/design.h"
#include "calc/design/recompute.h"

namespace kv::design {

// The record as the recompute writes it: the design calculation's document fields, the trial
// batches, NUMBER, MOSTR and the final W/C, water and cement.
DesignRecord record_after(const DesignInput& in, const DesignResult& d, const DesignRecord& rec,
                          const RecomputeResult& rr);

struct Specimen {
    Num WC, SA, WA, CE;  // GUWCk, GUSAk, GUWAk, GUCEk
    Num SL, AR;          // GUSLk, GUARk
};

struct NarrativeResult {
    QMap<QString, QString> texts;  // every report variable of the screen, empty when unassigned
    std::array<Specimen, 3> specimen;
    QString GEN_GU;
    Num MOSTR;
    // The first screen's formula boxes: the target line F = 목표_A + 목표_B and the building
    // formula W/C = Text23 / (Text24 / Text25 + Text27).
    Num 목표_A, 목표_B, Text23, Text24, Text25, Text27;
    QString ttype;
    QStringList notes;
};

NarrativeResult prbogo(const DesignInput& in, const DesignResult& d, const DesignRecord& rec, bool generate,
                       const Random& random);

// The names of the report variables a screen declares (the narrative's and the final-mix
// page's), in the order the screens declare them.
QStringList report_variable_names(Screen screen);

}  // namespace kv::design
