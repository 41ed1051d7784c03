#include "calc/design/record.h"

#include <QRegularExpression>

namespace kv::design {

bool is_marked(const QString& marks, int position)
{
    return position >= 0 && position < marks.size() && marks[position] == QLatin1Char('1');
}

QString with_mark(QString marks, int position, bool generated)
{
    if (position < 0) return marks;
    while (marks.size() <= position) marks += QLatin1Char('0');
    marks[position] = generated ? QLatin1Char('1') : QLatin1Char('0');
    return marks;
}

std::optional<MarkSlot> mark_of_field(const QString& field)
{
    static const QRegularExpression trial(QStringLiteral("^(SL|AR)([1-4])$"));
    static const QRegularExpression strength(QStringLiteral("^S([1-3])([1-3])$"));
    static const QRegularExpression specimen(QStringLiteral("^GU(SL|AR)([1-3])$"));
    static const QRegularExpression page2(QStringLiteral("^SL([1-9])([1-9])$"));
    const QString f = field.trimmed().toUpper();
    if (auto m = trial.match(f); m.hasMatch())
        return MarkSlot{QStringLiteral("GEN_B") + m.captured(2),
                        m.captured(1) == QLatin1String("SL") ? 0 : 1};
    if (auto m = strength.match(f); m.hasMatch())
        return MarkSlot{QStringLiteral("GEN_S") + m.captured(1), m.captured(2).toInt() - 1};
    if (auto m = specimen.match(f); m.hasMatch())
        return MarkSlot{QStringLiteral("GEN_GU"),
                        m.captured(2).toInt() - 1 + (m.captured(1) == QLatin1String("AR") ? 3 : 0)};
    if (auto m = page2.match(f); m.hasMatch())
        return MarkSlot{QStringLiteral("GEN_P") + m.captured(1), m.captured(2).toInt() - 1};
    return std::nullopt;
}

QString workability_reason(const QString& recorded)
{
    const QString w = recorded.trimmed();
    return w.isEmpty() ? QString() : QStringLiteral("워커빌리티가 ") + w + QStringLiteral("하므로 ");
}

}  // namespace kv::design
