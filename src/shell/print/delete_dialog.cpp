#include "shell/print/delete_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "shell/db_open.h"
#include "shell/design/design_process.h"
#include "shell/design/design_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/print/document_number_box.h"
#include "shell/print/document_rows.h"
#include "shell/screen_hooks.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

bool in_range(const Cursor& c, double lo, double hi)
{
    const double v = text_value(c.get(QStringLiteral("DOCUNO")).to_text());
    return v >= lo && v <= hi;
}

Cursor& document_area()
{
    Cursor* c = shell().areas.area(area::DOCUMENT);
    if (!c) throw Error(QStringLiteral("작업 영역 1에 서류 테이블이 열려 있지 않습니다"));
    return *c;
}

}  // namespace

int count_in_range(Cursor& c, double a, double b)
{
    const double lo = std::min(a, b), hi = std::max(a, b);
    const int here = c.recno();
    const bool at_end = c.eof();
    int n = 0;
    for (c.go_top(); !c.eof(); c.skip(1))
        if (in_range(c, lo, hi)) ++n;
    if (at_end) {
        c.go_bottom();
        c.skip(1);
    } else {
        c.go_to(here);
    }
    return n;
}

void delete_in_range(Cursor& c, double a, double b)
{
    const double lo = std::min(a, b), hi = std::max(a, b);
    c.delete_where([lo, hi](const Cursor& row) { return in_range(row, lo, hi); });
}

DeleteDialog::DeleteDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("삭제"));
    Cursor& doc = document_area();

    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(QStringLiteral("삭제할 서류번호"), this));
    auto* grid = new QGridLayout;
    from_ = new DocumentNumberBox(this);
    to_ = new DocumentNumberBox(this);
    for (DocumentNumberBox* c : {from_, to_}) {
        c->open(&doc);
        c->setMinimumWidth(140);
    }
    grid->addWidget(new QLabel(QStringLiteral("몇번부터"), this), 0, 0);
    grid->addWidget(from_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("몇번까지"), this), 1, 0);
    grid->addWidget(to_, 1, 1);
    top->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    auto* del = new QPushButton(QStringLiteral("삭  제"), this);
    auto* end = new QPushButton(QStringLiteral("종  료"), this);
    del->setAutoDefault(false);
    end->setAutoDefault(false);
    buttons->addWidget(del);
    buttons->addWidget(end);
    top->addLayout(buttons);
    setTabOrder(from_, to_);

    // Every change of "from" by the user is copied into "to" at once.
    connect(from_, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { to_->setCurrentText(t); });
    connect(del, &QPushButton::clicked, this,
            [this] { guarded(QStringLiteral("삭  제"), [&] { delete_range(); }); });
    connect(end, &QPushButton::clicked, this, [this] { finish(); });
}

void DeleteDialog::set_from(const QString& text) { from_->setCurrentText(text); }
void DeleteDialog::set_to(const QString& text) { to_->setCurrentText(text); }
QString DeleteDialog::from() const { return from_->currentText(); }
QString DeleteDialog::to() const { return to_->currentText(); }
QStringList DeleteDialog::entries() const { return from_->entries(); }

// A bound is a document number: one of the table's own numbers, or typed as ten digits
// (the date as yyyymmdd and the serial). An empty box would stand for 0 and reach every
// older document and every row without a number.
bool DeleteDialog::valid_bound(const QString& text) const
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    static const QRegularExpression docuno(QStringLiteral("^\\d{10}$"));
    const QString t = text.trimmed();
    if (t.isEmpty() || !digits.match(t).hasMatch()) return false;
    if (docuno.match(t).hasMatch()) return true;
    return !document_rows(document_area(), t, {}, 1).isEmpty();
}

bool DeleteDialog::delete_range()
{
    for (QComboBox* box : {from_, to_}) {
        if (!valid_bound(box->currentText())) {
            messages().warn(
                QStringLiteral("삭제할 서류번호를 목록에서 고르거나 10자리 서류번호로 입력하십시오."),
                QStringLiteral("삭제"));
            box->setFocus();
            return false;
        }
    }
    const double a = text_value(from_->currentText()), b = text_value(to_->currentText());
    const QString lo = QString::number(std::min(a, b), 'f', 0), hi = QString::number(std::max(a, b), 'f', 0);
    Shell& s = shell();
    Cursor& doc = document_area();
    const int rows = count_in_range(doc, a, b);
    if (rows == 0) {
        messages().info(QStringLiteral("서류번호 %1 부터 %2 까지는 삭제할 자료가 없습니다.").arg(lo, hi),
                        QStringLiteral("삭제"));
        return false;
    }
    if (!messages().ask(QStringLiteral("서류번호 %1 부터 %2 까지 %3개 행을 삭제합니다.\r삭제 하시겠습니까?")
                            .arg(lo, hi)
                            .arg(rows),
                        QStringLiteral("삭제 확인"), Answer::No))
        return false;

    s.areas.select(area::DOCUMENT);
    // A design-process document's page-2 and coefficient rows go with it, in one transaction.
    if (s.g.finame.to_text().trimmed() == kDesignTable) {
        if (!delete_design_documents(s, doc, a, b, [&] { delete_in_range(doc, a, b); })) return false;
        accept();
        return true;
    }
    delete_in_range(doc, a, b);
    if (ScreenHooks* screen = hooks_of(s.g.form_name.data()))
        if (Cursor* detail = screen->detail_rows()) {
            delete_in_range(*detail, a, b);
            commit_or_keep(*detail);
        }
    // Deletions another PC's lock keeps out stay pending and are offered again at close.
    commit_or_keep(doc);
    accept();
    return true;
}

void DeleteDialog::finish() { reject(); }

void DeleteDialog::done(int r)
{
    // The record list is initialised again: it goes to the last document and takes the focus.
    if (has_shell())
        if (ScreenHooks* screen = hooks_of(globals().form_name.data()))
            guarded(QStringLiteral("삭제 닫기"), [&] { screen->refresh_record_list(); });
    QDialog::done(r);
}

void 삭제대화상자(QWidget* parent)
{
    std::unique_ptr<DeleteDialog> dlg;
    if (!guarded(QStringLiteral("삭제대화상자"), [&] { dlg = std::make_unique<DeleteDialog>(parent); }))
        return;
    dlg->exec();
}

}  // namespace kv
