#pragma once
// The database of the six-page concrete mix design: `nasatest` in the shared data folder
// beside the program folder, apart from the system's three databases. The parent table
// 설계기준자료 holds one row per document; nine child tables hold the document's rows under
// the same document number `docuno`, each indexed on it. The set-up makes the database from
// these declarations when it is missing and completes an older one.
//
// Readings never typed are empty numbers (not 0); the marks beside the generated groups
// follow the marking rule of generated values: gen_chk of a trial batch marks its slump and
// air where they were worked out, not measured (batch 2's wholly, its air from the target or
// a draw, gen_air the drawn offset; batch 3's air, the target air, beside its typed slump);
// gen_chk of a series row marks its W/B, air and slump (drawn, or copied from a marked
// batch); gen_chk of a strength row marks its three strengths, gen_mix its W/B, air and slump
// taken from the series and the trial batches.
#include <QString>
#include <QStringList>
#include <memory>

#include "shell/schemas.h"
#include "table/table.h"

namespace kv {

class Shell;

namespace nasa {
inline const QString kDatabase = QStringLiteral("nasatest");
inline const QString 설계기준자료 = QStringLiteral("설계기준자료");
inline const QString 배합강도결정 = QStringLiteral("배합강도결정");
inline const QString 배합기준자료 = QStringLiteral("배합기준자료");
inline const QString 보정조건 = QStringLiteral("보정조건");
inline const QString 재료시험결과 = QStringLiteral("재료시험결과");
inline const QString 배치시험결과 = QStringLiteral("배치시험결과");
inline const QString 시방배합산출결과 = QStringLiteral("시방배합산출결과");
inline const QString 강도시험결과 = QStringLiteral("강도시험결과");
inline const QString 확인배합산출결과 = QStringLiteral("확인배합산출결과");
inline const QString 물시멘트비 = QStringLiteral("물시멘트비");
inline const QString kMark = QStringLiteral("gen_chk");
inline const QString kMixMark = QStringLiteral("gen_mix");
}  // namespace nasa

QList<TableDef> nasatest_tables();
// The nine child tables, in the order a new document copies them.
const QStringList& nasatest_child_tables();
// Declares the database in `s`; idempotent.
void declare_nasatest_tables(Schemas& s);

// The database file: nasatest beside the program folder's sever_data, the fixed place the
// screen finds it (not the configured shared-data path).
QString nasatest_database_path(const Shell& shell);
// Opens the database, making or completing it when the set-up has not (an installation
// older than the screen).
std::shared_ptr<Database> open_nasatest_database(const Shell& shell);

}  // namespace kv
