#pragma once
// BAEHAP: the earlier form of the mix report, on its own table. It shows the specified mix
// of the report's specification row as stored (no water split, no write into MDESIGN) and
// keeps the materials in one fixed block instead of the origin panels.
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>

#include "framework/base_form.h"
#include "screens/reports/baehapsu.h"
#include "table/table.h"

namespace kv {

class RecordList;
class ActionBar;
class NumberBox;
class SearchBox;

TableDef baehap_table();

class BaehapScreen : public BaseForm {
public:
    explicit BaehapScreen(QWidget* parent = nullptr);
    ~BaehapScreen() override;

    void 화면계산표시() override;
    QStringList computed_fields() const override;
    // "지정사항" ticked: the designated items read 0 until the next recompute.
    void clear_designated();

    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    NumberBox* number = nullptr;
    SearchBox* search = nullptr;
    QCheckBox* 지정사항 = nullptr;
    QLineEdit* 단위질량 = nullptr;
    QLineEdit* 상한치 = nullptr;
    QLineEdit* 시멘트량 = nullptr;
    QHash<QString, QLineEdit*> 시방;

    const MixReportValues& values() const { return values_; }
    std::optional<Value> report_value(const QString& name) const;

private:
    void build();
    MixReportValues values_;
};

void register_baehap_screen();

}  // namespace kv
