/*
 * Searches and replaces text in whichever kind of widget it is handed, picking the routine for
 * that kind by qobject_cast. The selection is the only memory of the current match: find_in
 * selects one, and replace_in changes it only if it still equals the search text, then calls
 * find_in for the next. FindDialog passes its boxes to these two functions and reports the
 * outcome. find_in also records the text in last_search, from which a new dialog is filled.
 */
#include "shell/find_text.h"

#include <QAbstractItemView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include "shell/messages.h"

namespace kv {

namespace {

bool find_in_line(QLineEdit* e, const QString& text)
{
    const QString all = e->text();
    // Starting one past the selection's start steps off the match found last time, yet still finds
    // an overlapping one: in "aaa", "aa" is found at 0 and then at 1.
    const int from = e->hasSelectedText() ? e->selectionStart() + 1 : e->cursorPosition();
    int at = int(all.indexOf(text, from, Qt::CaseInsensitive));
    // The second pass covers the whole text, so a sole match that is already selected is found
    // again and counts as success.
    if (at < 0) at = int(all.indexOf(text, 0, Qt::CaseInsensitive));
    if (at < 0) return false;
    e->setSelection(at, int(text.size()));
    return true;
}

template <class Edit>
bool find_in_document(Edit* e, const QString& text)
{
    // Without flags the editor's find runs forward from its cursor, ignores case and selects the
    // match.
    if (e->find(text)) return true;
    QTextCursor c = e->textCursor();
    c.movePosition(QTextCursor::Start);
    // textCursor() hands out a copy, so the moved cursor must be set back before the search can
    // restart from the top.
    e->setTextCursor(c);
    return e->find(text);
}

bool find_in_view(QAbstractItemView* v, const QString& text)
{
    QAbstractItemModel* m = v->model();
    if (!m || m->rowCount() == 0) return false;
    const int rows = m->rowCount(), cols = m->columnCount();
    // With no current row, -1 makes the first step land on row 0.
    const int start = v->currentIndex().isValid() ? v->currentIndex().row() : -1;
    for (int k = 1; k <= rows; ++k) {
        // The current row comes last: from row 2 of 4 the order is 3, 0, 1, 2. Further matches in
        // the current row are therefore passed over until the other rows have been tried.
        const int r = (start + k) % rows;
        for (int c = 0; c < cols; ++c) {
            if (m->index(r, c).data(Qt::DisplayRole).toString().contains(text, Qt::CaseInsensitive)) {
                v->setCurrentIndex(m->index(r, c));
                v->scrollTo(m->index(r, c));
                return true;
            }
        }
    }
    return false;
}

QString selected_text(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->selectedText();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->textCursor().selectedText();
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->textCursor().selectedText();
    return {};
}

void replace_selection(QWidget* w, const QString& with)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->insert(with);
        e->setModified(true);
    } else if (auto* pe = qobject_cast<QPlainTextEdit*>(w)) {
        pe->textCursor().insertText(with);
    } else if (auto* te = qobject_cast<QTextEdit*>(w)) {
        te->textCursor().insertText(with);
    }
}

}  // namespace

QString& last_search()
{
    static QString s;
    return s;
}

bool searchable(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

bool replaceable(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w)) return !e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w)) return !e->isReadOnly();
    return false;
}

bool find_in(QWidget* target, const QString& text)
{
    // An empty text returns before last_search is written, so it does not wipe the remembered
    // search.
    if (!target || text.isEmpty()) return false;
    last_search() = text;
    if (auto* e = qobject_cast<QLineEdit*>(target)) return find_in_line(e, text);
    if (auto* e = qobject_cast<QPlainTextEdit*>(target)) return find_in_document(e, text);
    if (auto* e = qobject_cast<QTextEdit*>(target)) return find_in_document(e, text);
    if (auto* v = qobject_cast<QAbstractItemView*>(target)) return find_in_view(v, text);
    return false;
}

