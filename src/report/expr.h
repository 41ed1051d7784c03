#pragma once
// The expression of a field object. It names a value and may format it; nothing else is
// evaluated (what a form needs computed is computed in C++ and handed over by name).
//
//   NAME              a field of the current row, else a named value
//   ALIAS.NAME        a field of the row source ALIAS, else the named value "ALIAS.NAME"
//   M.NAME            the named value NAME, never a field
//   NAME(1,2) NAME[3] an element of a named array (1-based integer indices)
//   'text' "text" 12.5 literals
//   TRIM(x) RTRIM(x) LTRIM(x) ALLTRIM(x)   blanks cut at the end, start, both
//   STR(n[,w[,d]])    a number right-aligned in w characters with d decimals (10, 0)
//   DTOC(d)           a date as yyyy.mm.dd
// Function names are case-insensitive; names are passed on as written.
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "base/value.h"

namespace kv {

// Finds a value: `alias` empty for a plain name, "M" for a memory name, else the alias
// written before the dot. nullopt when the name names nothing.
using ExprLookup =
    std::function<std::optional<Value>(const QString& alias, const QString& name, const QList<int>& indices)>;

class Expression {
public:
    Expression() = default;
    // Throws kv::Error with a message that says what is wrong in `text`.
    static Expression parse(const QString& text);

    // Throws kv::Error naming the first name that names nothing.
    Value eval(const ExprLookup& lookup) const;

    QString text() const { return text_; }
    bool empty() const { return !root_; }

    struct Node;

private:
    QString text_;
    std::shared_ptr<const Node> root_;
};

// How a field object prints a value: numbers with `dec` decimals (rounded half away from
// zero) or in their shortest form when dec < 0, dates as yyyy.mm.dd, logicals as .T./.F.,
// binary values not at all.
QString display_text(const Value& v, int dec = -1);

}  // namespace kv
