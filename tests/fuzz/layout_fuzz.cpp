// A print layout as a person may have edited it, and the expressions of its fields: the
// parser refuses what it cannot read with kv::Error; a layout it reads saves to a text it
// reads again, shifts by margins and blanks; every expression evaluates or is refused.
#include "base/error.h"
#include "fuzz_support.h"
#include "report/expr.h"
#include "report/layout.h"

using namespace kv;

namespace {

std::optional<Value> lookup(const QString& alias, const QString& name, const QList<int>& indices)
{
    if (name.startsWith(u'X')) return std::nullopt;
    if (!indices.isEmpty()) return Value(double(indices.first()));
    if (alias == QLatin1String("M")) return Value(QStringLiteral("메모 %1").arg(name));
    return Value(12.345);
}

void evaluate(const QString& text)
{
    try {
        const Expression e = Expression::parse(text);
        (void)display_text(e.eval(lookup), 2);
    } catch (const Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(fuzz::bytes_of(data, size));
    evaluate(text);
    Layout layout;
    try {
        layout = Layout::parse(text, QStringLiteral("FUZZ"));
    } catch (const Error&) {
        return 0;
    }
    for (const LayoutRecord& r : layout.records()) evaluate(r.get(QStringLiteral("expr")).to_text());
    Layout again;
    try {
        again = Layout::parse(layout.to_text(), QStringLiteral("FUZZ"));
    } catch (const Error&) {
        fuzz::broken("a layout saved reads again");
    }
    if (again.count() != layout.count()) fuzz::broken("a layout saved keeps its records");
    try {
        Layout copy = layout.copy();
        copy.shift(2000, 1500);
        copy.blank({QStringLiteral("yang1")});
        (void)copy.footer_height();
        (void)copy.device();
    } catch (const Error&) {
    }
    return 0;
}
