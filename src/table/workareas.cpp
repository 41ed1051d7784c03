/*
 * Cursors live in a map from area number to owned cursor, and one number is the selected area.
 * Opening or placing a cursor first closes what the area held, then selects it. A relation is
 * stored under the parent's area number and reaches the cursor through its moved callback, which
 * calls follow() to position the children. Closing an area drops the relations it takes part in,
 * on either side, before its cursor is destroyed.
 */
#include <map>

#include "base/numtext.h"
#include "table/cursor_impl.h"

namespace kv {

namespace {
struct Relation {
    int child;
    KeyFn key;
};
}  // namespace

struct WorkAreas::Impl {
    // Ascending key order matters: lowest_free() finds the first gap in one pass.
    std::map<int, std::unique_ptr<Cursor>> areas;
    std::map<int, std::vector<Relation>> relations;
    int selected = 1;

    void hook(int parent);
    void follow(int parent);
};

void WorkAreas::Impl::hook(int parent)
{
    auto it = areas.find(parent);
    if (it == areas.end()) return;
    // The callback holds the area number rather than the cursor, so follow() looks up both sides
    // afresh on each call.
    it->second->d->moved = [this, parent] { follow(parent); };
}

void WorkAreas::Impl::follow(int parent)
{
    auto p = areas.find(parent);
    auto rel = relations.find(parent);
    if (p == areas.end() || rel == relations.end()) return;
    Cursor& pc = *p->second;
    for (const Relation& r : rel->second) {
        auto c = areas.find(r.child);
        if (c == areas.end()) continue;
        Cursor& cc = *c->second;
        // At its end the parent has no row to build a key from, so the key function is not called
        // and the child goes to its end.
        if (pc.eof()) {
            cc.d->before_move();
            cc.d->land_eof(false);
            cc.d->notify();
            continue;
        }
        const QString key = r.key(pc);
        if (!cc.order().isEmpty()) {
            cc.seek(key);
        } else {
            // Without an order the key is a record number.
            const int n = int(text_value(key));
            // With 5 child records, key 3 goes to record 3, while 0 or 6 sends the child to its
            // end.
            if (n >= 1 && n <= cc.reccount()) {
                cc.go_to(n);
            } else {
                cc.d->before_move();
                cc.d->land_eof(false);
                cc.d->notify();
            }
        }
    }
}

WorkAreas::WorkAreas() : d(std::make_unique<Impl>()) {}

WorkAreas::~WorkAreas()
{
    // The callbacks are cut before the map is destroyed, so a closing cursor cannot call follow()
    // on areas that are being torn down.
    d->relations.clear();
    for (auto& [n, c] : d->areas) c->d->moved = nullptr;
}

Cursor& WorkAreas::use(int area, std::shared_ptr<Database> db, const QString& table, QString alias,
                       OpenMode mode)
{
    if (area == 0) area = lowest_free();
    if (area < 1) throw Error(QStringLiteral("작업 영역 번호 %1은(는) 쓸 수 없습니다").arg(area));
    if (alias.trimmed().isEmpty()) alias = table.trimmed().toLower();
    // Checked before close(), so a refused alias leaves the area's present cursor open. The same
    // alias may be reopened in its own area.
    const int other = area_of(alias);
    if (other && other != area)
        throw Error(QStringLiteral("별칭 '%1'은(는) 이미 작업 영역 %2에서 쓰고 있습니다")
                        .arg(alias, QString::number(other)));
    close(area);
    auto c = std::make_unique<Cursor>(std::move(db), table, alias, mode);
    Cursor& ref = *c;
    d->areas[area] = std::move(c);
    d->selected = area;
    return ref;
}

Cursor& WorkAreas::put(int area, std::unique_ptr<Cursor> cursor)
{
    if (!cursor) throw Error(QStringLiteral("작업 영역에 넣을 커서가 없습니다"));
    // The free area is chosen before a cursor of the same alias is closed: with only area 1 in
    // use, under that alias, the new cursor goes to area 2 and area 1 ends up empty.
    if (area == 0) area = lowest_free();
    if (area < 1) throw Error(QStringLiteral("작업 영역 번호 %1은(는) 쓸 수 없습니다").arg(area));
    const int other = area_of(cursor->alias());
    if (other && other != area) close(other);  // a select's cursor of the same name is replaced
    close(area);
    Cursor& ref = *cursor;
    d->areas[area] = std::move(cursor);
    d->selected = area;
    return ref;
}

void WorkAreas::close(int area)
{
    auto it = d->areas.find(area);
    if (it == d->areas.end()) return;
    clear_relations(area);
    for (auto& [parent, rels] : d->relations)
        std::erase_if(rels, [area](const Relation& r) { return r.child == area; });
    // Taken out of the map before it is destroyed, so code that runs while the cursor closes finds
    // the area already empty.
    std::unique_ptr<Cursor> c = std::move(it->second);
    d->areas.erase(it);
    c.reset();
}

void WorkAreas::close_alias(const QString& alias)
{
    if (const int n = area_of(alias)) close(n);
}

void WorkAreas::close_all()
{
    // The numbers are collected first because close() erases from the map being walked.
    std::vector<int> all;
    for (const auto& e : d->areas) all.push_back(e.first);
    for (int n : all) close(n);
}

void WorkAreas::select(int area)
{
    // An empty area may be selected; current() is then null.
    if (area == 0) area = lowest_free();
    if (area < 1) throw Error(QStringLiteral("작업 영역 번호 %1은(는) 쓸 수 없습니다").arg(area));
    d->selected = area;
}

void WorkAreas::select(const QString& alias)
{
    const int n = area_of(alias);
    if (!n) throw Error(QStringLiteral("별칭 '%1'이(가) 열려 있지 않습니다").arg(alias));
    d->selected = n;
}

int WorkAreas::selected() const { return d->selected; }

Cursor* WorkAreas::current() { return area(d->selected); }

Cursor* WorkAreas::area(int n)
{
    auto it = d->areas.find(n);
    return it == d->areas.end() ? nullptr : it->second.get();
}

Cursor* WorkAreas::alias(const QString& alias) { return area(area_of(alias)); }

int WorkAreas::area_of(const QString& alias) const
{
    const QString a = alias.trimmed();
    for (const auto& [n, c] : d->areas)
        if (c->alias().compare(a, Qt::CaseInsensitive) == 0) return n;
    return 0;
}

int WorkAreas::lowest_free() const
{
    int n = 1;
    // With areas 1, 2 and 4 open, n rises to 3 and the walk stops at 4, giving 3.
    for (const auto& e : d->areas) {
        if (e.first < n) continue;
        if (e.first != n) break;
        ++n;
    }
    return n;
}

void WorkAreas::set_relation(int parent, int child, const KeyFn& parent_key)
{
    if (!area(parent) || !area(child))
        throw Error(QStringLiteral("관계를 맺을 작업 영역이 비어 있습니다 (%1 → %2)").arg(parent).arg(child));
    if (parent == child)
        throw Error(QStringLiteral("작업 영역 %1을(를) 자신과 관계 맺을 수 없습니다").arg(parent));
    auto& rels = d->relations[parent];
    // A child has at most one relation per parent; setting it again replaces the key.
    std::erase_if(rels, [child](const Relation& r) { return r.child == child; });
    rels.push_back({child, parent_key});
    d->hook(parent);
    // Positions the children at once instead of waiting for the parent's next move.
    d->follow(parent);
}

void WorkAreas::clear_relations(int parent)
{
    d->relations.erase(parent);
    if (Cursor* c = area(parent)) c->d->moved = nullptr;
}

}  // namespace kv
