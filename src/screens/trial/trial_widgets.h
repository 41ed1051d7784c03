#pragma once
// What the screens of the trial-batch design share: the shared work areas they stand on,
// the mix number they open on, the line that says what could not be computed, and the
// commits of the design tables.
#include <QLabel>
#include <QString>
#include <QStringList>

#include "screens/mix/mix_widgets.h"

namespace kv {

class Cursor;

// The fixed work area `n` (50, 63 … 68); throws kv::Error naming it when it is not open.
Cursor& design_area(int n);

// The number a design screen opens on: the current mix number when it is one of 1..20,
// else "1".
QString opening_number();
// A mix number typed or chosen, as "1" … "20"; empty when it is none.
QString valid_number(const QString& typed);

// The warning line of a design screen: what the last recompute could not compute or store.
class WarningLine : public QLabel {
    Q_OBJECT
public:
    explicit WarningLine(QWidget* parent = nullptr);
    void show_problems(const QStringList& problems);
    QStringList problems() const { return problems_; }

private:
    QStringList problems_;
};

// A display box: what a computation shows, never typed into.
MaskEdit* display_box(QWidget* parent, const QString& name, int width);

// Commits the tables of the work areas `areas` while the screen works (a table another PC
// holds keeps its changes pending and the user is told so) or when it closes.
void commit_design_areas(std::initializer_list<int> areas);
void commit_design_areas_closing(std::initializer_list<int> areas);

}  // namespace kv
