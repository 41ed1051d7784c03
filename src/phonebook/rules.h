#pragma once
// The phone book's rules as pure functions: the status-box text, the jump target of an
// initial consonant, the colour number, the speed-dial hint and the number a click takes
// from it, and the search's match.
#include <QColor>
#include <QString>

#include "table/table.h"

namespace kv::phone {

// "총 1,234 건": the status-box form of a count (at most six digits).
QString status_text(int count);

// The first syllable of an initial consonant: the consonant with ㅏ and no final (ㄴ → 나).
QString first_syllable(QChar consonant);

// The colour of a colour number: red + 256 × green + 65536 × blue.
QColor colour_of(const QString& digits);
QString colour_number(const QColor& c);

// The hint of a speed-dial button for the contact found (or not) under its name.
QString speed_hint(const QString& name, bool found, const QString& tel, const QString& company);
// The number a click takes from a hint: the text between its first ':' and the first ','
// after it, trimmed; empty when the hint has no ':'.
QString number_of_hint(const QString& hint);

// Whether the contact row under `c` matches `text` for the search option 1..6: literal,
// case-sensitive containment in the option's fields.
bool contact_matches(const Cursor& c, int option, const QString& text);

}  // namespace kv::phone
