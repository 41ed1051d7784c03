#pragma once
// The upload of the plant's strength-development rates to the head office's summary
// database ("발현율 본사서버등록" of the product (intermediate) inspection RCHK3): the rates of
// calc/product/strength_rates.h from the stored RCHK3 rows, sent over the strength login of
// shell/periphery/head_office.h. Each remote row is replaced, its delete and its insert in
// one transaction; the first statement the server refuses (or a server that went away)
// ends the upload, and the user is told what was sent and what was not.
#include <QDate>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>

namespace kv {

class DateBox;

// What happened to an upload, for the caller's line and for tests.
struct StrengthUploadResult {
    bool connected = false;
    bool finished = false;  // every remote row was sent
    int sent = 0, total = 0;
};

// Runs the upload of the period from..to: checks the period, asks, connects, sends and
// says how it ended. `progress` is told before each remote row (the rows sent so far, the
// rows there are, the row being sent).
StrengthUploadResult upload_strength_rates(
    const QDate& from, const QDate& to,
    const std::function<void(int sent, int total, const QString& what)>& progress = {});

// The upload block of RCHK3: "전송일자", the two dates (today when the screen opens), the
// button and the line that follows the upload.
class StrengthUploadBar : public QWidget {
    Q_OBJECT
public:
    explicit StrengthUploadBar(QWidget* parent = nullptr);
    DateBox* from_box() const { return from_; }
    DateBox* to_box() const { return to_; }
    QString progress() const { return progress_->text(); }
    void upload();

private:
    DateBox* from_ = nullptr;
    DateBox* to_ = nullptr;
    QLabel* progress_ = nullptr;
};

}  // namespace kv
