#include "framework/search_box.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QRegularExpression>

#include "base/numtext.h"
#include "framework/base_form.h"
#include "framework/commits.h"
#include "framework/document_number.h"
#include "framework/document_services.h"
#include "framework/record_list.h"
#include "framework/services.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/shell.h"

namespace kv {

namespace {

bool leaves(QEvent* e)
{
    if (e->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
    return r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason;
}

QString trimmed_text(const Value& v) { return v.to_text().trimmed(); }

}  // namespace

QString malformed_number_message()
{
    return QStringLiteral(
        "서류번호는 작성일 8자리(연월일)와 일련번호 2자리(01~99)입니다.\r(예 : 2005041801 )");
}

SearchBox::SearchBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("서류찾기"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    Label9 = new QLabel(QStringLiteral("찾는 서류번호"), this);
    Label9->setObjectName(QStringLiteral("Label9"));
    서류날짜 = new QLineEdit(this);
    서류날짜->setObjectName(QStringLiteral("서류날짜"));
    서류날짜->setFixedWidth(100);
    Label1 = new QLabel(QStringLiteral("(예 : 20050418 )"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lay->addWidget(Label9);
    lay->addWidget(서류날짜);
    lay->addWidget(Label1);
    lay->addStretch();
    서류날짜->installEventFilter(this);
    connect(서류날짜, &QLineEdit::returnPressed, this, [this] { search(); });
}

bool SearchBox::eventFilter(QObject* o, QEvent* e)
{
    if (o == 서류날짜 && leaves(e) && !searching_) search();
    return QWidget::eventFilter(o, e);
}

void SearchBox::search()
{
    if (searching_) return;
    searching_ = true;
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{searching_};
    guarded(QStringLiteral("서류날짜.LostFocus"), [&] {
        BaseForm* form = base_form_of(this);
        if (!form) throw Error(QStringLiteral("서류찾기가 서류 화면 위에 있지 않습니다"));
        Shell& s = shell();
        Cursor& c = form->doc();
        const QString typed = 서류날짜->text();
        const QString wanted = typed.trimmed();
        const bool by_number = !typed.isEmpty() && typed.at(0).isDigit();

        // The search text goes to the table only as a bound parameter of instr(), which
        // takes every character literally (no LIKE wildcards) and respects case.
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]+$"));
        if (!plain.match(c.table()).hasMatch())
            throw Error(QStringLiteral("찾을 수 없는 표 이름입니다: %1").arg(c.table()));
        const bool has_nap = c.structure().position(QStringLiteral("NAP")) != 0;
        const QString nap = has_nap ? QStringLiteral("NAP") : QStringLiteral("'' AS NAP");
        // A number is found by the table's index of the pieces of its numbers: the work
        // follows the documents found, not the size of the table.
        const Condition where = wanted.isEmpty() ? Condition{QStringLiteral("0"), {}}
                                : by_number || !has_nap
                                    ? c.database()->containing(c.table(), QStringLiteral("DOCUNO"), wanted)
                                    : Condition{QStringLiteral("instr(NAP, ?) > 0"), {Value(wanted)}};
        std::unique_ptr<Cursor> found =
            Query::select(c.database(),
                          QStringLiteral("SELECT DOCUNO, %1 FROM \"%2\" WHERE %3 ORDER BY DOCUNO")
                              .arg(nap, c.table(), where.sql),
                          where.params, QStringLiteral("di_finame"));

        BrowseRequest req;
        req.title = QStringLiteral(" >   데이타 조회 < ");
        req.headers = {QStringLiteral("서류번호"), QStringLiteral("납품처")};
        req.widths = {20, 50};
        req.parent = form;
        for (found->go_top(); !found->eof(); found->skip())
            req.rows.append({trimmed_text(found->get(1)), trimmed_text(found->get(2))});
        // The result stays open under its name until the next search replaces it.
        s.areas.close_alias(QStringLiteral("di_finame"));
        s.areas.put(s.areas.lowest_free(), std::move(found));

        const int chosen = framework_services().browse ? framework_services().browse(req) : -1;
        서류날짜->setText(chosen >= 0 && chosen < req.rows.size() ? req.rows[chosen].value(0) : QString());

        s.areas.select(1);
        const double target = text_value(서류날짜->text());
        locate_number_value(c, target);
        form->document_list()->take_focus();
    });
}

NumberBox::NumberBox(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("서류번호"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(2, 2, 2, 2);
    Label4 = new QLabel(QStringLiteral("서류 번호"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    서류번호 = new FieldEdit(QStringLiteral("DOCUNO"), this);
    서류번호->setObjectName(QStringLiteral("서류번호"));
    서류번호->setToolTip(QStringLiteral("신규 입력은 입력단추를 눌려야만 가능 합니다!!."));
    서류번호->setFixedWidth(100);
    서류번호->set_writes(false);
    서류번호->set_on_valid([this] { leave(); });
    lay->addWidget(Label4);
    lay->addWidget(서류번호);
    lay->addStretch();
    서류번호->installEventFilter(this);
}

bool NumberBox::eventFilter(QObject* o, QEvent* e)
{
    if (o == 서류번호 && e->type() == QEvent::MouseButtonPress) click();
    return QWidget::eventFilter(o, e);
}

void NumberBox::click()
{
    if (has_shell()) globals().ddocuno = Value(서류번호->text());
}

void NumberBox::leave()
{
    if (take_number())
        guarded(QStringLiteral("서류번호.LostFocus"),
                [&] { base_form_of(this)->document_list()->take_focus(); });
}

bool NumberBox::take_number()
{
    return guarded(QStringLiteral("서류번호.LostFocus"), [&] {
        BaseForm* form = base_form_of(this);
        if (!form) throw Error(QStringLiteral("서류번호가 서류 화면 위에 있지 않습니다"));
        Cursor& c = form->doc();
        PubVar& g = globals();
        shell().areas.select(1);
        // A number the user typed is written unless it is not of the form the new
        // numbers and the search rely on.
        if (!c.eof()) {
            const QString typed = 서류번호->text().trimmed();
            if (typed != trimmed_text(c.get(QStringLiteral("DOCUNO")))) {
                if (valid_document_number(typed)) {
                    set_field(c, QStringLiteral("DOCUNO"), typed);
                } else {
                    messages().warn(malformed_number_message());
                    서류번호->refresh();
                }
            }
        }
        const QString before = trimmed_text(g.ddocuno);
        const bool at_end = c.eof();
        const int at = c.recno();
        if (!locate_number(c, before)) {
            // The only record of the old number now carries the new one: it stays current
            // and the new number is stored at once.
            if (!at_end && at <= c.reccount()) c.go_to(at);
            commit_or_keep(c, recomputed_fields(c));
        }
    });
}

}  // namespace kv
