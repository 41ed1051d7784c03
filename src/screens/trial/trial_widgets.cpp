#include "screens/trial/trial_widgets.h"

#include "base/error.h"
#include "base/numtext.h"
#include "shell/commits.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/shell.h"

namespace kv {

Cursor& design_area(int n)
{
    Cursor* c = shell().areas.area(n);
    if (!c)
        throw Error(
            QStringLiteral("작업 영역 %1에 %2이(가) 열려 있지 않습니다").arg(n).arg(mix_table_of_area(n)));
    return *c;
}

QString valid_number(const QString& typed)
{
    bool ok = false;
    const int v = typed.trimmed().toInt(&ok);
    if (!ok || v < 1 || v > 20) return {};
    return QString::number(v);
}

QString opening_number()
{
    const QString n = valid_number(globals().msx);
    return n.isEmpty() ? QStringLiteral("1") : n;
}

WarningLine::WarningLine(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("warning"));
    setWordWrap(true);
    setStyleSheet(QStringLiteral("color:#a00000"));
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void WarningLine::show_problems(const QStringList& problems)
{
    problems_ = problems;
    // The first few fit the line; the tip holds them all.
    QStringList shown = problems.mid(0, 3);
    if (problems.size() > 3) shown << QStringLiteral("… 외 %1건").arg(problems.size() - 3);
    setText(shown.join(QStringLiteral("\n")));
    setToolTip(problems.join(QStringLiteral("\n")));
}

MaskEdit* display_box(QWidget* parent, const QString& name, int width)
{
    auto* b = new MaskEdit(QString(), parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedWidth(width);
    b->setAlignment(Qt::AlignRight);
    b->setStyleSheet(QStringLiteral("background:#eef1f5"));
    return b;
}

void commit_design_areas(std::initializer_list<int> areas)
{
    for (int a : areas)
        if (Cursor* c = shell().areas.area(a)) commit_or_keep(*c);
}

void commit_design_areas_closing(std::initializer_list<int> areas)
{
    for (int a : areas)
        if (Cursor* c = shell().areas.area(a)) (void)commit_document(*c, CommitKind::Closing);
}

}  // namespace kv
