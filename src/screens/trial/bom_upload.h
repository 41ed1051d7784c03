#pragma once
// The upload of a mix number's specified mixes to the head office as bills of materials
// (재료량 본사서버등록 of the specified-mix screen): per specified-mix row whose mix code the
// head office lacks, a header and one detail row per material, in one transaction per mix
// code; the material codes come from the plant's mapping JEPUM (the calling screen's own
// cursor over it), the quantities from MDESIGN (area 50), the design date and designer from
// MDAT (area 63).
#include <QString>

class QLabel;

namespace kv {

class Cursor;

// Runs the whole upload after its question; writes the progress line into `progress`.
void upload_bills_of_materials(const QString& mix_number, Cursor& jepum, QLabel* progress);

}  // namespace kv