int replace_in(QWidget* target, const QString& text, const QString& with, bool all)
{
    // A null target fails here too, since qobject_cast of null gives null; the code below relies
    // on having one of the three text boxes.
    if (!replaceable(target) || text.isEmpty()) return 0;
    int n = 0;
    if (all) {
        // Every occurrence, each found afresh so the text that replaced one is never
        // searched again.
        if (auto* e = qobject_cast<QLineEdit*>(target)) {
            QString t = e->text();
            n = int(t.count(text, Qt::CaseInsensitive));
            if (n > 0) {
                t.replace(text, with, Qt::CaseInsensitive);
                e->setText(t);
                // setText clears the modified flag, so it has to be raised afterwards.
                e->setModified(true);
            }
            return n;
        }
        auto* pe = qobject_cast<QPlainTextEdit*>(target);
        auto* te = qobject_cast<QTextEdit*>(target);
        QTextDocument* doc = pe ? pe->document() : te->document();
        // insertText leaves f behind the new text and the search goes on from there, so replacing
        // "a" with "aa" comes to an end.
        for (QTextCursor f = doc->find(text, 0); !f.isNull(); f = doc->find(text, f)) {
            f.insertText(with);
            ++n;
        }
        return n;
    }
    // If the selection is something else, nothing is replaced and the call only moves to the next
    // match, so a first press usually finds and the second replaces.
    if (selected_text(target).compare(text, Qt::CaseInsensitive) == 0) {
        replace_selection(target, with);
        ++n;
    }
    find_in(target, text);
    return n;
}

// The target is held by a QPointer, which turns null when the widget is destroyed while this
// modeless dialog stays open; find_in and replace_in then do nothing.
FindDialog::FindDialog(QWidget* target, bool replace, QWidget* parent) : QDialog(parent), target_(target)
{
    setWindowTitle(replace ? QStringLiteral("바꾸기") : QStringLiteral("찾기"));
    auto* g = new QGridLayout(this);
    찾을내용 = new QLineEdit(last_search(), this);
    g->addWidget(new QLabel(QStringLiteral("찾을 내용"), this), 0, 0);
    g->addWidget(찾을내용, 0, 1);
    auto* next = new QPushButton(QStringLiteral("다음 찾기"), this);
    next->setDefault(true);
    g->addWidget(next, 0, 2);
    connect(next, &QPushButton::clicked, this, [this] { find_next(); });
    if (replace) {
        바꿀내용 = new QLineEdit(this);
        g->addWidget(new QLabel(QStringLiteral("바꿀 내용"), this), 1, 0);
        g->addWidget(바꿀내용, 1, 1);
        auto* one = new QPushButton(QStringLiteral("바꾸기"), this);
        auto* every = new QPushButton(QStringLiteral("모두 바꾸기"), this);
        g->addWidget(one, 1, 2);
        g->addWidget(every, 2, 2);
        connect(one, &QPushButton::clicked, this, [this] { replace_one(); });
        connect(every, &QPushButton::clicked, this, [this] { replace_all(); });
    }
    auto* close_btn = new QPushButton(QStringLiteral("닫기"), this);
    g->addWidget(close_btn, 3, 2);
    connect(close_btn, &QPushButton::clicked, this, &QDialog::close);
}

void FindDialog::find_next()
{
    if (!find_in(target_, 찾을내용->text()))
        messages().info(QStringLiteral("'%1'을(를) 찾을 수 없습니다.").arg(찾을내용->text()), windowTitle());
}

void FindDialog::replace_one()
{
    replace_in(target_, 찾을내용->text(), 바꿀내용->text(), false);
    // replace_in returns only a count, so the selection tells whether a further match was found.
    // The message can therefore follow a successful replacement, when that was the last match.
    if (selected_text(target_).compare(찾을내용->text(), Qt::CaseInsensitive) != 0)
        messages().info(QStringLiteral("'%1'을(를) 찾을 수 없습니다.").arg(찾을내용->text()), windowTitle());
}

void FindDialog::replace_all()
{
    const int n = replace_in(target_, 찾을내용->text(), 바꿀내용->text(), true);
    messages().info(QStringLiteral("%1곳을 바꾸었습니다.").arg(n), windowTitle());
}

}  // namespace kv
