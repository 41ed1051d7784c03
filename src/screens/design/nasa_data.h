#pragma once
// The design-data entry screen (설계과정 데이타 입력), opened by "설계조건입력" of the design-
// process screens: the design conditions of a mix number, the applied standard values, the
// material test results and the correction coefficients that the design calculation reads,
// on one page, bound to the rows of the mix-design tables in the shared work areas and to the
// current design-process document. What it changes counts from the calling screen's next
// recompute; closing it stores every pending change of those tables and says which could not
// be stored.
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QWidget>

namespace kv {

class DesignBox;

class NasaDataScreen : public QWidget {
    Q_OBJECT
public:
    explicit NasaDataScreen(QWidget* parent = nullptr);

    QComboBox* number = nullptr;  // the mix-number list
    // A box by its name (Text1 … and the correction boxes by their fields, MFM …).
    QLineEdit* box(const QString& name) const { return boxes_.value(name); }
    // Another mix number chosen in the list.
    void choose_number(int index);
    // The close: every pending change stored; the tables that could not be are named.
    void commit_all();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void fill_shown();
    void show_c1_share();
    // The rows of the design tables that the document's specification takes, in the mix number
    // the areas are set to.
    void stand_on_rows();
    DesignBox* bound(const QString& name, const QString& field, int area, const QString& mask = {});
    QLineEdit* unbound(const QString& name);

    QHash<QString, QLineEdit*> boxes_;
    int document_area_ = 0;
    bool four_batch_ = false;  // the four-batch document (YNASATEST)
    bool committed_ = false;
};

}  // namespace kv
