// The modem's replies as the serial port hands them over, in pieces of any size: however
// they are cut, the replies gathered are the same.
#include "base/error.h"
#include "fuzz_support.h"
#include "phonebook/dialing.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray all = fuzz::bytes_of(data, size);
    phone::ReplyGatherer whole;
    whole.feed(all);
    // Cut where the bytes say: each byte's low bits give the length of the next piece.
    phone::ReplyGatherer pieces;
    for (qsizetype at = 0; at < all.size();) {
        const qsizetype n = 1 + (quint8(all[at]) & 7);
        pieces.feed(all.mid(at, n));
        at += n;
    }
    if (whole.finals() != pieces.finals() || whole.failure() != pieces.failure() ||
        whole.text() != pieces.text())
        fuzz::broken("replies cut in pieces are the replies whole");
    (void)phone::clean_popup_number(QString::fromLatin1(all));
    (void)phone::split_numbers(QString::fromLatin1(all));
    return 0;
}
