#include "screens/design/new_nasatest_tables.h"

#include <QDir>
#include <QFileInfo>

#include "shell/shell.h"

namespace kv {

namespace {

FieldDef C(const char* name, int width) { return {QString::fromUtf8(name), 'C', width, 0}; }
FieldDef N(const char* name, int width, int decimals = 0)
{
    return {QString::fromUtf8(name), 'N', width, decimals};
}
FieldDef M(const char* name) { return {QString::fromUtf8(name), 'M', 4, 0}; }

TableDef child(const QString& name, QList<FieldDef> fields)
{
    fields.prepend(C("docuno", 10));
    return {name, fields, {{QStringLiteral("docuno")}}};
}

}  // namespace

QList<TableDef> nasatest_tables()
{
    using namespace nasa;
    const TableDef basis{설계기준자료,
                         {C("docuno", 10), N("골재최대치", 3), N("설계기준강도", 5, 1), N("슬럼프", 4),
                          M("비고"), N("잔골재율", 5, 1), N("물시멘트비", 6, 2), N("단위수량", 6, 1),
                          N("조립율", 5, 2), N("기준공기량", 5, 1), N("용적공기량", 5, 1),
                          N("설계공기량", 5, 1), N("혼화제사용", 6, 2), N("기준슬럼프", 4)},
                         {{QStringLiteral("docuno")}}};
    const TableDef strength = child(
        배합강도결정, {N("배합강도", 6, 2), C("토목a", 10), N("토목b", 8, 3), N("최종물비", 6, 2),
                       N("목표강도", 6, 2), N("변동폭", 5, 2), M("전반설명1"), M("wb결정1"), M("wb결정2"),
                       N("se_wa_ya", 5, 1), N("se_wa_bo", 5, 1), N("se_air_ya", 5, 1), N("se_air_bo", 5, 1),
                       N("no_wa_ya", 5, 1), N("no_wa_bo", 5, 1), N("no_air_ya", 5, 1), N("no_air_bo", 5, 1)});
    const TableDef conditions = child(배합기준자료, {N("잔골재조립", 5, 2), N("물결합재비", 6, 2),
                                                     N("슬럼프", 4), N("공기량", 5, 1), N("잔골재울", 5, 1)});
    // 굵은골재sa: the S/A correction taken for gravel, a value of its own beside the S/A
    // step spa_sa (0 until the user types one).
    const TableDef rules = child(
        보정조건, {N("조립율변동", 5, 2), N("조립율sa", 6, 2),   N("wb변동", 5, 1),     N("sa_변동", 6, 2),
                   N("slump_보정", 4),    N("슬럼프wa", 6, 2),   N("공기량변동", 5, 2), C("공기량sa", 8),
                   C("공기량wa", 8),      N("spa_sa", 5, 2),     N("잔골재율wa", 6, 2), N("굵은골재s2", 5, 1),
                   N("굵은골재s3", 5, 1), N("굵은골재w2", 5, 1), N("굵은골재w3", 5, 1), N("굵은골재wa", 6, 1),
                   N("부순골재s2", 5, 1), N("부순골재s3", 5, 1), N("부순골재w2", 5, 1), N("부순골재w3", 5, 1),
                   N("부순골재sa", 6, 2), N("부순골재wa", 6, 1), N("물결합재비", 6, 2), N("SAP_변동", 6, 2),
                   N("굵은골재sa", 6, 2)});
    const TableDef materials =
        child(재료시험결과, {C("재료명", 20), C("종류", 20), N("밀도", 6, 3), N("조립율", 5, 2),
                             N("흡수율", 5, 2), N("사용비율", 6, 2), C("제조사산지", 30)});
    const TableDef batches = child(
        배치시험결과, {N("배치순서", 1),   N("wc비", 6, 2),      N("잔골재율", 6, 2),   N("단위수량", 6, 1),
                       C("slump", 4),      N("air", 6, 2),       N("work", 6, 2),       N("배치용량", 6, 1),
                       N("물", 8, 2),      N("시멘트", 8, 2),    N("플라이애시", 8, 2), N("잔골재1", 8, 2),
                       N("잔골재2", 8, 2), N("부순골재1", 8, 2), N("부순골재2", 8, 2),  N("혼화제1", 8, 4),
                       N("혼화제2", 8, 4), C("pan", 10),         N("gen_chk", 1),       N("gen_air", 6, 3)});
    const TableDef series =
        child(시방배합산출결과,
              {N("배치순서", 1), N("물시멘트비", 6, 2), N("잔골재율", 6, 2), N("단위수량", 8, 2),
               C("slump", 4), N("air", 6, 2), N("배치용량", 6, 1), N("시멘트", 8, 2), N("플라이애시", 8, 2),
               N("잔골재1", 8, 2), N("잔골재2", 8, 2), N("굵은골재1", 8, 2), N("굵은골재2", 8, 2),
               N("혼화제1", 8, 4), N("혼화제2", 8, 4), C("panjung", 10), N("gen_chk", 1)});
    const TableDef strengths =
        child(강도시험결과, {N("배치순서", 1),    N("wb", 6, 2),     N("bw", 4, 1),   N("잔골재율", 6, 2),
                             N("단위수량", 6, 1), N("air", 6, 2),    C("slump", 4),   N("강도1", 9, 5),
                             N("강도2", 9, 5),    N("강도3", 9, 5),  N("평균", 5, 1), N("최종wb", 6, 2),
                             N("목표wb", 6, 2),   N("최종sa", 5, 1), N("w", 6, 1),    N("C1", 8, 2),
                             N("C2", 8, 2),       N("S1", 8, 2),     N("S2", 8, 2),   N("G1", 8, 2),
                             N("G2", 8, 2),       N("A1", 7, 2),     N("A2", 7, 2),   N("기울기a", 7, 1),
                             N("기울기b", 7, 1),  N("최종bw", 6, 3), N("gen_chk", 1), N("gen_mix", 1)});
    const TableDef checks = child(확인배합산출결과, {N("배치순서", 1), C("비고", 40)});
    const TableDef ratios = child(물시멘트비, {N("배치순서", 1), C("비고", 40)});
    return {basis, strength, conditions, rules, materials, batches, series, strengths, checks, ratios};
}

const QStringList& nasatest_child_tables()
{
    using namespace nasa;
    static const QStringList t{재료시험결과,     배합강도결정, 배합기준자료, 보정조건,        물시멘트비,
                               시방배합산출결과, 강도시험결과, 배치시험결과, 확인배합산출결과};
    return t;
}

void declare_nasatest_tables(Schemas& s) { s.add_database(nasa::kDatabase, nasatest_tables()); }

QString nasatest_database_path(const Shell& shell)
{
    return shell.resolve(QStringLiteral("..\\sever_data\\") + nasa::kDatabase + kTableFileExt);
}

std::shared_ptr<Database> open_nasatest_database(const Shell& shell)
{
    const QString path = nasatest_database_path(shell);
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::shared_ptr<Database> db = Database::open(path, true);
    db->ensure(nasatest_tables());
    return db;
}

}  // namespace kv
