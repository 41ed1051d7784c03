/*
 * Builds the summary in three passes: pointers to the ticked rows are sorted by time, folded into
 * a map of running totals, and the totals are moved out in key order. The sort must come before
 * the fold, because the fold keeps the descriptive values of whichever row it meets last.
 */
#include "calc/process/batch_sum.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace kv::process {

const std::array<const char*, kBatchMaterials>& batch_material_fields()
{
    static const std::array<const char*, kBatchMaterials> f{"G1",  "G2",  "G3",  "S1",  "S2",  "C1",  "C2",
                                                            "C3",  "W1",  "W2",  "AD1", "AD2", "AD3", "AD4",
                                                            "AD5", "AD6", "AD7", "AD8", "AD9", "AD10"};
    return f;
}

std::vector<BatchSum> sum_batches(const std::vector<BatchRow>& rows)
{
    // The taken rows in time order; a stable sort keeps the file's order between equal times.
    std::vector<const BatchRow*> taken;
    for (const BatchRow& r : rows)
        if (r.CHK == 1) taken.push_back(&r);
    std::stable_sort(taken.begin(), taken.end(), [](const BatchRow* a, const BatchRow* b) {
        // Times compare as text, so the order is chronological only while hours are zero-padded:
        // "9:05" sorts after "10:00".
        return a->TIME.trimmed() < b->TIME.trimmed();
    });

    using Key = std::tuple<QString, QString, double, QString>;
    std::map<Key, BatchSum> groups;
    for (const BatchRow* r : taken) {
        // Trimming puts "A1" and "A1 " into one group, while the group itself keeps the untrimmed
        // text.
        const Key key{r->SCODE.trimmed(), r->HCODE.trimmed(), r->SNO, r->CNO.trimmed()};
        // A new key creates a BatchSum with every number at 0, so the additions below need no
        // first-row case.
        BatchSum& g = groups[key];
        g.SCODE = r->SCODE;
        g.HCODE = r->HCODE;
        g.CNO = r->CNO;
        // Each later row replaces the group's row values: the last one in time order stays.
        g.DATE = r->DATE;
        g.SAHO = r->SAHO;
        g.HYUN = r->HYUN;
        g.MSX = r->MSX;
        g.TYPE = r->TYPE;
        g.TIME = r->TIME;
        g.SNO = r->SNO;
        g.SMS1 = r->SMS1;
        g.SMS2 = r->SMS2;
        g.SMG1 = r->SMG1;
        g.SMG2 = r->SMG2;
        g.SMG3 = r->SMG3;
        g.M3 += r->M3;
        for (size_t i = 0; i < g.qty.size(); ++i) g.qty[i] += r->qty[i];
        ++g.batches;
    }
    std::vector<BatchSum> out;
    out.reserve(groups.size());
    for (auto& [key, g] : groups) out.push_back(std::move(g));
    return out;
}

}  // namespace kv::process
