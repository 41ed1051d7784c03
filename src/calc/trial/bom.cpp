#include "calc/trial/bom.h"

#include <QMap>
#include <algorithm>
#include <cmath>

#include "base/cp949.h"
#include "base/numtext.h"
#include "calc/mix/specified_mix.h"

namespace kv::bom {

namespace {

QString whole(double v) { return num_fixed(round_half_away(v, 0), 0); }

// The stored slump in cm: a value below 25 is in cm already, as every other reader of the
// specified rows takes it (the computation, the prints, the transfer to the peer).
double slump_cm(double slmp) { return slump_mm(slmp) / 10; }

// The slump in cm as two digits: a leading zero below 10, the last two from 100 up.
QString slump_digits(double slmp)
{
    return whole(slump_cm(slmp)).rightJustified(2, QLatin1Char('0')).right(2);
}

bool is_mortar(const QString& gmax)
{
    return gmax.startsWith(QLatin1Char('M')) || gmax.left(2) == QLatin1String("05") ||
           gmax.left(2) == QLatin1String("01");
}

}  // namespace

const QStringList& slot_names()
{
    static const QStringList names = [] {
        QStringList n;
        for (int i = 1; i <= 4; ++i) n << QStringLiteral("G%1").arg(i);
        for (int i = 1; i <= 3; ++i) n << QStringLiteral("S%1").arg(i);
        for (int i = 1; i <= 3; ++i) n << QStringLiteral("C%1").arg(i);
        n << QStringLiteral("W1") << QStringLiteral("W2");
        for (int i = 1; i <= 10; ++i) n << QStringLiteral("A%1").arg(i);
        return n;
    }();
    return names;
}

std::optional<QString> mix_code(double code)
{
    const double w = round_half_away(code, 0);
    if (!std::isfinite(w) || w < 0 || w > 9999) return std::nullopt;
    return whole(w).rightJustified(4, QLatin1Char('0'));
}

std::optional<ProductSpec> product_spec(const BomSpecRow& row, double mix_number)
{
    const QString gmax = row.gmax.trimmed();
    if (is_mortar(gmax)) {
        if (gmax.left(2) != QLatin1String("05")) return std::nullopt;
        if (row.slmp != 0) {
            const QString digit = whole(slump_cm(row.slmp)).right(1);
            return ProductSpec{QStringLiteral("N0") + digit + QLatin1Char('0'),
                               QStringLiteral("레미콘 몰탈1:") + digit};
        }
        const QString h = whole(row.hcgd);
        return ProductSpec{QStringLiteral("NS") + h.rightJustified(3, QLatin1Char('0')).right(3),
                           QStringLiteral("레미콘 몰탈") + h.rightJustified(3, QLatin1Char(' '))};
    }
    if (mix_number != 0) {
        const QString s = slump_digits(row.slmp);
        return ProductSpec{
            QStringLiteral("R") + gmax + QLatin1Char('0') + whole(row.hcgd) + s + QLatin1Char('0'),
            gmax + QLatin1Char('-') + whole(row.hcgd) + QLatin1Char('-') + s};
    }
    // Flexural-strength mixes: HCGD is a flexural strength with decimals.
    const QString slump = whole(row.slmp * 10).left(2).rightJustified(3, QLatin1Char('0'));
    return ProductSpec{QStringLiteral("H") + gmax + whole(row.hcgd * 100) + slump,
                       gmax + QLatin1Char('-') + num_to_text(row.hcgd, 4, 2).trimmed() + QLatin1Char('-') +
                           num_to_text(row.slmp / 10, 4, 2).trimmed()};
}

QString designer(const QString& s_man) { return cp949_cut(s_man.trimmed(), 6); }

QString time_stamp(const QDateTime& at) { return at.toString(QStringLiteral("yyyyMMddHHmm")); }

BomPlan plan(const BomMapping& map, const BomSpecRow& row, double mix_number, const QDate& design_date,
             const QString& emp_no, const QDateTime& now)
{
    BomPlan p;
    const std::optional<QString> code = mix_code(row.code);
    p.mix_code = code.value_or(num_plain(row.code));
    auto stop = [&](const QString& why) {
        p.error = QStringLiteral("배합코드 %1: ").arg(p.mix_code) + why;
        return p;
    };
    if (!code) return stop(QStringLiteral("규격 코드가 네 자리 숫자가 아닙니다."));
    if (map.plant_code.trimmed().isEmpty())
        return stop(QStringLiteral("본사 공장코드(COM_CODE)가 없습니다. 품명선택에서 공장을 고르세요."));
    const std::optional<ProductSpec> ps = product_spec(row, mix_number);
    if (!ps)
        return stop(QStringLiteral("몰탈 배합(GMAX %1)의 제품코드와 규격을 정할 수 없습니다.")
                        .arg(row.gmax.trimmed()));

    const QString stamp = time_stamp(now);
    p.start_date = design_date.toString(QStringLiteral("yyyyMMdd"));
    p.end_date = QStringLiteral("99991231");
    for (int i = 0; i < kSlots; ++i) {
        const double q = row.quantities[size_t(i)];
        if (q == 0) continue;
        const QString& slot_code = map.codes[size_t(i)];
        if (slot_code.trimmed().isEmpty())
            return stop(QStringLiteral("%1 의 본사 재료코드가 없습니다. 품명선택에서 고르세요.")
                            .arg(slot_names()[i]));
        const double rat = round_half_away(q, 2);
        if (std::fabs(rat) > 9999.99)
            return stop(QStringLiteral("%1 의 재료량 %2 이(가) 9999.99 를 넘습니다.")
                            .arg(slot_names()[i], num_fixed(q, 2)));
        p.details << BomDetail{slot_code, rat};
    }

    BomHeader& h = p.header;
    h.org_code = map.plant_code;
    h.mix_code = *code;
    h.prod_code = ps->product_code;
    h.mix_spec = ps->spec_text;
    for (int a = 0; a < kAdmixtures; ++a) {
        if (row.quantities[size_t(kFirstAdmixture + a)] == 0) continue;
        h.mtrl_code = map.codes[size_t(kFirstAdmixture + a)];
        h.cpnd_type_code = map.type_codes[size_t(a)].trimmed();
        h.cpnd_name = map.type_names[size_t(a)].trimmed();
        break;
    }
    h.create_date_time = h.update_date_time = stamp;
    h.create_emp_no = h.update_emp_no = emp_no;
    h.site_mix_type = row.msx;
    h.ks_spec_yn = row.ks_gu;
    h.use_yn = QStringLiteral("Y");
    return p;
}

QString progress_line(const QDate& design_date, const QString& mix_number, int total, int done)
{
    const QString pct = total > 0 ? whole(double(done) / total * 100) : QString();
    return QStringLiteral("설계일:") + design_date.toString(QStringLiteral("yyyy.MM.dd")) +
           QStringLiteral("일자,") + mix_number + QStringLiteral("번배합") +
           QString::number(total).rightJustified(5) + QStringLiteral(" 개중") +
           QString::number(done).rightJustified(5) + QStringLiteral("개 전송완료, ") + pct.rightJustified(3) +
           QStringLiteral(" %");
}

bool details_differ(const QList<BomDetail>& plant, const QList<BomDetail>& head_office)
{
    auto key = [](const QList<BomDetail>& d) {
        QList<std::pair<QString, qint64>> k;
        for (const BomDetail& x : d)
            k.append({x.mtrl_code.trimmed(), qint64(std::llround(round_half_away(x.mix_rat, 2) * 100))});
        std::sort(k.begin(), k.end());
        return k;
    };
    return key(plant) != key(head_office);
}

}  // namespace kv::bom
