#include "framework/hman_input.h"

#include <QLineEdit>
#include <QWidget>

#include "base/error.h"
#include "base/numtext.h"
#include "framework/code_lookup.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

HmanKind hman_kind(const QString& kind)
{
    const QString k = kind.trimmed();
    if (k == QStringLiteral("채취장소"))
        return {5, QStringLiteral("SANJI"), QStringLiteral("채취장소번호"), QStringLiteral("채취장소"),
                QStringLiteral("NAME")};
    if (k == QStringLiteral("납품처"))
        return {2, QStringLiteral("GORAE"), QStringLiteral("납품처번호"), QStringLiteral("납품처"),
                QStringLiteral("GONAME")};
    if (k == QStringLiteral("규격"))
        return {4, QStringLiteral("JONG"), QStringLiteral("규격번호"), QStringLiteral("규격"),
                QStringLiteral("NAME")};
    for (const char* who : {"시험자", "채취자", "확인자"})
        if (k == QString::fromUtf8(who))
            return {3, QStringLiteral("MAN"), k + QStringLiteral("번호"), k, QStringLiteral("NAME")};
    return {};
}

void hman_apply(Cursor& t, int key, const QString& typed_name, const QString& name_field)
{
    auto code_of = [](const Cursor& c) { return c.get(QStringLiteral("CODE")).to_text().trimmed(); };
    switch (key) {
        case hman_key::Insert:
            // The next code after the highest, in four digits, stored under the table's lock.
            add_code_locked(t, next_code, QStringLiteral("더 이상 코드를 만들 수 없습니다"), name_field,
                            typed_name);
            return;
        case hman_key::Enter:
            if (!t.eof()) t.set(name_field, typed_name);
            return;
        case hman_key::Delete: {
            if (t.eof()) return;
            const QString code = code_of(t);
            // "0000" and "0001" stay: documents fall back to them.
            if (text_value(code) <= 1) return;
            // The code tables are read by every station at all times: the rows go one by
            // one, each stored alone, and the table is never compacted under the others.
            t.go_top();
            for (bool found = t.locate([&](const Cursor& c) { return code_of(c) == code; }); found;
                 found = t.continue_locate()) {
                t.delete_row();
                if (!t.commit_row()) {
                    t.recall();
                    throw Error(QStringLiteral("다른 사용자가 코드표를 바꾸고 있어 코드를 지울 수 없습니다"));
                }
            }
            return;
        }
        default:
            return;
    }
}

void hman_input(int key, QWidget* form, const QString& kind)
{
    const HmanKind k = hman_kind(kind);
    if (k.area == 0) return;
    Shell& s = shell();
    s.areas.select(k.area);
    Cursor* t = s.areas.area(k.area);
    if (!t)
        throw Error(QStringLiteral("작업 영역 %1에 %2이(가) 열려 있지 않습니다").arg(k.area).arg(k.table));
    QString typed;
    if (form)
        if (QWidget* title = form->findChild<QWidget*>(QStringLiteral("TITLE1")))
            if (auto* box = title->findChild<QLineEdit*>(k.name_box)) typed = box->text();
    hman_apply(*t, key, typed, k.name_field);
}

}  // namespace kv
