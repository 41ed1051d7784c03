// Every document screen of the registry opens on its newest document, a document made with
// its 입력 as the user makes it, and recomputes that document once: a recompute gives its
// whole result from the stored document, so a second one at opening would only repeat it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>

#include "framework/action_bar.h"
#include "framework/base_form.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/periphery/periphery.h"
#include "shell/screen_registry.h"

namespace kv::test {
namespace {

class Opening : public ProgramScreenTest {
protected:
    QWidget* open(const QString& name)
    {
        QWidget* w = ScreenRegistry::find(name)(nullptr);
        if (w) shell->g.form_name = w;
        return w;
    }
    void close(QWidget* w)
    {
        shell->g.form_name = nullptr;
        delete w;
        QApplication::processEvents();
    }
};

TEST_F(Opening, EveryDocumentScreenRecomputesItsNewestDocumentOnce)
{
    QStringList names = ScreenRegistry::names();
    names.sort();
    QStringList faults;
    int checked = 0;
    for (const QString& name : names) {
        if (!shell->kdbf->has_table(name) ||
            shell->kdbf->structure(name).position(QStringLiteral("DOCUNO")) == 0)
            continue;
        QWidget* w = open(name);
        if (!w) continue;
        if (auto* bar = w->findChild<ActionBar*>())
            if (QAbstractButton* made = bar->button(QStringLiteral("작업"))) made->click();
        close(w);
        w = open(name);
        if (BaseForm* f = base_form_of(w)) {
            ++checked;
            if (f->recomputes() != 1)
                faults << QStringLiteral("%1: %2 recomputes").arg(name).arg(f->recomputes());
        }
        close(w);
    }
    EXPECT_GT(checked, 60);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

}  // namespace
}  // namespace kv::test
