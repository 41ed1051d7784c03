#include "screens/fieldmix/surface_log_pick.h"

#include <QStringList>

#include "base/numtext.h"
#include "framework/services.h"
#include "shell/fieldmix/field_mix_driver.h"
#include "shell/shell.h"

namespace kv {

bool pick_surface_log_row(Cursor& log, int minutes)
{
    const bool morning = minutes <= 720;
    BrowseRequest r;
    r.title = QStringLiteral(" >  표면수 및 입도 관리 일보  < ");
    r.headers = {QStringLiteral(" 서류번호 "), QStringLiteral(" 일    자 "), QStringLiteral(" G1표면수 "),
                 QStringLiteral(" G2표면수 "), QStringLiteral(" G3표면수 "), QStringLiteral(" S1표면수 "),
                 QStringLiteral(" S2표면수 ")};
    r.widths = {15, 15, 10, 10, 10, 10, 10};
    const QStringList cols =
        morning ? QStringList{"GP1", "GP3", "GP5", "P1", "P3"} : QStringList{"GP2", "GP4", "GP6", "P2", "P4"};
    QList<int> recnos;
    for (log.go_top(); !log.eof(); log.skip()) {
        QStringList row{log.get(QStringLiteral("DOCUNO")).to_text().trimmed(),
                        log.get(QStringLiteral("NDATE")).to_text().trimmed()};
        for (const QString& f : cols) row << num_to_text(log.get(f).to_number(), 10, 1).trimmed();
        r.rows.append(row);
        recnos.append(log.recno());
    }
    log.go_top();
    if (r.rows.isEmpty() || !framework_services().browse) return false;
    const int chosen = framework_services().browse(r);
    if (chosen < 0 || chosen >= recnos.size()) return false;
    log.go_to(recnos[chosen]);
    return true;
}

void load_surface_water(Cursor& doc, int minutes, const std::optional<FieldMixState>& last)
{
    Shell& s = shell();
    Cursor* log = s.areas.area(fieldmix_area::PYO1);
    if (!log) log = &open_surface_log(s.areas, s.kdbf);
    const AggregateInputs current = last ? working_aggregates(*last) : read_aggregates(doc);
    표면수입력(doc, *log, doc.get(QStringLiteral("DOCUNO")).to_text().trimmed(), minutes, current,
               pick_surface_log_row);
    s.areas.select(1);
}

}  // namespace kv
