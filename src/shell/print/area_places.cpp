#include "shell/print/area_places.h"

#include "table/table.h"

namespace kv {

namespace {
// The areas the program numbers: every one of its screens and tables stays below this.
constexpr int kLastArea = 255;
}  // namespace

AreaPlaces::AreaPlaces(WorkAreas& areas) : areas_(areas), selected_(areas.selected())
{
    for (int n = 1; n <= kLastArea; ++n)
        if (Cursor* c = areas.area(n)) places_.append({n, c, c->recno(), c->eof()});
}

AreaPlaces::~AreaPlaces()
{
    for (const Place& p : places_) {
        Cursor* c = areas_.area(p.area);
        if (!c || c != p.cursor) continue;
        try {
            if (p.eof) {
                if (!c->eof()) {
                    c->go_bottom();
                    if (!c->eof()) c->skip(1);
                }
            } else if (c->eof() || c->recno() != p.recno) {
                if (p.recno >= 1 && p.recno <= c->reccount()) c->go_to(p.recno);
            }
        } catch (...) {
            // Putting a pointer back is a courtesy: a row gone meanwhile leaves it elsewhere.
        }
    }
    try {
        if (areas_.area(selected_)) areas_.select(selected_);
    } catch (...) {
    }
}

}  // namespace kv
