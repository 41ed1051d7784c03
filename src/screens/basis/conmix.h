#pragma once
// The mix-basis sheet (CONMIX, "배합근거" / "콘크리트 배합설계표"): for one specification of a
// mix number, how the table-and-correction method arrives at the specified mix, worked out
// afresh from the shared design tables each time the document is shown. The view computes
// only: neither the specified-mix row nor any design table is written. It also prints a
// whole mix number, one sheet per specification.
#include <QCheckBox>

#include "screens/basis/basis_form.h"
#include "shell/print/print_output.h"

namespace kv {

class InputBox;

class ConmixScreen : public BasisForm {
public:
    explicit ConmixScreen(QWidget* parent = nullptr);
    void 화면계산표시() override;
    // The sheet could be built: a document whose sheet failed is not printed.
    bool prints_document() const override { return printable_; }
    // The bulk print of the mix number in the box "번배합", after its question; `req` says
    // where the sheets go (the printer of the print settings by default).
    void 전체배합인쇄(const PrintRequest& req = {});

    QCheckBox* bulk_check() const { return bulk_; }
    InputBox* bulk_number() const { return number_; }
    // Leaving the mix-number box: the bulk print when its box is ticked.
    void leave_bulk_number(const PrintRequest& req = {});

private:
    void fail(const QHash<QString, QString>& document, const QString& message);
    // The admixture columns of the mix row: the first four always, headed "AD" until an
    // admixture in use takes one, and one more for each further admixture in use.
    void show_admixture_columns();

    QList<QLabel*> admixture_heads_, admixture_amounts_;
    QCheckBox* bulk_ = nullptr;
    InputBox* number_ = nullptr;
    bool printable_ = false;
};

// The question before a bulk print of mix number `n`.
QString bulk_print_question(const QString& n);

}  // namespace kv
