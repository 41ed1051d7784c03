#pragma once
// The three logins of the head office's database, one per use. The data source and the
// user are installation settings (kvqc.ini); the password is a secret and lives in the
// local settings file (see periphery_settings.h), never in the program folder:
//
//   kvqc.ini                        local settings file
//   [head_office_codes]             [head_office_codes]
//   data_source=Valmere             password=...
//   user=...
//   ([head_office_mixratio] and [head_office_strength] alike)
//
// Material codes and bills of materials share one login; the mix-ratio table has its own;
// the strength-development upload has its own, whose data source is Valmere1 unless set.
#include <QString>

#include "net/odbc.h"

namespace kv {

enum class HeadOfficeUse { Codes, MixRatio, Strength };

// The settings section of a use ("head_office_codes" ...).
QString head_office_section(HeadOfficeUse use);

// The login of `use`: the password is read only from a local settings file outside
// `program_folder` (empty otherwise).
OdbcLogin head_office_login(const QString& program_folder, HeadOfficeUse use);

}  // namespace kv
