#pragma once
// pmdes, "배합비": the head office's mix-ratio table MIXRATIO kept directly over ODBC. It
// lists the rows of a range of codes, shows one row in entry boxes and adds, changes and
// deletes rows; every operation opens its own connection (the mix-ratio login of
// shell/periphery/head_office.h), runs its statements with every value bound, commits and
// closes. Nothing is stored locally. No menu opens it.
//
// MIXRATIO holds every plant's rows; its first column is the plant division. Its name and
// this plant's value are settings of kvqc.ini:
//
//   [head_office_mixratio]
//   division_column=...   the first column's name (a plain name; quoted when sent)
//   division=...          this plant's value (the specimen register's plant code unless set)
//
// With the column named the screen lists, looks up, changes and deletes only this plant's
// rows, writes the division into the rows it adds and asks before a delete, naming how many
// rows go. Without it added rows go without a division, and changes and deletes are refused:
// they would reach every plant's rows of the code. A change ("수정") reaches the one row the
// boxes show (by its code, specification code, admixture kind, serial number and the plant's
// division as they were shown) and sends only the boxes the user changed.
#include <QHash>
#include <QStringList>
#include <QWidget>
#include <optional>

#include "calc/headoffice/mix_ratio.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv {

class InputBox;
class OdbcConnection;
struct OdbcRows;

class PmdesScreen : public QWidget {
    Q_OBJECT
public:
    explicit PmdesScreen(QWidget* parent = nullptr);
    ~PmdesScreen() override;

    // 조회: the rows from `code` to its range's end.
    void getmixratio(const QString& code);
    // The code box left (or Enter on four characters): the rows of the typed code.
    void look_up();
    // 추가 / 수정 by what the button reads, 삭제.
    void mixinsert();
    void mixupdate();
    void mixdelete();
    // A row of the list made current.
    void show_listed_row(int row);

    QLineEdit* box(const QString& column) const;  // the entry box of a column (not the lists)
    QComboBox* list(const QString& name) const;   // 혼화제1, 혼화제2, KS
    QTableWidget* grid() const { return grid_; }
    QPushButton* update_button() const { return update_; }
    QString status() const;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void build();
    void gridinit(const OdbcRows& rows);
    void load_admixtures();
    // Connects with the mix-ratio login; says so and returns false when it cannot.
    bool connect_server(OdbcConnection& c);
    // The division when the installation names it; `refusal` says why a named column cannot
    // be used (not a plain name).
    std::optional<headoffice::Division> division(QString* refusal) const;
    // " AND <division> = ?" with its value appended to `values`, or nothing without one.
    QString division_condition(OdbcConnection& c, QVariantList& values, bool* ok) const;
    headoffice::MixBoxes boxes() const;
    void fill_boxes(const OdbcRows& rows, int r);
    void clear_boxes();
    void set_status(const QString& text);
    void server_refused(const QString& what, OdbcConnection& c);

    QLineEdit* code_ = nullptr;  // txtMixCode
    QTableWidget* grid_ = nullptr;
    QHash<QString, QLineEdit*> boxes_;  // by column
    QComboBox* hon1_ = nullptr;
    QComboBox* hon2_ = nullptr;
    QComboBox* ks_ = nullptr;
    QPushButton* update_ = nullptr;
    QLabel* status_ = nullptr;
    QList<QVariantList> listed_;  // 배합비: the rows the list shows
    QStringList listed_columns_;
    // The row the boxes were filled from: its key as stored (a change reaches that row
    // alone) and the boxes as it filled them (a change sends only what was typed since).
    struct Shown {
        QList<QPair<QString, QVariant>> key;
        headoffice::MixBoxes boxes;
    };
    std::optional<Shown> shown_;
};

// Registers pmdes (reached by name only).
void register_pmdes_screen();

}  // namespace kv
