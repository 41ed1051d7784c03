#pragma once
// The upload of a mix number's specified mixes to the head office as bills of materials
// (재료량 본사서버등록 of the specified-mix screen): per specified-mix row whose mix code the
// head office lacks, a header and one detail row per material, in one transaction per mix
// code; the material codes come from JEPUM1 (work area 30), the quantities from MDESIGN
// (area 50), the design date and designer from MDAT (area 63).
#include <QString>

class QLabel;

namespace kv {

// Runs the whole upload after its question; writes the progress line into `progress`.
void upload_bills_of_materials(const QString& mix_number, QLabel* progress);

}  // namespace kv
