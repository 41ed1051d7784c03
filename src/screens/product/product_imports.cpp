#include "screens/product/product_imports.h"

#include <QHash>
#include <QPair>

#include "base/numtext.h"
#include "calc/spc/spc.h"
#include "framework/services.h"
#include "screens/chart/chart_tables.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

QString text_of(const Cursor& c, const char* field)
{
    return c.get(QString::fromLatin1(field)).to_text().trimmed();
}

QString number_of(const Cursor& c, const char* field, int decimals)
{
    return num_to_text(c.get(QString::fromLatin1(field)).to_number(), 8, decimals).trimmed();
}

// The kind (NNUM1) and grouping (NNUM2) of every chart document, by its number.
QHash<QString, QPair<int, int>> chart_kinds(const ChartFamily& f)
{
    QHash<QString, QPair<int, int>> kinds;
    Shell& s = shell();
    if (!s.kdbf || !s.kdbf->has_table(f.header)) return kinds;
    Cursor h(s.kdbf, f.header, QStringLiteral("chart_kind"));
    for (h.go_top(); !h.eof(); h.skip())
        kinds.insert(text_of(h, "DOCUNO"), {int(h.get(QStringLiteral("NNUM1")).to_number()),
                                            int(h.get(QStringLiteral("NNUM2")).to_number())});
    return kinds;
}

bool offered(ChartImport which, const QPair<int, int>& kind)
{
    switch (which) {
        case ChartImport::Slump:
        case ChartImport::Air:
            return true;
        case ChartImport::Strengths:
            return kind.first == spc::Strength;
        case ChartImport::PlottedValues:
            // Under grouping 1 a strength chart plots the strengths as a percentage of the
            // nominal strength; only the other groupings plot strengths.
            return kind.first == spc::Strength && kind.second >= 2 && kind.second <= 7;
    }
    return false;
}

struct ImportColumns {
    const char* title;
    QStringList headers;
    const char* fields[3];
};

ImportColumns columns(ChartImport which)
{
    switch (which) {
        case ChartImport::Slump:
            return {" >   관리도 슬럼프 데이타 [종료:Esc키]  < ",
                    {"슬럼프1", "슬럼프2", "슬럼프3"},
                    {"S1", "S2", "S3"}};
        case ChartImport::Air:
            return {" >   관리도 공기량 데이타 [종료:Esc키]  < ",
                    {"공기량1", "공기량2", "공기량3"},
                    {"A1", "A2", "A3"}};
        case ChartImport::Strengths:
            return {" >   관리도 압축강도 데이타 [종료:Esc키]  < ",
                    {"강도1", "강도2", "강도3"},
                    {"S281", "S282", "S283"}};
        case ChartImport::PlottedValues:
            return {" >   관리도 강도데이타 [종료:Esc키]  < ",
                    {"강  도1", "강  도2", "강  도3"},
                    {"SS281", "SS282", "SS283"}};
    }
    return {};
}

// Shows the list and moves `c` to the row picked; false (told when the list is empty) when
// there was nothing to pick or the list was closed without a pick.
bool pick_row(Cursor& c, const BrowseRequest& r, const QList<int>& recnos, const QString& none)
{
    if (r.rows.isEmpty()) {
        messages().warn(none);
        return false;
    }
    const int chosen = framework_services().browse ? framework_services().browse(r) : -1;
    if (chosen < 0 || chosen >= recnos.size()) return false;
    c.go_to(recnos[chosen]);
    return true;
}

QString date_text(const QDate& d)
{
    return d.isValid() ? d.toString(QStringLiteral("yyyy.MM.dd")) : QString();
}

// What an import found of one reading: the value, or none where the source holds no
// measurement (an empty field, a 0 where 0 is none, a blank text).
std::optional<double> held(const Cursor& c, const char* field, bool zero_is_reading = false)
{
    const Value v = c.get(QString::fromLatin1(field));
    if (v.is_null()) return std::nullopt;
    if (v.type() == ValueType::Text && v.to_text().trimmed().isEmpty()) return std::nullopt;
    const double x = v.type() == ValueType::Text ? text_value(v.to_text()) : v.to_number();
    if (x == 0 && !zero_is_reading) return std::nullopt;
    return x;
}

// Tells which readings an import did not take (the row keeps what it holds for them).
void tell_kept(const QStringList& captions, const QString& source)
{
    if (captions.isEmpty()) return;
    messages().info(
        QStringLiteral("%1에 값이 없어 가져오지 않은 항목이 있습니다 (입력된 값은 그대로 둡니다): %2")
            .arg(source, captions.join(QStringLiteral(", "))));
}

}  // namespace

void open_product_areas()
{
    Shell& s = shell();
    Cursor& h = s.areas.use(product_area::HONHWA, s.sdbf, QStringLiteral("HONHWA"), QStringLiteral("HONHWA"));
    h.define_order(QStringLiteral("코드별"),
                   [](const Cursor& c) { return c.get(QStringLiteral("CODE")).to_text().trimmed(); });
    h.set_order(QStringLiteral("코드별"));
    if (s.kdbf->has_table(QStringLiteral("CUNIT")))
        s.areas.use(product_area::CUNIT, s.kdbf, QStringLiteral("CUNIT"), QStringLiteral("CUNIT"));
    s.areas.select(1);
}

