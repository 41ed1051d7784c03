#pragma once
// The product records and certificates on a fresh installation, opened through the registry;
// the specified mix 1, code 3 has a unit water of 170 + 5 kg/m³.
#include <QLineEdit>

#include "../binder/binder_fixture.h"
#include "framework/date_picker.h"
#include "framework/lot_header.h"
#include "framework/value_fields.h"

namespace kv::test {

class CertificateTest : public BinderTest {
protected:
    void SetUp() override
    {
        begin();
        install_print_services(framework_services());
        register_screens();
        start_shell();
        msgs->shown.clear();
        auto db = Database::open(shell->mdbf->path());
        Cursor mix(db, QStringLiteral("MDESIGN"), QStringLiteral("seed"));
        mix.append_blank();
        set(mix, {{"MSX", "1"}, {"CODE", 3}, {"WATER", 170.0}, {"WATER2", 5.0}});
        EXPECT_TRUE(mix.commit_all());
    }

    // The strength certificate's worked row: mix 25-24-150, all within its bounds.
    static Fields certificate_row()
    {
        return {{"TYPE", "25-  24-150"},
                {"SAHO", "한빛건설(주)"},
                {"GONGNO", "1"},
                {"SL", 150.0},
                {"GI_SL1", 25.0},
                {"AIR", 4.5},
                {"GI_A", 4.5},
                {"GI_A1", 1.5},
                {"YUM", 0.05},
                {"GI_Y", 0.3},
                {"S71", 17.0},
                {"S72", 17.5},
                {"S73", 16.8},
                {"S21", 24.5},
                {"S22", 25.0},
                {"S23", 24.0},
                {"KONGSIZE0", 100},
                {"KONGSIZE1", 200},
                {"YANGSANG1", "20"},
                {"YANGSANG2", "2"},
                {"SIJANGSO", "품질관리실"},
                {"PORT", "보통포틀랜드"},
                {"GJ", "부순자갈"},
                {"AD", "AE감수제"},
                {"YUNAIR11", 4.5},
                {"YUNAIR12", 1.5},
                {"MAN", "김시험"},
                {"HMAN", "이확인"}};
    }

    // Types into the box named `name` of the screen (a bound value box of any kind) and leaves it.
    static void type_into(QWidget* s, const QString& name, const QString& text)
    {
        auto* e = s->findChild<QLineEdit*>(name);
        ASSERT_NE(e, nullptr) << name.toStdString();
        e->setText(text);
        e->setModified(true);  // as typing marks it
        if (auto* f = dynamic_cast<FieldEdit*>(e))
            f->leave();
        else if (auto* v = dynamic_cast<ValueBox*>(e))
            v->leave();
    }
};

}  // namespace kv::test
