#pragma once
// GCRE: the specimen register kept in the shipping system's database, shared with it. The
// screen shows the register rows of a period, lets them be edited, copies whole product
// inspections (RCHK) and strength certificates (STREP2) into the register, and shows each
// row's quality photo, fetched from the photo server when it is missing.
//
// Work area 1 holds a local mirror of the period's rows (see register_view.h). Every
// recompute first writes what was changed to the view, under the view's lock, and only then
// reads the period again, so an edit is never read over; a refused lock keeps the edits in
// the mirror for the next try. Closing writes them too, and asks again while the view stays
// locked rather than dropping them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "framework/base_form.h"
#include "screens/specimen/register_view.h"

namespace kv {

class ActionBar;
class CursorGrid;
class CursorGridModel;
class DateBox;
class FieldEdit;
class RecordList;

class GcreScreen : public BaseForm {
public:
    explicit GcreScreen(QWidget* parent = nullptr);
    ~GcreScreen() override;

    void 화면계산표시() override;
    QStringList computed_fields() const override;
    void fill_print_rows(Cursor& work) override;

    // The period of the list: start_date and end_date.
    Value start_date, end_date;

    // Writes what changed to the view (true when stored or nothing was pending).
    bool store();
    // Copies every row of document `docuno` of the product inspection (RCHK, area 20) or the
    // strength certificate (STREP2, area 21) into the register after the question.
    enum class Source { Inspection, Certificate };
    bool copy_document(Source from, const QString& docuno);
    // The find box's Enter: the rows found, the chosen number taken.
    void find(const QString& text);
    // "입력": a new row of today, a copy of the current one.
    void new_row();
    // "저장": USE_CHK 0 and the view committed.
    void save();
    // "삭제": rows of a range of numbers that this installation copied, after a question
    // that gives their count.
    void delete_rows(const QString& from, const QString& to);
    // "출하량입력": the shipped quantity of the current row into LOT as 7.2 text.
    void write_shipped_quantity();
    // The sampler and checker lists: a code chosen.
    void choose_sampler(const QString& code);
    void choose_checker(const QString& code);
    // A right-click or Ins on the sampler list: a new code in MAN.
    void add_sampler_code();

    RegisterView& view() { return *view_; }

    RecordList* list = nullptr;
    ActionBar* bar = nullptr;
    DateBox* 시작일자 = nullptr;
    DateBox* 종료일자 = nullptr;
    QLineEdit* 찾기 = nullptr;
    FieldEdit* 공시체번호 = nullptr;
    FieldEdit* 비고 = nullptr;
    QLineEdit* 채취자 = nullptr;
    QLineEdit* 확인자 = nullptr;
    QComboBox* 채취자번호 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* Image2 = nullptr;
    QLineEdit* msg = nullptr;
    QCheckBox* 출하량입력 = nullptr;
    CursorGrid* 제품검사 = nullptr;
    CursorGrid* 압축강도 = nullptr;
    // Whether the certificates' page was shown: its list is read when it first is.
    bool certificates_listed_ = false;

    // Tests stand in for the find box's browse window and the delete dialog.
    static void set_find_hook(std::function<QString(const QList<QPair<QString, QString>>& rows)> hook);
    static void set_delete_hook(std::function<bool(QString& from, QString& to)> hook);

protected:
    Cursor& open_own_document_area() override;
    void unload() override;

private:
    void build();
    void build_people();
    void choose_person(const QString& code, QLineEdit* box, const char* name_field, const char* code_field);
    void fill_people_lists();
    void show_photo();
    Cursor& place_mirror();
    std::unique_ptr<RegisterView> view_;
    double shown_id_ = -2;  // the row the test dates were last written for
};

void register_gcre_screen();

}  // namespace kv
