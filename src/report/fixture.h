#pragma once
// Values and rows for a report read from a small JSON file, so a form can be looked at
// without the program (the render-layout tool, tests, benchmarks):
//
//   {
//     "values": { "yang1": "KQ-701", "STT": [[1, 2], [3, 4]], "tdate": {"date": "2024.03.15"},
//                 "chart": {"file": "grading.png"}, "memo1": {"memo": "..."} },
//     "rows":   { "alias": "RCHK", "fields": ["cdate", "slump"], "data": [["2024.03.15", 150]] },
//     "beside": [ { "alias": "PLOG", "data": [ {"temp": 21.5} ] } ],
//     "rows_per_page": 13
//   }
//
// A value is a JSON text, number, true/false or null, or an object {"date": ...},
// {"file": path} (the file's bytes, as a binary field holds a picture; relative to the
// fixture) or {"memo": text}. A named array is a JSON array: of arrays for two dimensions,
// of values for one. Rows are arrays (in the order of "fields") or objects by field name.
#include <QString>
#include <memory>
#include <vector>

#include "report/render.h"
#include "report/source.h"

namespace kv {

class ReportFixture {
public:
    // Throws kv::Error naming the file and what is wrong in it.
    static ReportFixture load(const QString& path);
    static ReportFixture parse(const QByteArray& json, const QString& name, const QString& folder = {});

    ValueMap values;
    std::unique_ptr<MemoryRows> rows;
    std::vector<std::unique_ptr<MemoryRows>> beside;
    RenderOptions options;

    // A source over these values and rows (valid while the fixture lives).
    ReportSource source() const;
};

}  // namespace kv
