#pragma once
// Range rows of the mix-design tables: keyed by gravel size and a strength band
// [IHGD, MHGD) in MPa. A specification takes the first row, in record order, whose size
// equals its gravel size and whose band holds its strength; a strength equal to MHGD
// belongs to the next band.
#include <QList>

namespace kv {

struct RangeKey {
    double size = 0;  // SIZE
    double ihgd = 0;  // IHGD, inclusive
    double mhgd = 0;  // MHGD, exclusive
    int recno = 0;    // record number of the row it was read from (0: not from a table)

    bool holds(double strength) const { return ihgd <= strength && strength < mhgd; }
};

// Index of the first row of `size` whose band holds `strength`, or -1.
template <class Row>
int find_range(const QList<Row>& rows, double size, double strength)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].size == size && rows[i].holds(strength)) return i;
    return -1;
}

// Index of the first row of any size whose band holds `strength`, or -1.
template <class Row>
int find_band(const QList<Row>& rows, double strength)
{
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].holds(strength)) return i;
    return -1;
}

}  // namespace kv
