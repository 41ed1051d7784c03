#pragma once
// GTP, the one-page summary of a sand lot's results: nine test items, each with its test
// date, measured value, standard and verdict; everything on it is typed.
#include <QLabel>
#include <QList>
#include <functional>

#include "framework/base_form.h"

namespace kv {

class FieldEdit;
class LotHeader;

// The verdicts a1 ... a9 of a document: "합    격" / "불 합 격" with DISP 1, else eight
// blanks. `number` reads a numeric field, `text` a text field, by name.
QStringList gtp_verdicts(const std::function<double(const QString&)>& number,
                         const std::function<QString(const QString&)>& text);

class GtpScreen : public BaseForm {
public:
    explicit GtpScreen(QWidget* parent = nullptr);
    ~GtpScreen() override;

    void 화면계산표시() override;

    QLabel* verdict_label(int n) const { return verdicts_.value(n - 1); }  // 판정1 ... 판정9
    FieldEdit* box(const QString& name) const;
    LotHeader* lot_header() const { return title_; }

private:
    QList<QLabel*> verdicts_;
    QHash<QString, Value> values_;
    LotHeader* title_ = nullptr;
};

}  // namespace kv
