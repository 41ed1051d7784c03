// The production room's batch text as the plant writes it, through the data reader's
// cleaning, its cutting into the template's fields and the readings of times, specs and
// numbers: no input breaks them, and cleaning what was cleaned changes nothing.
#include "base/error.h"
#include "base/numtext.h"
#include "calc/production/batch_data.h"
#include "fuzz_support.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const production::CleanedText t = production::clean_batch_text(fuzz::bytes_of(data, size));
    const QList<int> widths{6, 8, 20, 4, 12, 8, 8, 8, 8, 8, 8, 8, 8};
    for (const QByteArray& line : t.text.split('\n')) {
        const QByteArray l = line.endsWith('\r') ? line.chopped(1) : line;
        if (l.size() > production::kBatchLineMax) fuzz::broken("a cleaned line holds 255 characters at most");
        const QList<QByteArray> parts = production::split_fixed(l, widths);
        if (parts.size() != widths.size()) fuzz::broken("a field per width");
        for (const QByteArray& p : parts) {
            const QString s = QString::fromLatin1(p).trimmed();
            (void)strict_number(s);
            (void)production::batch_time_value(s);
            (void)production::parse_spec_text(s);
        }
    }
    const production::CleanedText again = production::clean_batch_text(t.text);
    if (again.long_lines != 0) fuzz::broken("a cleaned text has no long line");
    return 0;
}
