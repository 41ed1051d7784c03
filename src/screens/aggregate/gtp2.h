#pragma once
// GTP2, the one-page summary of a coarse aggregate's results: for each property the
// measured value, the standard, the inspection date and the verdict.
#include <QLabel>
#include <QList>

#include "framework/base_form.h"

namespace kv {

class FieldEdit;
class LotHeader;
class RecordList;

struct Gtp2Verdicts {
    QStringList texts;  // a1, A1_2, a2 ... a9, in the order of the labels 판정1 ... 판정10
    QString gg, gg1, gg2, gg3;
};
// The verdicts and the fineness-modulus line of the print from a document's values
// (`value` reads a field by name).
Gtp2Verdicts gtp2_verdicts(const std::function<double(const QString&)>& value, const QString& agg);

class Gtp2Screen : public BaseForm {
public:
    explicit Gtp2Screen(QWidget* parent = nullptr);
    ~Gtp2Screen() override;

    void 화면계산표시() override;

    QLabel* verdict_label(int n) const { return verdicts_.value(n - 1); }  // 판정1 ... 판정10
    FieldEdit* box(const QString& name) const;
    LotHeader* lot_header() const { return title_; }

private:
    QList<QLabel*> verdicts_;
    QHash<QString, Value> values_;
    LotHeader* title_ = nullptr;
};

}  // namespace kv
