#include "screens/mix/per_number_dialogs.h"

#include <QGridLayout>
#include <QLabel>

#include "screens/mix/mix_widgets.h"
#include "shell/error_handler.h"
#include "shell/mixdesign/per_number.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

PerNumberFileDialog::PerNumberFileDialog(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    setObjectName(kind == Kind::Empty ? QStringLiteral("b_sakje") : QStringLiteral("b_read"));
    setWindowTitle(QStringLiteral("Form1"));
    auto* g = new QGridLayout(this);
    질문 = new QLabel(kind == Kind::Empty ? QStringLiteral("몇번배합을 삭제 합니까?")
                                          : QStringLiteral("몇번배합을 입력 합니까?"),
                      this);
    주의 = new QLabel(QStringLiteral("0번을 입력하면 취소됩니다!!"), this);
    주의->setStyleSheet(QStringLiteral("color:#c00000"));
    번호 = new MaskEdit(QStringLiteral("X"), this);
    번호->setObjectName(QStringLiteral("Text1"));
    번호->setMaxLength(1);
    번호->setFixedWidth(32);
    번호->setText(kind == Kind::Empty ? QStringLiteral("0") : QStringLiteral("1"));
    g->addWidget(질문, 0, 0);
    g->addWidget(번호, 0, 1);
    g->addWidget(주의, 1, 0, 1, 2);
    connect(번호, &QLineEdit::returnPressed, this, [this] { confirm(); });
}

void PerNumberFileDialog::confirm()
{
    const QString typed = 번호->text().trimmed();
    guarded(objectName(), [&] {
        Shell& s = shell();
        if (kind_ == Kind::Empty)
            empty_per_number_mdesign(s.program_folder(), typed);
        else
            reload_older_mdesign(s.program_folder(), s.resolve(kOlderMdbfDefault), typed);
    });
    close();
}

void register_per_number_dialogs()
{
    for (const auto kind : {PerNumberFileDialog::Kind::Empty, PerNumberFileDialog::Kind::Reload}) {
        const QString name =
            kind == PerNumberFileDialog::Kind::Empty ? QStringLiteral("b_sakje") : QStringLiteral("b_read");
        ScreenRegistry::add(
            name, [kind](QWidget* parent) -> QWidget* { return new PerNumberFileDialog(kind, parent); });
    }
}

}  // namespace kv
