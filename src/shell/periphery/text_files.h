#pragma once
// Text files that come with an installation (reference texts, update messages): older
// ones were written in the Windows code page, newer ones in UTF-8.
#include <QByteArray>
#include <QString>

#include "base/paths.h"

namespace kv {

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark is dropped), else code page 949.
QString decode_text_file(const QByteArray& bytes);

}  // namespace kv
