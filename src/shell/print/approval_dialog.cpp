#include "shell/print/approval_dialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numtext.h"
#include "shell/db_open.h"
#include "shell/error_handler.h"
#include "shell/print/gul.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

const char* const kFields[] = {"MAN1", "MAN2", "MAN3", "MAN4", "MAN5", "SEONO", "NO1"};

}  // namespace

ApprovalDialog::ApprovalDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("결재난및서류번호"));
    gul();
    Cursor& seo = seo_area();
    recno_ = seo.recno();

    auto* top = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("결재칸 및 양식번호 수정"), this);
    QFont f = heading->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    heading->setFont(f);
    top->addWidget(heading);

    auto* grid = new QGridLayout;
    const QStringList labels = {QStringLiteral("결재<1 >"), QStringLiteral("결재<2 >"),
                                QStringLiteral("결재<3 >"), QStringLiteral("결재<4 >"),
                                QStringLiteral("결재<5 >"), QStringLiteral("양식번호 "),
                                QStringLiteral("결재 칸수")};
    for (int i = 0; i < 7; ++i) {
        auto* e = new QLineEdit(this);
        const Value v = seo.get(QString::fromLatin1(kFields[i]));
        if (i == 6) {
            // Five title fields and five sets of globals: a count above 5 has nothing to show.
            e->setValidator(new QIntValidator(0, 5, e));
            e->setMaxLength(1);
            e->setText(num_plain(v.to_number()));
            e->setFixedWidth(40);
        } else {
            e->setText(v.to_text());
        }
        connect(e, &QLineEdit::editingFinished, this,
                [this, i] { guarded(QStringLiteral("결재난 수정"), [&] { leave(i); }); });
        grid->addWidget(new QLabel(labels[i], this), i, 0);
        grid->addWidget(e, i, 1);
        boxes_ << e;
    }
    top->addLayout(grid);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("완 료"), this);
    auto* no = new QPushButton(QStringLiteral("취  소"), this);
    ok->setAutoDefault(false);
    no->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(no);
    top->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, [this] { finish(); });
    connect(no, &QPushButton::clicked, this, [this] { cancel(); });
}

void ApprovalDialog::leave(int i)
{
    QLineEdit* e = boxes_.value(i);
    if (!e) return;
    Cursor& seo = seo_area();
    if (seo.recno() != recno_) seo.go_to(recno_);
    const QString field = QString::fromLatin1(kFields[i]);
    if (i == 6)
        seo.set(field, std::clamp(text_value(e->text()), 0.0, 5.0));
    else
        seo.set(field, e->text());
}

void ApprovalDialog::finish() { accept(); }

void ApprovalDialog::cancel() { reject(); }

void ApprovalDialog::done(int r)
{
    if (has_shell()) shell().areas.select(area::DOCUMENT);
    QDialog::done(r);
}

void 결재난대화상자(QWidget* parent)
{
    std::unique_ptr<ApprovalDialog> dlg;
    if (!guarded(QStringLiteral("결재난대화상자"), [&] { dlg = std::make_unique<ApprovalDialog>(parent); }))
        return;
    dlg->exec();
}

}  // namespace kv
