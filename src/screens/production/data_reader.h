#pragma once
// 생산출하자료: the production and shipping data reader. It puts the shipping system's
// invoices of a past day beside the batch plant's batches of that day, pairs an invoice
// with a batch by their times and appends the pair as a row of the current document
// screen's table (work area 1, finame): the batch's weights for the dynamic-load, weighing,
// process and unit-water screens, the customer and spec for any other. The appended rows
// stay in that screen's buffer and go with its next commit.
//
// The day's files are copied from the shared data folder to this PC's working copies
// first (DBF files through the DBF layer; the production room's text is cleaned and cut
// into the batch template's fields). Nothing in the program opens the reader.
#include <QButtonGroup>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <optional>

#include "dbf/dbf_file.h"

namespace kv {

class DataReaderDialog : public QDialog {
public:
    explicit DataReaderDialog(QWidget* parent = nullptr);

    // The days offered (newest last) and the day chosen.
    QList<QDate> dates() const { return dates_; }
    void choose_date(const QDate& day);
    // The data source of the production list: 1 the QC room's table, 2 the production
    // room's text.
    void set_source(int source);
    void set_mix_number(const QString& msx);
    // The lists as loaded.
    const DbfFile& invoices() const { return invoice_; }
    const DbfFile& batches() const { return batch_; }
    int current_invoice() const { return invoice_at_; }
    int current_batch() const { return batch_at_; }
    void set_current_invoice(int row);
    void set_current_batch(int row);
    // Positioning one list by the other's time (a click in its first three columns).
    void position_batches();
    void position_invoices();
    // The search boxes' Enter: the first invoice whose customer / site contains the text.
    void find_customer(const QString& text);
    void find_site(const QString& text);
    // "데이타 입력": the current invoice and batch into the calling screen's table.
    bool import_current();
    int imported() const { return imported_; }

    QTableWidget* Grid2 = nullptr;  // dates
    QTableWidget* Grid3 = nullptr;  // invoices
    QTableWidget* Grid1 = nullptr;  // batches
    QLineEdit* Text1 = nullptr;     // the mix number given to batches without one
    QLabel* MSG = nullptr;

private:
    void build();
    void rebuild_dates();
    void load_invoices();
    void load_batches();
    bool make_source1_copy();
    bool make_source2_copy();
    void show_invoices();
    void show_batches();
    Value invoice(const char* field) const;
    Value batch(const char* field) const;
    void find_invoice(const char* field, const QString& text);
    void batch_import();
    void site_import();
    bool append_row();
    // The specified-mix row of the per-number mix file (code, type text); a row is added
    // for a mix type the file lacks. Empty when the file is missing.
    std::optional<std::pair<double, QString>> spec_row(const QString& msx, const std::optional<double>& code,
                                                       const QString& gravel, double strength, double slump,
                                                       const QString& spec_text);
    QString shared_path(const QString& rel) const;
    QString local_path(const QString& rel) const;
    QString yymmdd() const;
    QString day_text() const;

    QList<QDate> dates_;
    QDate day_;
    int source_ = 1;
    QString bp_msx_ = QStringLiteral("1");
    DbfFile invoice_, batch_;
    QList<int> batch_order_;  // batch rows in time order
    int invoice_at_ = -1, batch_at_ = -1;
    int imported_ = 0;
    QButtonGroup* sources_ = nullptr;
};

}  // namespace kv
