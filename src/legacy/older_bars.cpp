#include "legacy/older_bars.h"

#include "base/error.h"
#include "framework/base_form.h"
#include "framework/services.h"
#include "legacy/older_host.h"
#include "shell/shell.h"

namespace kv::older {

namespace {

BarButton button(const char* member, const char* caption, const char* picture, const QString& tip,
                 BarAction a)
{
    return {QString::fromUtf8(member), QString::fromUtf8(caption), QString::fromUtf8(picture), tip, a};
}

// The full bar, the same in both copies.
const BarSpec kFullBar{QStringLiteral("작업버튼"),
                       {button("작업", "입력", "app1.ico", bar_tips().new_document, BarAction::New),
                        button("결제", "결제", "info.ico", bar_tips().approval, BarAction::Approval),
                        button("Command1", "|<-", "wztop.bmp", bar_tips().first, BarAction::First),
                        button("Command2", "<-", "wzback.bmp", bar_tips().back, BarAction::Previous),
                        button("Command3", "->", "wznext.bmp", bar_tips().next, BarAction::Next),
                        button("Command4", "->|", "wzend.bmp", bar_tips().end, BarAction::Last),
                        button("종료", "종료", "exit.ico", bar_tips().exit, BarAction::Close),
                        button("인쇄", "인쇄", "wzprint.bmp", bar_tips().print, BarAction::Print),
                        button("정리", "삭제", "del.bmp", bar_tips().remove, BarAction::Delete)},
                       true};

// The reduced bar, the same in both copies: no approval boxes, no print.
const BarSpec kAnalysisBar{QStringLiteral("분석단추"),
                           {button("Command1", "|<-", "wztop.bmp", bar_tips().first, BarAction::First),
                            button("Command2", "<-", "wzback.bmp", bar_tips().back, BarAction::Previous),
                            button("Command3", "->", "wznext.bmp", bar_tips().next, BarAction::Next),
                            button("Command5", "->|", "wzend.bmp", bar_tips().end, BarAction::Last),
                            button("종료", "종료", "exit.ico", bar_tips().exit, BarAction::Close),
                            button("정리", "삭제", "del.bmp", bar_tips().remove, BarAction::Delete),
                            button("작업", "입력", "app1.ico", bar_tips().new_document, BarAction::New)},
                           false};

QString finame_text() { return globals().finame.to_text().trimmed().toUpper(); }

}  // namespace

const BarSpec& bar_spec(Copy copy, const QString& name)
{
    (void)copy;  // the two copies' bars do not differ
    if (name == kFullBar.name) return kFullBar;
    if (name == kAnalysisBar.name) return kAnalysisBar;
    throw Error(QStringLiteral("작업 단추 %1 이(가) 없습니다").arg(name));
}

OlderBar::OlderBar(const BarSpec& spec, QWidget* parent) : ButtonBar(parent), spec_(spec)
{
    setObjectName(spec.name);
    for (const BarButton& b : spec.buttons) {
        std::function<void()> act;
        switch (b.action) {
            case BarAction::New:
                act = [this] { new_document(); };
                break;
            case BarAction::Approval:
                act = [this] { approval(); };
                break;
            case BarAction::First:
                act = [this] { step(Step::First); };
                break;
            case BarAction::Previous:
                act = [this] { step(Step::Previous); };
                break;
            case BarAction::Next:
                act = [this] { step(Step::Next); };
                break;
            case BarAction::Last:
                act = [this] { step(Step::Last); };
                break;
            case BarAction::Close:
                act = [this] { close_screen(); };
                break;
            case BarAction::Print:
                act = [this] { print(); };
                break;
            case BarAction::Delete:
                act = [this] { delete_documents(); };
                break;
        }
        add(b.member, b.caption, b.picture, b.tooltip, act);
    }
}

void OlderBar::new_document()
{
    BaseForm* f = form();
    // The copy is of the document shown; the number is today's next free serial, never one
    // derived from whichever record a re-sorted list puts last.
    int made = 0;
    make_document(f, [&](Cursor& c, const QString& number) {
        if (c.eof())
            c.append_blank();
        else
            c.append_copy();
        c.set(QStringLiteral("DOCUNO"), number);
        made = c.recno();
        if (spec_.renames_design_screen && finame_text().startsWith(QLatin1String("NASAT")))
            globals().finame = Value(QStringLiteral("NASATEST"));
    });
    // The list, set up again, stands on the last record of the table's order: the new
    // document is the one shown, wherever a heading's order puts it.
    Cursor& c = f->doc();
    if (made > 0 && made <= c.reccount() && c.recno() != made) {
        c.go_to(made);
        focus_list(this);
    }
}

void OlderBar::print()
{
    BaseForm* f = form();
    globals().현레코드위치 = Value(f->doc().recno());
    FrameworkServices& s = framework_services();
    if (finame_text().startsWith(QLatin1String("NASATEST"))) {
        if (s.인쇄_nasa) s.인쇄_nasa(f);
    } else if (s.인쇄대화상자) {
        s.인쇄대화상자(f);
    }
}

PictureBar::PictureBar(QWidget* parent) : ButtonBar(parent)
{
    setObjectName(QStringLiteral("작업버튼_pic"));
    add(QStringLiteral("cmdTop"), {}, QStringLiteral("wztop.bmp"), bar_tips().first,
        [this] { focus_grid(); });
    add(QStringLiteral("cmdPrev"), {}, QStringLiteral("wzback.bmp"), bar_tips().back,
        [this] { focus_grid(); });
    add(QStringLiteral("cmdNext"), {}, QStringLiteral("wznext.bmp"), bar_tips().next,
        [this] { focus_grid(); });
    add(QStringLiteral("cmdEnd"), {}, QStringLiteral("wzend.bmp"), bar_tips().end, [this] { focus_grid(); });
    add(QStringLiteral("cmdAdd"), {}, QStringLiteral("app1.ico"), bar_tips().new_document,
        [this] { add_document(); });
    add(QStringLiteral("cmdPrint"), {}, QStringLiteral("wzprint.bmp"), bar_tips().print, [] {});
}

void PictureBar::focus_grid()
{
    if (CallLog* log = call_log_of(this)) log->note(QStringLiteral("focus grid1"));
    if (QWidget* grid = window()->findChild<QWidget*>(QStringLiteral("grid1"))) grid->setFocus();
}

void PictureBar::add_document()
{
    BaseForm* f = form();
    QString made;
    // A copy of the last document, whatever was shown; numbered as every new document is.
    make_document(f, [&](Cursor& c, const QString& number) {
        c.go_bottom();
        globals().ddocuno = c.get(QStringLiteral("DOCUNO"));
        if (c.eof())
            c.append_blank();
        else
            c.append_copy();
        c.set(QStringLiteral("DOCUNO"), number);
        made = number;
    });
    if (made.isEmpty()) return;
    globals().ddocuno = Value(made);
    for (const QString& table : {QStringLiteral("재료시험결과"), QStringLiteral("설계기준자료")}) {
        CallLog* log = call_log_of(this);
        if (log) log->note(QStringLiteral("screen 신규데이타입력 ") + table + QLatin1Char(' ') + made);
        if (auto* host = dynamic_cast<PictureBarHost*>(f)) host->신규데이타입력(table, made);
    }
    focus_grid();
}

}  // namespace kv::older
