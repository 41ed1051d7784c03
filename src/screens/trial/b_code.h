#pragma once
// 품명선택 (b_code, 배합설계1 › 품 명 선 택): which head-office material code stands behind
// each material slot of the mixes, and which admixture type behind each admixture slot,
// kept in the one row of JEPUM. Each opening refreshes the local copies of the head
// office's material and admixture-type lists (SDBF\자료, SDBF\혼화제) and offers them in
// drop-down boxes; every choice is stored at once.
#include <QList>
#include <QMap>
#include <memory>

#include "calc/trial/material_codes.h"
#include "screens/mix/mix_widgets.h"

class QComboBox;
class QLineEdit;

namespace kv {

class Cursor;

class BCodeScreen : public MixForm {
    Q_OBJECT
public:
    explicit BCodeScreen(QWidget* parent = nullptr);
    ~BCodeScreen() override;

    // The refresh of the local copies from the head office, and the three list builders.
    void 서버연결();
    void 공장();
    void 제품();
    void 제품a();

    // The choices, as the boxes' validations make them (row of the box's list; -1: emptied).
    void choose_plant(int row);
    void choose_slot(const QString& slot, int row);
    void choose_type(int admixture, int row);

    QComboBox* plant_box() const { return plant_; }
    QLineEdit* plant_name() const { return plant_name_; }
    QComboBox* slot_box(const QString& slot) const { return slots_.value(slot); }
    QLineEdit* slot_name(const QString& slot) const { return names_.value(slot); }
    QLineEdit* slot_spec(const QString& slot) const { return specs_.value(slot); }
    QComboBox* type_box(int admixture) const { return types_.value(admixture); }
    QLineEdit* type_name(int admixture) const { return type_names_.value(admixture); }
    const QList<codes::Material>& material_list() const { return jepum_v_; }
    const QList<codes::Plant>& plant_list() const { return gongjang_; }
    const QList<codes::TypeRow>& type_list() const { return jepum_a_; }

private:
    void build();
    void show_stored();
    void store(const QList<std::pair<QString, QString>>& fields);
    QString stored(const QString& field) const;

    // JEPUM in a cursor of this screen's own, so an open document's table is never taken over.
    std::unique_ptr<Cursor> jepum_;
    QComboBox* plant_ = nullptr;
    QLineEdit* plant_name_ = nullptr;
    QMap<QString, QComboBox*> slots_;
    QMap<QString, QLineEdit*> names_, specs_;
    QMap<int, QComboBox*> types_;
    QMap<int, QLineEdit*> type_names_;
    QList<codes::Plant> gongjang_;
    QList<codes::Material> jepum_v_;
    QList<codes::TypeRow> jepum_a_;
};

using b_code = BCodeScreen;

}  // namespace kv
