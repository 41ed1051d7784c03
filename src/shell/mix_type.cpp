/*
 * Derives the type text from the selected mix row and stores it in the row of work area 1.
 */
#include "shell/mix_type.h"

#include "calc/common/con_type.h"
#include "shell/commits.h"

namespace kv {

void con_type(WorkAreas& areas, int return_area)
{
    Cursor* mix = areas.current();
    // Both cursors are checked before the selection changes, so a throw here or below leaves the
    // selected area as it was.
    if (!mix) throw Error(QStringLiteral("선택된 작업 영역에 배합표가 열려 있지 않습니다"));
    const QString text =
        con_type(mix->get(QStringLiteral("GMAX")).to_text(), mix->get(QStringLiteral("HCGD")).to_number(),
                 mix->get(QStringLiteral("SLMP")).to_number());
    Cursor* doc = areas.area(1);
    if (!doc) throw Error(QStringLiteral("작업 영역 1에 서류가 열려 있지 않습니다"));
    areas.select(1);
    doc->set(QStringLiteral("TYPE"), Value(text));
    commit_or_keep(*doc);
    areas.select(return_area);
}

}  // namespace kv
