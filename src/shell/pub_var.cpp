/*
 * Fills the run's globals with the defaults that have to be computed and makes each registered
 * global reachable by name. The struct itself holds the values; the name table gets only small
 * getters and setters that refer back to its members, so C++ code and callers by name see the same
 * storage at once. The member's C++ type picks the add() overload, which decides how a value is
 * converted on the way in. The struct must therefore stay at its address for as long as the name
 * table is used.
 */
#include "shell/pub_var.h"

#include <QDate>

#include "base/dates.h"
#include "shell/named_values.h"

namespace kv {

PubVar::PubVar()
{
    for (int i = 1; i <= 20; ++i) amsx.append(QString::number(i));
    // Taken once, at construction; it does not follow the clock past midnight.
    yydate = date_ansi(QDate::currentDate());
}

// Month and day are padded to two digits, so 7 March gives 03 and 07.
QString day_week_caption(QDate today)
{
    return today.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") +
           today.toString(QStringLiteral("MM")) + QStringLiteral("월 ") +
           today.toString(QStringLiteral("dd")) + QStringLiteral("일 ") + weekday_ko(today);
}

namespace {

// Keeps whatever type is stored, so a global that starts as false can later hold a number or text.
void add(NamedValues& n, const QString& name, Value& v)
{
    n.add(
        name, [&v] { return v; }, [&v](const Value& x) { v = x; });
}

// A value of another type is stored as its text, so the member stays a string.
void add(NamedValues& n, const QString& name, QString& v)
{
    n.add(
        name, [&v] { return Value(v); }, [&v](const Value& x) { v = x.to_text(); });
}

void add(NamedValues& n, const QString& name, double& v)
{
    n.add(
        name, [&v] { return Value(v); }, [&v](const Value& x) { v = x.to_number(); });
}

// Callers count from 1: entry 20 of amsx is at(19), "20". The size is read on every call, and a
// write replaces an existing entry without growing the list.
void add(NamedValues& n, const QString& name, QStringList& v)
{
    n.add_array(
        name, [&v] { return int(v.size()); }, [&v](int i) { return Value(v.at(i - 1)); },
        [&v](int i, const Value& x) { v[i - 1] = x.to_text(); });
}

// Only a getter is registered: the name tells whether the widget still exists, since QPointer
// turns null when it is destroyed.
void add(NamedValues& n, const QString& name, QPointer<QWidget>& v)
{
    n.add(name, [&v] { return Value(!v.isNull()); });
}

}  // namespace

// One line per global, by the name the layouts and procedures use.
#define KV_NAME(member) add(names, QStringLiteral(#member), g.member)

// The overloads take non-const references, so a member whose type has no add() fails to compile
// instead of being converted.
void register_globals(PubVar& g, NamedValues& names)
{
    KV_NAME(finame);
    KV_NAME(form_name);
    KV_NAME(ddocuno);
    KV_NAME(현레코드위치);
    KV_NAME(현레코드위치1);
    KV_NAME(현레코드위치2);
    KV_NAME(prt_jong);
    KV_NAME(검사종류);
    KV_NAME(특별양식);
    KV_NAME(입도계산안함);
    KV_NAME(work);

    KV_NAME(결재칸수);
    KV_NAME(결재11);
    KV_NAME(결재21);
    KV_NAME(결재22);
    KV_NAME(결재31);
    KV_NAME(결재32);
    KV_NAME(결재33);
    KV_NAME(결재41);
    KV_NAME(결재42);
    KV_NAME(결재43);
    KV_NAME(결재44);
    KV_NAME(결재51);
    KV_NAME(결재52);
    KV_NAME(결재53);
    KV_NAME(결재54);
    KV_NAME(결재55);
    KV_NAME(yang1);
    KV_NAME(finame1);
    KV_NAME(빈양식인쇄매수);
    KV_NAME(top_margin);
    KV_NAME(hor_margin);
    KV_NAME(lq1551);
    KV_NAME(인쇄양식);
    KV_NAME(gong_prt);
    KV_NAME(tform7);
    KV_NAME(tform8);
    KV_NAME(tform9);
    KV_NAME(tform10);
    KV_NAME(tform11);

    KV_NAME(msx);
    KV_NAME(msx1);
    KV_NAME(mmsx);
    KV_NAME(ssno);
    KV_NAME(amsx);
    KV_NAME(코드순);
    KV_NAME(chg1);
    KV_NAME(chg2);
    KV_NAME(chg3);
    KV_NAME(chg4);
    KV_NAME(보정방법);

    KV_NAME(sha_d);
    KV_NAME(sha_c);
    KV_NAME(p_dir);
    KV_NAME(path1);
    // Unlike path1, reads as logical false until set, not as empty text.
    KV_NAME(path2);
    KV_NAME(chul);
    KV_NAME(chul1);
    KV_NAME(b_data);
    KV_NAME(b_data1);
    KV_NAME(qc_bp);
    KV_NAME(bp_msx);

    KV_NAME(good);
    KV_NAME(nogood);
    KV_NAME(good1);
    KV_NAME(nogood1);
    KV_NAME(good2);
    KV_NAME(nogood2);
    // Text, so the leading zero of "083" is kept.
    KV_NAME(V_법인코드);
    KV_NAME(V_공장코드);

    KV_NAME(yydate);
    // Empty until assigned; the constructor fills only yydate.
    KV_NAME(nowdate);
    KV_NAME(oriloset);
    KV_NAME(log);

    KV_NAME(g1);
    KV_NAME(g2);
    KV_NAME(g3);
    KV_NAME(g4);
    KV_NAME(pan);
    KV_NAME(pan1);
    KV_NAME(pan2);
    KV_NAME(pan11);
    KV_NAME(R_마우스);
    KV_NAME(start);
    KV_NAME(but_chk);
    KV_NAME(nmm);
    KV_NAME(gr);
    KV_NAME(msx2);
    KV_NAME(msx3);
    KV_NAME(msx4);
    KV_NAME(msx5);
    KV_NAME(msx6);
    KV_NAME(msx7);
    KV_NAME(msx8);
    KV_NAME(msx9);
    KV_NAME(msx10);
    KV_NAME(msx11);
    KV_NAME(f_name);
    KV_NAME(ddate);
    KV_NAME(nhnd);
    KV_NAME(dispcol);
    KV_NAME(플로우값사용);
    KV_NAME(ssusu);
    KV_NAME(sslug);
    KV_NAME(uutw);
    KV_NAME(v_susu);
    KV_NAME(v_chungsu);
    KV_NAME(v_chungsu1);
    KV_NAME(v_jangol);
    KV_NAME(v_slugj_il);
    KV_NAME(v_slug_go);
    KV_NAME(t_cmnt);
    KV_NAME(oh1_w1);
    KV_NAME(oh1_s1);
    KV_NAME(ssusu1);
    KV_NAME(ssusu2);
    KV_NAME(STYPE_골재크기);
    KV_NAME(STYPE_강도);
    KV_NAME(STYPE_N강도);
    KV_NAME(STYPE_슬럼프);
    KV_NAME(prtkssm);
    KV_NAME(AADM);
    KV_NAME(AADM1);
    KV_NAME(AADM2);
    KV_NAME(AADM3);
    KV_NAME(AADM4);
    KV_NAME(AADM5);
    KV_NAME(AADM6);
    KV_NAME(AADM7);
    KV_NAME(AADM8);
    KV_NAME(AADM9);
}

#undef KV_NAME

}  // namespace kv
