#include "phonebook/bound.h"

#include <QFocusEvent>
#include <QTimer>

#include "phonebook/dialing.h"
#include "phonebook/main_window.h"

namespace kv::phone {

namespace {

class SelectAll : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            if (auto* box = qobject_cast<QLineEdit*>(o)) QTimer::singleShot(0, box, &QLineEdit::selectAll);
        return false;
    }
};

}  // namespace

void select_on_entry(QLineEdit* box) { box->installEventFilter(new SelectAll(box)); }

void Binder::text(QLineEdit* box, const QString& field, bool dial_number, std::function<void()> stored)
{
    loads_.push_back([this, box, field] { box->setText(cursor_().get(field).to_text()); });
    QObject::connect(box, &QLineEdit::editingFinished, box, [this, box, field, dial_number, stored] {
        Cursor& c = cursor_();
        if (c.eof()) return;
        const QString before = c.get(field).to_text();
        if (box->text() == before) return;
        if (dial_number && !is_dial_text(box->text().trimmed())) {
            box->setText(before);
            w_.services().prompts->stop(&w_, QStringLiteral("전화번호"), dial_text_message());
            return;
        }
        try {
            c.set(field, box->text());
        } catch (const Error& e) {
            box->setText(before);
            w_.report(e.message());
            return;
        }
        if (stored) stored();
    });
}

void Binder::memo(QPlainTextEdit* box, const QString& field)
{
    loads_.push_back([this, box, field] { box->setPlainText(cursor_().get(field).to_text()); });
    // A memo is stored as it is typed: it has no single moment of being left.
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [this, box, field] {
        Cursor& c = cursor_();
        if (c.eof() || box->toPlainText() == c.get(field).to_text()) return;
        try {
            c.set(field, Value::memo(box->toPlainText()));
        } catch (const Error& e) {
            w_.report(e.message());
        }
    });
}

void Binder::check(QCheckBox* box, const QString& field)
{
    loads_.push_back([this, box, field] { box->setChecked(cursor_().get(field).to_number() == 1); });
    QObject::connect(box, &QCheckBox::clicked, box, [this, box, field](bool on) {
        Cursor& c = cursor_();
        if (c.eof()) return;
        try {
            c.set(field, on ? 1 : 0);
        } catch (const Error& e) {
            box->setChecked(!on);
            w_.report(e.message());
        }
    });
}

void Binder::refresh()
{
    for (auto& load : loads_) load();
}

}  // namespace kv::phone
