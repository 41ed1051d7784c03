#pragma once
// A print walks, locates and selects in the work areas of the screen it prints from; the
// screen goes on from where it was. AreaPlaces notes, when it is made, which area is selected
// and where each open area stands (on a record or past the last), and puts back those that
// moved when it ends.
#include <QList>

namespace kv {

class WorkAreas;

class AreaPlaces {
public:
    explicit AreaPlaces(WorkAreas& areas);
    ~AreaPlaces();
    AreaPlaces(const AreaPlaces&) = delete;
    AreaPlaces& operator=(const AreaPlaces&) = delete;

private:
    struct Place {
        int area = 0;
        const void* cursor = nullptr;  // the cursor the area held: one opened anew is left alone
        int recno = 0;
        bool eof = false;
    };
    WorkAreas& areas_;
    int selected_ = 1;
    QList<Place> places_;
};

}  // namespace kv
