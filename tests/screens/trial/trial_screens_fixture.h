#pragma once
// A fresh installation with the application's screens registered, and the mix number of
// tests/calc/trial worked by hand seeded into the shared design tables.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMap>

#include "framework/input_box.h"
#include "pdf_text.h"
#include "screens/mix/mix_rows.h"
#include "screens/register_screens.h"
#include "screens/screen_fixture.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/screen_registry.h"

namespace kv::test {

using Pairs = std::initializer_list<std::pair<const char*, Value>>;

class TrialScreensTest : public ScreenTest<QWidget> {
protected:
    void SetUp() override
    {
        begin();
        register_screens();
        start_shell();
    }

    Cursor& area(int n) { return *shell->areas.area(n); }

    // Appends a committed row to the table of work area `a`.
    int seed(int a, Pairs fields) { return seed_row(*shell, a, fields); }

    // The stored rows of a mix-design table of number `n` (a fresh cursor reads the file).
    QList<QMap<QString, Value>> stored(const QString& table, const QString& n)
    {
        return stored_rows(*shell, table, n);
    }

    // The design basis, size rows, bands and sand shares of mix number `n`, as in
    // tests/calc/trial/trial_fixture.h, and one specification 25 mm / 24 MPa / 150 mm.
    void seed_design(const QString& n = QStringLiteral("1"))
    {
        const Value msx(n);
        seed(mix_area::MDAT,
             {{"MSX", msx},     {"KSU1", 0.61},   {"KSU2", 0.34},  {"KGD1", 40},   {"SFM", 2.9},
              {"MFM", 0.5},     {"MUL", 1.0},     {"AIR1", 0.75},  {"AIR", 3.0},   {"JAN", 1.5},
              {"SS", 1.2},      {"SSJ", 1.0},     {"VV", 4.5},     {"VV1", 4.5},   {"SM1", 12},
              {"AV20", 5.5},    {"AV25", 5.0},    {"AV40", 4.5},   {"JS20", 1},    {"JS25", 1},
              {"JS40", 1},      {"JW20", 5},      {"JW25", 5},     {"JW40", 5},    {"GBIJ20", 2.66},
              {"GBIJ25", 2.65}, {"GBIJ40", 2.64}, {"SBIJ", 2.60},  {"CBIJ", 3.15}, {"HSY", 2.90},
              {"CBIJ3", 2.60},  {"ADQ1", 1.0},    {"MULT1", 1.0},  {"ADQ2", 0.5},  {"MULT2", 2.0},
              {"W2PRO", 30},    {"WBBW", 2.0},    {"T_GE1", 21.8}, {"T_GE2", 17.8}});
        const double hc[] = {21, 24, 24};
        const char* sizes[] = {"20", "25", "40"};
        for (int i = 0; i < 3; ++i) {
            seed(mix_area::GSA, {{"MSX", msx}, {"SIZE", sizes[i]}, {"HKGD", hc[i]}, {"SL", 12}, {"CHS", 44}});
            seed(mix_area::GW,
                 {{"MSX", msx}, {"GSIZE", sizes[i]}, {"KGD", hc[i]}, {"SLS", 12}, {"UWAT", 170}});
        }
        seed(mix_area::HGESU,
             {{"MSX", msx}, {"SIZE", 20}, {"HGD", 18}, {"HGD1", 24}, {"HJGS", 1.1}, {"BDSU", 2.55}});
        seed(mix_area::HGESU,
             {{"MSX", msx}, {"SIZE", 25}, {"HGD", 18}, {"HGD1", 30}, {"HJGS", 1.1}, {"BDSU", 3}});
        seed(mix_area::HGESU,
             {{"MSX", msx}, {"SIZE", 40}, {"HGD", 18}, {"HGD1", 30}, {"HJGS", 1.1}, {"BDSU", 3}});
        seed(mix_area::FLY_M1,
             {{"MSX", msx}, {"FSIZE", 25}, {"FHGD", 0}, {"FHGD1", 50}, {"FHJGS", 20}, {"FHJGS1", 10}});
        seed(mix_area::BCH,
             {{"MSX", msx}, {"SY1", "50"}, {"SY2", "30"}, {"SY3", "20"}, {"CNM", "한일시멘트"}});
        seed(mix_area::MDESIGN, {{"MSX", msx}, {"CODE", 2105}, {"GMAX", "25"}, {"HCGD", 24}, {"SLMP", 150}});
    }

    template <class S>
    S* open(const QString& name)
    {
        QWidget* w = ScreenRegistry::find(name)(nullptr);
        screen = w;
        return qobject_cast<S*>(w);
    }

    // Types into a box and leaves it, as the user does.
    static void type(QLineEdit* e, const QString& text)
    {
        ASSERT_NE(e, nullptr);
        e->setFocus();
        e->setText(text);
        e->setModified(true);
        if (auto* m = qobject_cast<MaskEdit*>(e)) m->leave();
    }

    static void look(QWidget* w, const QString& name)
    {
        w->show();
        keep_screen(w, QStringLiteral("trial-look"), name);
    }
};

}  // namespace kv::test
