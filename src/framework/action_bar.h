#pragma once
// The action bars of the document screens: 작업버튼 (new document, approval boxes, the
// four steps through the documents, close, print, delete, save, reference text) and the
// analysis variant 분석단추 of the control-chart screens (no print; a new chart document
// copies the newest one; save commits the chart's data rows as well).
#include <QHash>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>

namespace kv {

class BaseForm;
class Cursor;

// The tooltips of the bar buttons, one text per action on every bar that shows it.
struct BarTips {
    QString new_document, approval, first, back, next, end, exit, print, remove;
};
const BarTips& bar_tips();

// The steps through the documents, shared by both bars.
enum class Step { First, Previous, Next, Last };

class ButtonBar : public QWidget {
    Q_OBJECT
public:
    // The button by its name (작업, Command1 ...), or null.
    QToolButton* button(const QString& name) const { return buttons_.value(name); }
    QStringList button_names() const { return order_; }

    // Navigation as the four arrow buttons do it.
    void step(Step s);
    // 결제, 삭제, 종료 and 참고자료 as the buttons do them.
    void approval();
    void delete_documents();
    void close_screen();
    void reference_text();

    // Whether the reference-text button shows on the screen `finame`.
    static bool shows_reference(const QString& finame);

protected:
    explicit ButtonBar(QWidget* parent);
    QToolButton* add(const QString& name, const QString& caption, const QString& picture,
                     const QString& tooltip, std::function<void()> action);
    // The four arrow buttons under these names (first, back, next, end).
    void add_step_buttons(const std::array<QString, 4>& names);
    // 참고자료, the last button, shown only on screens with reference texts.
    void add_reference_button(const QString& name);
    BaseForm* form() const;

private:
    QHash<QString, QToolButton*> buttons_;
    QStringList order_;
};

class ActionBar : public ButtonBar {
    Q_OBJECT
public:
    explicit ActionBar(QWidget* parent);

    // 입력: a new document of today, a copy of the current one (its number fields blank).
    void new_document();
    // 인쇄: the print dialog of the screen's kind (a screen's own bar may check first).
    virtual void print();
    // 저장: USE_CHK 0, commit, back to the document in 현레코드위치.
    void save();
};

class AnalysisBar : public ButtonBar {
    Q_OBJECT
public:
    explicit AnalysisBar(QWidget* parent);

    // 입력: a new document of today, a copy of the newest one.
    void new_document();
    // 저장: the chart's data rows (area 7) and the documents committed; newest current.
    void save();
};

using 작업버튼 = ActionBar;
using 분석단추 = AnalysisBar;

// 입력 of a bar: under the table lock, the next free number of today is taken and
// fill(c, number) appends the new document and numbers it; then it is committed (what
// cannot be stored stays pending and is said), and the list shows it. A busy table or a
// full day is said and nothing is appended.
void make_document(BaseForm* f, const std::function<void(Cursor& c, const QString& number)>& fill);

// The picture of a bar button: the program folder's bmpico file, or a standard icon.
QIcon bar_icon(const QString& picture);
// Reads every picture the bars show, so that the first bar of a run finds them read (about a
// sixth of the run's first opening otherwise).
void prepare_bar_icons();

}  // namespace kv
