#include "screens/production/idong.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>

#include "calc/production/mix_file_copy.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/per_number.h"
#include "shell/shell.h"

namespace kv {

IdongDialog::IdongDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Form1"));
    auto* l1 = new QLabel(QStringLiteral("몇번배합을"), this);
    l1->setGeometry(16, 16, 90, 24);
    from_ = new QLineEdit(QStringLiteral("0"), this);
    from_->setObjectName(QStringLiteral("Text1"));
    from_->setMaxLength(1);
    from_->setGeometry(110, 16, 30, 24);
    auto* l2 = new QLabel(QStringLiteral("몇번배합으로"), this);
    l2->setGeometry(16, 48, 90, 24);
    to_ = new QLineEdit(QStringLiteral("0"), this);
    to_->setObjectName(QStringLiteral("Text2"));
    to_->setMaxLength(1);
    to_->setGeometry(110, 48, 30, 24);
    auto* note = new QLabel(QStringLiteral("0번을 입력하면 취소됩니다!!"), this);
    note->setGeometry(16, 80, 200, 24);
    from_->installEventFilter(this);
    to_->installEventFilter(this);
    resize(240, 116);
}

bool IdongDialog::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        if (watched == from_) guarded(QStringLiteral("Text1.Valid"), [this] { leave_from(); });
        if (watched == to_) guarded(QStringLiteral("Text2.Valid"), [this] { leave_to(); });
    }
    return QDialog::eventFilter(watched, e);
}

void IdongDialog::leave_from()
{
    if (production::mix_box_value(from_->text()) == 0) reject();
}

void IdongDialog::leave_to()
{
    const int a = production::mix_box_value(from_->text());
    const int b = production::mix_box_value(to_->text());
    if (a == 0 || b == 0) {
        reject();
        return;
    }
    if (a == b) {
        messages().warn(QStringLiteral("같은 배합번호로는 복사할 수 없습니다!!"), QStringLiteral("확인"));
        to_->selectAll();
        return;
    }
    if (copy(a, b, this))
        accept();
    else
        reject();
}

bool IdongDialog::copy(int from, int to, QWidget* parent)
{
    (void)parent;
    const QString folder = mdbf_folder(shell().program_folder());
    const QString src_path = per_number_path(folder, QStringLiteral("MDESIGN"), from);
    const QString dst_path = per_number_path(folder, QStringLiteral("MDESIGN"), to);
    for (const auto& [n, path] : {std::pair{from, src_path}, std::pair{to, dst_path}})
        if (!QFileInfo::exists(path)) {
            messages().warn(QStringLiteral("%1번 배합 화일(MDBF\\MDESIGN%1)이 없습니다!!").arg(n),
                            QStringLiteral("확인"));
            return false;
        }
    std::unique_ptr<Cursor> src = open_per_number(src_path, QStringLiteral("idong_src"));
    std::unique_ptr<Cursor> dst = open_per_number(dst_path, QStringLiteral("idong_dst"), OpenMode::Exclusive);
    QList<double> source_codes, target_codes;
    for (src->go_top(); !src->eof(); src->skip(1))
        source_codes.append(src->get(QStringLiteral("CODE")).to_number());
    for (dst->go_top(); !dst->eof(); dst->skip(1))
        target_codes.append(dst->get(QStringLiteral("CODE")).to_number());
    const production::MixCopyPlan plan = production::plan_mix_copy(source_codes, target_codes);
    if (plan.copied == 0) {
        messages().info(QStringLiteral("%1번 배합 화일에 복사할 배합이 없습니다!!").arg(from),
                        QStringLiteral("확인"));
        return false;
    }
    if (plan.replaced > 0 &&
        !messages().ask(
            QStringLiteral("%1번 배합 %2개를 %3번 배합으로 복사합니다.\r%3번 배합의 같은 코드 %4개는 "
                           "바뀝니다. 복사할까요?")
                .arg(from)
                .arg(plan.copied)
                .arg(to)
                .arg(plan.replaced),
            QStringLiteral("확인"), Answer::No))
        return false;
    // Removing the replaced rows and adding the copies go in one commit: all or nothing.
    dst->set_buffering(Buffering::Table);
    dst->delete_where([&source_codes](const Cursor& c) {
        return source_codes.contains(c.get(QStringLiteral("CODE")).to_number());
    });
    dst->append_from(*src);
    if (!dst->commit_all()) {
        dst->revert_all();
        messages().warn(QStringLiteral("%1번 배합 화일을 쓸 수 없습니다!!").arg(to), QStringLiteral("확인"));
        return false;
    }
    dst->pack();
    return true;
}

}  // namespace kv
