/*
 * Builds the address screen, whose box and label both start with the home page from the settings.
 * The constructor opens that page as its last step, and later edits go through the same intnet
 * call.
 */
#include "shell/periphery/get_url.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "shell/error_handler.h"
#include "shell/periphery/periphery.h"
#include "shell/periphery/periphery_settings.h"
#include "shell/shell.h"

namespace kv {

GetUrlScreen::GetUrlScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("geturl"));
    setWindowTitle(QStringLiteral("Load URL to string"));
    const QString home = PeripherySettings::load(shell().program_folder()).home_page;
    auto* g = new QGridLayout(this);
    주소 = new QLineEdit(home, this);
    주소->setObjectName(QStringLiteral("Text1"));
    g->addWidget(주소, 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Quarnel 홈페이지:"), this), 1, 0);
    g->addWidget(new QLabel(home, this), 1, 1);
    종료 = new QPushButton(QStringLiteral("종 료"), this);
    g->addWidget(종료, 2, 1);
    connect(주소, &QLineEdit::editingFinished, this, [this] {
        // editingFinished comes on Enter and again when the box loses focus. Clearing the modified
        // flag before opening makes one edit open one page, and text set by the program does not
        // count as an edit.
        if (!주소->isModified()) return;
        주소->setModified(false);
        guarded(QStringLiteral("intnet"), [this] { intnet(주소->text().trimmed()); });
    });
    // The screen opens no table of its own, so closing it leaves the program's tables alone.
    connect(종료, &QPushButton::clicked, this, &QWidget::close);
    guarded(QStringLiteral("intnet"), [&] { intnet(home); });
}

}  // namespace kv
