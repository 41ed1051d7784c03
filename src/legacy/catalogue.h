#pragma once
// The catalogue of the two older copies of the screen class library: every class of the
// middle copy and of the oldest copy, what it is built from in the current library, and
// how to make it. A class whose differences from the current one are data is made by the
// current class (or the one shared older implementation) from its row of data; `make` is
// empty while a class is not built.
#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace kv::older {

enum class Copy {
    Middle,  // the middle copy
    Oldest,  // the oldest copy
};
QString copy_name(Copy c);

// Makes the class on `parent` (the hosting screen, whose document table is in work area 1).
using ClassFactory = std::function<QWidget*(QWidget* parent)>;

struct CatalogueEntry {
    Copy copy;
    QString name;        // the class name in its copy
    QString family;      // the family it belongs to
    QString built_from;  // the current class (or shared older implementation) that builds it
    ClassFactory make;   // empty: not built
};

// The one table of every class of both copies.
const QList<CatalogueEntry>& catalogue();
// The entry of class `name` of copy `copy`, or null.
const CatalogueEntry* find_class(Copy copy, const QString& name);
// Gives a row its factory and what builds it, for a class built in a layer above this one
// (the sieve sheets build on the screens' grading sheet); its registration calls it.
void set_factory(Copy copy, const QString& name, const QString& built_from, ClassFactory make);
// Makes class `name` of `copy` on `parent`; throws kv::Error for a class not built.
QWidget* make_class(Copy copy, const QString& name, QWidget* parent);

}  // namespace kv::older