binder::Record import_chart_row(ChartImport which, const binder::Record& row)
{
    Shell& s = shell();
    const ChartFamily& xrs = chart_family(spc::Family::XRs);
    if (!s.kdbf || !s.kdbf->has_table(xrs.rows)) {
        messages().warn(QStringLiteral("관리도 데이타가 없습니다."));
        return {};
    }
    // A reading of its own: no work area another screen could have given another table.
    auto rows = std::make_unique<Cursor>(s.kdbf, xrs.rows, xrs.rows + QStringLiteral("_PICK"));
    Cursor* x = rows.get();
    const ImportColumns cols = columns(which);
    const QHash<QString, QPair<int, int>> kinds = chart_kinds(chart_family(spc::Family::XRs));
    const QDate sampled = row.value(QStringLiteral("CDATE")).to_date();

    BrowseRequest r;
    r.title = QString::fromUtf8(cols.title);
    r.headers = QStringList{QStringLiteral("서류번호"), QStringLiteral("일자"), QStringLiteral("규격")} +
                cols.headers;
    r.widths = {12, 12, 14, 9, 9, 9};
    r.current = -1;
    QList<int> recnos;
    for (x->go_top(); !x->eof(); x->skip()) {
        if (is_generated(*x)) continue;
        if (!offered(which, kinds.value(text_of(*x, "DOCUNO")))) continue;
        const QDate d = x->get(QStringLiteral("TDATE")).to_date();
        if (r.current < 0 && sampled.isValid() && d == sampled) r.current = int(r.rows.size());
        QStringList line{text_of(*x, "DOCUNO"), date_text(d), text_of(*x, "G")};
        for (const char* f : cols.fields)
            line << number_of(*x, f, which == ChartImport::PlottedValues ? 3 : 1);
        r.rows.append(line);
        recnos.append(x->recno());
    }
    if (!pick_row(*x, r, recnos, QStringLiteral("가져올 관리도 데이타가 없습니다."))) return {};
    std::optional<double> v[3];
    for (int i = 0; i < 3; ++i) v[i] = held(*x, cols.fields[i], which == ChartImport::Slump);
    const QString source = QStringLiteral("관리도 데이타");
    // A slump or air content is the mean of the readings the chart row holds (a missing one is
    // no reading of 0); none held leaves the row's reading as it is.
    auto mean_into = [&](const QString& field, const QString& caption) -> binder::Record {
        double sum = 0;
        int n = 0;
        for (const auto& x3 : v)
            if (x3) {
                sum += *x3;
                ++n;
            }
        if (n == 0) {
            tell_kept({caption}, source);
            return {};
        }
        return {{field, round_half_away(sum / n, 1)}};
    };
    switch (which) {
        case ChartImport::Slump:
            return mean_into(QStringLiteral("SL"), QStringLiteral("슬럼프"));
        case ChartImport::Air:
            return mean_into(QStringLiteral("AIR"), QStringLiteral("공기량"));
        case ChartImport::Strengths:
        case ChartImport::PlottedValues: {
            binder::Record out;
            QStringList kept;
            for (int i = 0; i < 3; ++i) {
                const QString f = QStringLiteral("S28%1").arg(i + 1);
                if (v[i])
                    out.insert(f, *v[i]);
                else
                    kept << QStringLiteral("28일강도%1").arg(i + 1);
            }
            tell_kept(kept, source);
            return out;
        }
    }
    return {};
}

binder::Record import_intermediate(const binder::Record& row)
{
    Cursor* u = shell().areas.area(product_area::CUNIT);
    if (!u) {
        messages().warn(QStringLiteral("중간 검사 성적서가 없습니다."));
        return {};
    }
    u->refresh();
    const QString no = row.value(QStringLiteral("DOCUNO")).to_text().trimmed();
    bool found = false;
    for (u->go_top(); !u->eof() && !found; u->skip())
        if (!no.isEmpty() && text_of(*u, "DOCUNO") == no) {
            found = true;
            break;
        }
    if (!found) {
        BrowseRequest r;
        r.title = QStringLiteral(" >   중 간 검 사 성 적 서   < ");
        r.headers = {QStringLiteral(" 서류번호 "), QStringLiteral(" LOT번호 "), QStringLiteral(" 검사일자 "),
                     QStringLiteral(" 공기량 "),   QStringLiteral(" 슬럼프 "),  QStringLiteral(" 염화물량 "),
                     QStringLiteral("온 도")};
        r.widths = {12, 12, 12, 8, 8, 10, 8};
        r.current = -1;
        QList<int> recnos;
        for (u->go_top(); !u->eof(); u->skip()) {
            const QDate d = u->get(QStringLiteral("TDATE")).to_date();
            r.rows.append({text_of(*u, "DOCUNO"), text_of(*u, "TNO"), date_text(d), number_of(*u, "AIR", 1),
                           text_of(*u, "SL"), number_of(*u, "AVE", 4), number_of(*u, "ON", 1)});
            recnos.append(u->recno());
        }
        if (!pick_row(*u, r, recnos, QStringLiteral("중간 검사 성적서가 없습니다."))) return {};
    }
    // Only what the intermediate inspection holds is taken: its chloride (AVE) is written by
    // no screen of this system, and an empty or 0 reading there must not turn a chloride
    // typed on the sheet into nothing (a 0.45 against 0.3 became 0 and passed).
    binder::Record out;
    QStringList kept;
    const struct {
        const char *from, *to, *caption;
        bool zero_is_reading;
    } readings[] = {{"SL", "SL", "슬럼프", true},
                    {"AIR", "AIR", "공기량", false},
                    {"AVE", "YUM", "염화물량", false},
                    {"ON", "ONDO", "온도", false}};
    for (const auto& m : readings) {
        if (const auto v = held(*u, m.from, m.zero_is_reading))
            out.insert(QString::fromLatin1(m.to), *v);
        else
            kept << QString::fromUtf8(m.caption);
    }
    tell_kept(kept, QStringLiteral("중간 검사 성적서"));
    return out;
}

}  // namespace kv
