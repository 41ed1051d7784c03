/*
 * Turns four buttons into actions on the host screen. Making and deleting a document each run as
 * one host transaction over the design basis and the design tables, and the screen is told to show
 * another document only after that transaction has succeeded. The bar keeps no document state of
 * its own: it asks the host for the current number and passes the source and new numbers through
 * the global ddocuno.
 */
#include "framework/nasa_bar.h"

#include <QHBoxLayout>

#include "framework/document_number.h"
#include "framework/services.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

NasaButtonBar::NasaButtonBar(NasaBarHost& host, QWidget* parent) : QWidget(parent), host_(host)
{
    setObjectName(QStringLiteral("작업버튼_nasa1"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    lay->setSpacing(3);
    // The order of the entries is the order of the buttons on screen.
    const struct {
        const char* name;
        const char* caption;
        void (NasaButtonBar::*action)();
    } defs[] = {{"Command1", "입력", &NasaButtonBar::new_document},
                {"Command2", "인쇄", &NasaButtonBar::print},
                {"Command3", "삭제", &NasaButtonBar::delete_document},
                {"Command4", "종료", &NasaButtonBar::close_screen}};
    for (const auto& d : defs) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(d.name));
        b->setText(QString::fromUtf8(d.caption));
        b->setFixedSize(52, 38);
        b->setFocusPolicy(Qt::StrongFocus);
        const QString step = QString::fromLatin1(d.name) + QStringLiteral(".Click");
        // step and action are captured by value because defs and the loop variables are gone once
        // the constructor returns.
        connect(b, &QToolButton::clicked, this,
                [this, step, action = d.action] { guarded(step, [&] { (this->*action)(); }); });
        lay->addWidget(b);
        buttons_ << b;
    }
}

QToolButton* NasaButtonBar::button(const QString& name) const
{
    for (QToolButton* b : buttons_)
        if (b->objectName() == name) return b;
    return nullptr;
}

void NasaButtonBar::new_document()
{
    Cursor& basis = host_.design_basis();
    PubVar& g = globals();
    const QDate today = fw_today();
    QString made;
    const bool stored = host_.in_one_transaction([&] {
        // Inside the transaction no other PC writes, so the number found is free when stored.
        basis.refresh();
        basis.go_bottom();
        const bool empty = basis.eof();
        const QString source = empty ? QString() : basis.get(QStringLiteral("docuno")).to_text().trimmed();
        g.ddocuno = Value(source);
        // The last row is copied before append_blank, which moves the cursor to the new row. With
        // an empty table kept and source stay empty, and the new document is a blank row with just
        // its number.
        const QList<Value> kept = empty ? QList<Value>() : basis.scatter();
        const std::optional<QString> number = next_document_number(basis, today);
        // Thrown before anything is appended, so a day without a free number adds no row.
        if (!number) throw Error(day_full_message(today));
        basis.append_blank();
        const Structure& st = basis.structure();
        // Field positions count from 1 and kept from 0, so field 1 takes kept[0]. Fields whose
        // names begin with docuno are skipped, which keeps the source's number out of the new row.
        for (int p = 1; p <= int(kept.size()); ++p)
            if (!st.field(p).name.startsWith(QLatin1String("docuno"), Qt::CaseInsensitive))
                basis.set(p, kept[p - 1]);
        basis.set(QStringLiteral("docuno"), *number);
        if (!source.isEmpty())
            for (const QString& table : host_.design_tables()) host_.신규데이타입력(table, *number, source);
        made = *number;
    });
    // ddocuno is a global outside the transaction: after a failure it still holds the source
    // number set above.
    if (!stored) return;
    g.ddocuno = Value(made);
    host_.show_document(made);
}

void NasaButtonBar::print() { host_.엑셀인쇄(); }

void NasaButtonBar::delete_document()
{
    const QString no = host_.current_document();
    if (no.isEmpty()) {
        messages().info(QStringLiteral("삭제할 배합설계 서류가 없습니다"));
        return;
    }
    if (!messages().ask(
            QStringLiteral("서류번호 %1 의 배합설계 서류를 모든 자료와 함께 삭제 합니까?").arg(no),
            QStringLiteral("삭제 확인"), Answer::No))
        return;
    const QString basis = host_.design_basis().table();
    // The basis row and the rows of every design table go together; if the transaction fails, the
    // screen stays on the document it was showing.
    if (!host_.in_one_transaction([&] {
            host_.데이타삭제(basis, no);
            for (const QString& table : host_.design_tables()) host_.데이타삭제(table, no);
        }))
        return;
    host_.show_document({});
}

void NasaButtonBar::close_screen() { host_.close_screen(); }

}  // namespace kv
