#pragma once
// GCRE2: the quality system's own specimen register. One document holds the specimen sets
// made from delivered concrete, one row each, with their making date and the days their
// 7-day and 28-day strengths are due.
#include <QPushButton>

#include "framework/base_form.h"

namespace kv {

class ActionBar;
class FieldEdit;
class NumberBox;
class RecordList;
class SearchBox;

class Gcre2Screen : public BaseForm {
public:
    explicit Gcre2Screen(QWidget* parent = nullptr);

    // The test dates follow the making date; USE_CHK 1 and the row is stored.
    void 화면계산표시() override;
    QStringList computed_fields() const override;
    void fill_print_rows(Cursor& work) override;
    // "연속입력": a further specimen row of the current document.
    void 연속입력();

    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    SearchBox* search = nullptr;
    NumberBox* number = nullptr;
    FieldEdit* 공시체번호 = nullptr;
    FieldEdit* 공시체수량 = nullptr;
    FieldEdit* 로트크기 = nullptr;
    FieldEdit* day7 = nullptr;
    FieldEdit* day28 = nullptr;
    QPushButton* 연속입력단추 = nullptr;

private:
    void build();
};

void register_gcre2_screen();

}  // namespace kv
