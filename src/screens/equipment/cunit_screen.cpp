#include "screens/equipment/cunit_screen.h"

#include "calc/equipment/intermediate.h"
#include "screens/binder/binder_screen.h"
#include "screens/equipment/cunit_table.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"

namespace kv {

namespace {

// The specified-mix row of the mix number and code, read where the mix lookup keeps the
// shared mix table; its position there is left as it was.
std::optional<equipment::SpecifiedMix> specified_mix(const binder::Record& row)
{
    if (!has_shell()) return std::nullopt;
    Cursor* md = shell().areas.area(mix_area::MDESIGN);
    if (!md) return std::nullopt;
    const QString msx = row.value(QStringLiteral("MSX")).to_text().trimmed();
    const double code = binder::reading(row, QStringLiteral("SNO"));
    if (msx.isEmpty() || code == 0) return std::nullopt;
    const int here = md->recno();
    std::optional<equipment::SpecifiedMix> found;
    for (md->go_top(); !md->eof(); md->skip()) {
        if (md->get(QStringLiteral("MSX")).to_text().trimmed() != msx) continue;
        if (md->get(QStringLiteral("CODE")).to_number() != code) continue;
        found = equipment::SpecifiedMix{md->get(QStringLiteral("UTW")).to_number(),
                                        md->get(QStringLiteral("WATER")).to_number(),
                                        md->get(QStringLiteral("WATER2")).to_number()};
        break;
    }
    if (here >= 1 && here <= md->reccount()) md->go_to(here);
    return found;
}

binder::Outcome compute(const binder::Record& row)
{
    binder::Words words = binder::good_words();
    if (has_shell()) {
        words.pass = globals().good;
        words.fail = globals().nogood;
    }
    binder::Outcome out = equipment::intermediate_inspection(row, specified_mix(row), words);
    // An empty table has no row to say anything about.
    if (row.isEmpty()) out.notes.clear();
    return out;
}

BinderSpec cunit_spec()
{
    BinderSpec s;
    s.name = QStringLiteral("CUNIT");
    s.caption = QStringLiteral("중간검사");
    s.heading = QStringLiteral("중간  검사  성적서");
    // The rows of one document print together, each with its own results.
    s.prt_jong = 2;
    s.검사종류 = 1;
    s.compute = compute;
    s.mix_lookup = true;
    s.rows_button = true;
    s.marks_in_use = false;
    s.header = {{"서류번호", "로트번호", "로트크기", "시험일자"},
                {"납품처", "시험자", "차량번호"},
                {"공기량", "측정슬럼프"}};
    const BinderCell none = caption("");
    s.rows = {
        {caption("용기질량"), box("Y", "용기중량"), caption("㎏")},
        {caption("용기+시료"), box("YS", "용기시료"), caption("㎏")},
        {caption("용기체적"), box("YVOL", "용기체적"), caption("L")},
        {caption("시료질량"), shown("k", "시료중량"), caption("㎏")},
        {caption("단위용적질량"), shown("o", "단위용적중량"), caption("㎏/㎥")},
        {caption("시방질량"), shown("su", "시방중량"), caption("㎏/㎥")},
        {caption("오차율"), shown("e", "오차"), caption("%"), caption("기준치(%)"), box("EE", "오차율")},
        {caption("판 정"), shown("p1", "판정")},
        {none},
        {caption("측정"), caption("측정시간"), caption("콘크리트 온도"), none, caption("기준치", 4),
         caption("판 정")},
    };
    const struct {
        const char *no, *time, *on, *low, *high, *verdict, *time_box, *on_box, *low_box, *high_box,
            *verdict_box;
    } measurements[] = {
        {"1", "TIME1", "ON", "LOWON", "HIGHON", "PANA", "측정시간1", "온도측정", "온도1", "온도2", "판정a"},
        {"2", "TIME2", "ON2", "LOWON2", "HIGHON2", "PANB", "측정시간2", "온도측정2", "온도11", "온도22",
         "판정b"},
    };
    for (const auto& m : measurements)
        s.rows << BinderRow{caption(m.no),
                            box(m.time, m.time_box),
                            box(m.on, m.on_box),
                            caption("℃"),
                            box(m.low, m.low_box),
                            caption("이상"),
                            box(m.high, m.high_box, "99.9"),
                            caption("이하"),
                            box(m.verdict, m.verdict_box)};
    return s;
}

}  // namespace

void register_cunit_screen()
{
    declare_cunit_table();
    ScreenRegistry::add(QStringLiteral("CUNIT"),
                        [](QWidget* parent) -> QWidget* { return new BinderScreen(cunit_spec(), parent); });
}

}  // namespace kv
