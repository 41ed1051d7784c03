#include "shell/print/gul.h"

#include "base/cp949.h"
#include "base/numtext.h"
#include "shell/db_open.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

// The kinds whose key takes a suffix by the aggregate's first letter.
const QStringList& suffixed_kinds()
{
    static const QStringList k = {
        QStringLiteral("GRADE5"), QStringLiteral("NEWGR5"), QStringLiteral("GUNIT"),
        QStringLiteral("NO200"),  QStringLiteral("JUMTO"),  QStringLiteral("SAND"),
        QStringLiteral("LOS"),    QStringLiteral("JNO"),    QStringLiteral("ANJUNG"),
        QStringLiteral("YUNSUK"), QStringLiteral("YUHAE"),  QStringLiteral("IPTEST")};
    return k;
}

// The first two bytes of the field as the tables store it (blank-padded to its width).
QString first_two_bytes(const QString& agg) { return cp949_pad(agg, 2); }

// A text field's value without the blanks that pad it to its width.
QString field_text(const Cursor& c, const QString& field)
{
    QString t = c.get(field).to_text();
    while (t.endsWith(QLatin1Char(' '))) t.chop(1);
    return t;
}

bool key_equals(const Cursor& c, const QString& key)
{
    return c.get(QStringLiteral("SEO")).to_text().trimmed() == key.trimmed();
}

// The printer row must exist before any kind row, so that a kind row never takes its place.
void ensure_printer_row(Cursor& seo)
{
    seo.go_top();
    if (seo.eof()) seo.append_blank();
}

int printer_row(Cursor& seo)
{
    seo.go_top();
    return seo.eof() ? 0 : seo.recno();
}

}  // namespace

QStringList default_approval_titles()
{
    return {QStringLiteral("담  당"), QStringLiteral("대  리"), QStringLiteral("실  장")};
}

bool approval_key_uses_agg(const QString& finame)
{
    return finame == QLatin1String("GRADE25") || finame == QLatin1String("NEWGR25") ||
           finame == QLatin1String("AGG40") || suffixed_kinds().contains(finame);
}

QString approval_key(const QString& finame, const QString& agg)
{
    if (finame == QLatin1String("GRADE25") || finame == QLatin1String("NEWGR25"))
        return finame.left(5) + first_two_bytes(agg);
    if (finame == QLatin1String("AGG40")) return QStringLiteral("AGG") + first_two_bytes(agg);
    if (suffixed_kinds().contains(finame)) {
        const QString t = agg.trimmed();
        if (t.startsWith(QStringLiteral("잔"))) return finame + QStringLiteral("05");
        if (t.startsWith(QStringLiteral("부"))) return finame + QStringLiteral("051");
        return finame + first_two_bytes(agg);
    }
    return finame;
}

void set_default_approval(Cursor& seo)
{
    seo.set(QStringLiteral("NO1"), 3);
    const QStringList titles = default_approval_titles();
    for (int i = 0; i < titles.size(); ++i) seo.set(QStringLiteral("MAN%1").arg(i + 1), titles[i]);
}

Value* approval_global(PubVar& g, int n, int k)
{
    if (n < 1 || n > 5 || k < 1 || k > n) return nullptr;
    Value* table[5][5] = {{&g.결재11},
                          {&g.결재21, &g.결재22},
                          {&g.결재31, &g.결재32, &g.결재33},
                          {&g.결재41, &g.결재42, &g.결재43, &g.결재44},
                          {&g.결재51, &g.결재52, &g.결재53, &g.결재54, &g.결재55}};
    return table[n - 1][k - 1];
}

Cursor& seo_area()
{
    Cursor* c = shell().areas.area(area::SEO);
    if (!c) throw Error(QStringLiteral("작업 영역 40에 인쇄 설정(SEO)이 열려 있지 않습니다"));
    return *c;
}

void gul()
{
    Shell& s = shell();
    PubVar& g = s.g;
    const QString kind = g.finame.to_text().trimmed();
    QString agg;
    const bool by_agg = approval_key_uses_agg(kind);
    if (by_agg) {
        s.areas.select(area::DOCUMENT);
        if (Cursor* doc = s.areas.area(area::DOCUMENT)) agg = doc->get(QStringLiteral("agg")).to_text();
    }
    const QString key = approval_key(kind, agg);
    if (by_agg) g.finame1 = key;

    s.areas.select(area::SEO);
    Cursor& seo = seo_area();
    ensure_printer_row(seo);
    if (!seo.locate([&](const Cursor& c) { return key_equals(c, key); })) {
        seo.append_blank();
        seo.set(QStringLiteral("SEO"), key);
        set_default_approval(seo);
    }

    g.yang1 = field_text(seo, QStringLiteral("SEONO"));
    const int n = int(seo.get(QStringLiteral("NO1")).to_number());
    g.결재칸수 = n;
    // Only five title fields and globals exist; a larger count sets no titles.
    for (int i = 1; i <= n && n <= 5; ++i)
        *approval_global(g, n, n - i + 1) = field_text(seo, QStringLiteral("MAN%1").arg(i));
}

bool find_print_row(const QString& kind)
{
    Cursor& seo = seo_area();
    const int printer = printer_row(seo);
    return seo.locate([&](const Cursor& c) { return c.recno() != printer && key_equals(c, kind); });
}

Cursor& print_row(const QString& kind)
{
    Cursor& seo = seo_area();
    if (find_print_row(kind)) return seo;
    ensure_printer_row(seo);
    const int printer = printer_row(seo);
    seo.delete_where([&](const Cursor& c) {
        return c.recno() != printer && c.get(QStringLiteral("SEO")).to_text().trimmed().isEmpty();
    });
    seo.go_bottom();
    const Value t1 = seo.get(QStringLiteral("T1_MARGIN"));
    const Value t2 = seo.get(QStringLiteral("T2_MARGIN"));
    const Value type = seo.get(QStringLiteral("PRT_TYPE"));
    seo.append_blank();
    seo.set(QStringLiteral("SEO"), kind);
    seo.set(QStringLiteral("T1_MARGIN"), t1);
    seo.set(QStringLiteral("T2_MARGIN"), t2);
    seo.set(QStringLiteral("PRT_TYPE"), type);
    // The row of a kind is also its approval row wherever the approval key is the kind's
    // name (GRADE25 of a 25 mm aggregate): born without boxes, that form would print none.
    set_default_approval(seo);
    return seo;
}

QString right5(double v) { return num_to_text(v, 5, 0); }

void seo_save() {}

void SEO2(int n)
{
    PubVar& g = globals();
    for (int i = 0; i < n; ++i) g.prtkssm += QStringLiteral("+chr(10)");
}

}  // namespace kv
