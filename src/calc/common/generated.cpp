/*
 * Keeps the mark of a generated group up to date as the user types over its values.
 */
#include "calc/common/generated.h"

namespace kv::generated {

int after_typed(int mark, int index, int size)
{
    if (!is_marked(mark) || size <= 0 || index < 0 || index >= size) return mark;
    const int all = (1 << size) - 1;
    // For three values, typing index 1 takes mark 1 to 3; index 0 then gives 4, and index 2
    // completes the set and gives 0.
    const int typed = ((mark - 1) & all) | (1 << index);
    return typed == all ? 0 : typed + 1;
}

QString shown(bool marked) { return marked ? kSimulated : QString(); }

}  // namespace kv::generated
