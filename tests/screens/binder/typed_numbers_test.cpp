// The one input rule on a field box of a document screen: the cement fineness test's
// cement mass box takes the table of typed and pasted inputs.
#include "../typed_inputs.h"
#include "binder_fixture.h"

namespace kv::test {
namespace {

class FieldBoxInputs : public BinderTest, public ::testing::WithParamInterface<TypedInput> {};

TEST_P(FieldBoxInputs, TheCementMassBox)
{
    seed(QStringLiteral("BUNMAL"), QStringLiteral("2024031501"), {{"SI_ZIL", kHeld}});
    BinderScreen* s = open(QStringLiteral("BUNMAL"));
    ASSERT_NE(s, nullptr);
    FieldEdit* box = s->box(QStringLiteral("SI_ZIL"));
    ASSERT_NE(box, nullptr);
    Cursor& doc = *shell->areas.area(1);
    const InputKind kind{[box] { return box; }, [box] { box->leave(); },
                         [&doc] { return doc.get(QStringLiteral("SI_ZIL")).to_number(); },
                         [box] { return box->text(); }};
    for (bool paste : {false, true}) {
        check_input(GetParam(), paste, kind, *msgs);
        doc.set(QStringLiteral("SI_ZIL"), kHeld);
        box->refresh();
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, FieldBoxInputs, ::testing::ValuesIn(kTypedInputs),
                         [](const ::testing::TestParamInfo<TypedInput>& i) {
                             return "row" + std::to_string(i.index);
                         });

}  // namespace
}  // namespace kv::test
