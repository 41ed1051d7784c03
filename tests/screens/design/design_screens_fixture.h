#pragma once
// The design-process screens on a fresh installation: mix number 1 designed through the mix
// screens (25 mm, 24 MPa, slump 150; the building formula with K 40, A 0.34, B 0.61 and the
// civil one A 15, B 22), every screen opened through the program's registry, message boxes
// scripted, the generators' draws fixed and the workbooks kept instead of opened.
#include <QApplication>

#include "framework/mix_lookup.h"
#include "framework/record_list.h"
#include "screens/design/design_workbook.h"
#include "screens/design/nasa_data.h"
#include "screens/design/nasatest.h"
#include "screens/design/nasatest1.h"
#include "screens/design/wc_ab_page.h"
#include "screens/print/lab_fixture.h"
#include "shell/design/design_tables.h"

namespace kv::test {

class DesignScreensTest : public LabTest {
public:
    void SetUp() override
    {
        LabTest::SetUp();
        design_workbook_opener() = [this](const QString& path) { workbooks << path; };
        design_mix(QStringLiteral("1"));
    }
    void TearDown() override
    {
        design_workbook_opener() = [](const QString&) {};
        LabTest::TearDown();
    }

    template <class Screen>
    Screen* open_design(const QString& name)
    {
        auto* s = dynamic_cast<Screen*>(open(name));
        EXPECT_NE(s, nullptr) << name.toStdString();
        if (s) s->random = [this] { return next_draw(); };
        return s;
    }
    NasatestScreen* open_first() { return open_design<NasatestScreen>(QStringLiteral("NASATEST")); }
    Nasatest1Screen* open_second() { return open_design<Nasatest1Screen>(QStringLiteral("NASATEST1")); }

    // The draws the generators take, in turn (0.25 when none is left).
    QList<double> draws;
    double next_draw() { return draws.isEmpty() ? 0.25 : draws.takeFirst(); }

    Cursor& doc() { return *shell->areas.area(design_area::DOCUMENT); }
    Value field(const char* f) { return doc().get(QString::fromLatin1(f)); }
    Value stored(const char* f) { return doc().committed(QString::fromLatin1(f)); }

    // A new document on the screen's bar, for mix 1 and specification 1.
    void new_design(DesignForm* s, MixLookup* mix)
    {
        new_document(s);
        mix->mda_Cbo->choose(mix->mda_Cbo->row_of(QStringLiteral("1")));
        mix->순번->setText(QStringLiteral("1"));
        mix->순번->setModified(true);
        mix->순번->leave();
        QApplication::processEvents();
    }
    // A document of mix 1 on the first screen, with its target W/C and air and reference batch 1.
    NasatestScreen* designed_first()
    {
        NasatestScreen* s = open_first();
        if (!s) return nullptr;
        new_design(s, s->배합명);
        type(s, QStringLiteral("CHWC"), QStringLiteral("50"));
        type(s, QStringLiteral("PYAR"), QStringLiteral("4.5"));
        s->choose_reference_batch(0);
        return s;
    }
    // The design-data entry screen opened from `from`.
    NasaDataScreen* open_data(QWidget* from)
    {
        shell->g.form_name = from;
        auto* w = dynamic_cast<NasaDataScreen*>(open(kDesignDataScreen));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static void type_box(QLineEdit* e, const QString& text)
    {
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->setText(text);
        e->setModified(true);
        if (auto* f = dynamic_cast<FieldEdit*>(e))
            f->leave();
        else if (auto* m = dynamic_cast<MaskEdit*>(e))
            m->leave();
    }
    QStringList shown_texts() const
    {
        QStringList t;
        for (const MessageRequest& m : msgs->shown) t << m.text;
        return t;
    }

    QStringList workbooks;
};

}  // namespace kv::test
