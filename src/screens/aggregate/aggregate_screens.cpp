#include "screens/aggregate/aggregate_screens.h"

#include "chart/chart.h"
#include "report/render.h"
#include "screens/aggregate/aggregate_tables.h"
#include "screens/aggregate/blend_screen.h"
#include "screens/aggregate/grade25.h"
#include "screens/aggregate/gtp2.h"
#include "screens/aggregate/lot_register.h"
#include "screens/aggregate/newgr25.h"
#include "screens/aggregate/sand_screens.h"
#include "shell/screen_registry.h"

namespace kv {

namespace {

// A chart object kept in a table field prints as its picture, drawn at 300 dots per inch
// of the frame it prints in.
QImage chart_picture(const QByteArray& bytes, QSizeF inches)
{
    if (!Chart::is_chart(bytes)) return {};
    const QSize px(std::max(1, int(inches.width() * 300)), std::max(1, int(inches.height() * 300)));
    return Chart::from_bytes(bytes).to_image(px);
}

}  // namespace

void register_aggregate_screens()
{
    declare_aggregate_tables();
    set_picture_decoder(chart_picture);
    ScreenRegistry::add(QStringLiteral("GRADE25"),
                        [](QWidget* parent) -> QWidget* { return new Grade25Screen(parent); });
    ScreenRegistry::add(QStringLiteral("NEWGR25"),
                        [](QWidget* parent) -> QWidget* { return new Newgr25Screen(parent); });
    ScreenRegistry::add(QStringLiteral("GTP2"),
                        [](QWidget* parent) -> QWidget* { return new Gtp2Screen(parent); });
    ScreenRegistry::add(QStringLiteral("수입로트리스트검사"), [](QWidget* parent) -> QWidget* {
        return new LotRegister(LotRegister::Kind::Incoming, parent);
    });
    ScreenRegistry::add(QStringLiteral("로트리스트_검사"), [](QWidget* parent) -> QWidget* {
        return new LotRegister(LotRegister::Kind::Product, parent);
    });
    register_sand_screens();
    register_blend_screens();
}

}  // namespace kv
