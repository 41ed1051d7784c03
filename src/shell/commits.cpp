#include "shell/commits.h"

#include <QSet>

#include "shell/messages.h"
#include "table/storage.h"

namespace kv {

namespace {

const QString kTitle = QStringLiteral("다른 컴퓨터와 저장 충돌");

// The in-use mark is written by every recompute on every PC and read by nobody: a change
// of it alone is no conflict worth a word.
QStringList meaningful(const QStringList& fields, const QStringList& recomputed)
{
    QStringList r;
    for (const QString& f : fields)
        if (f.compare(QLatin1String("USE_CHK"), Qt::CaseInsensitive) != 0 &&
            !recomputed.contains(f, Qt::CaseInsensitive))
            r.append(f);
    return r;
}

struct PointerKeeper {
    Cursor& c;
    bool eof;
    int recno;
    explicit PointerKeeper(Cursor& cur) : c(cur), eof(cur.eof()), recno(cur.recno()) {}
    ~PointerKeeper()
    {
        try {
            if (!eof && recno >= 1 && recno <= c.reccount())
                c.go_to(recno);
            else if (eof)
                c.go_bottom(), c.skip(1);
        } catch (...) {
        }
    }
};

QString docs_of(Cursor& c, const QList<RowConflict>& rows)
{
    QStringList docs;
    for (const RowConflict& r : rows) {
        QString d = docuno_at(c, r.recno);
        if (d.isEmpty()) d = QStringLiteral("레코드 %1").arg(r.recno);
        if (!docs.contains(d)) docs.append(d);
    }
    return docs.join(QStringLiteral(", "));
}

bool ask(const QString& text)
{
    MessageRequest req;
    req.kind = BoxKind::Question;
    req.title = kTitle;
    req.text = text;
    req.yes_no = true;
    req.default_answer = Answer::Yes;
    return messages().show(req) == Answer::Yes;
}

// Decides every conflicting row so that a forced commit writes what was decided.
void resolve(Cursor& c, const QList<RowConflict>& conflicts, const QStringList& recomputed)
{
    PointerKeeper keep(c);
    QList<RowConflict> gone, clashing, merged;
    QStringList clash_fields, their_fields;
    for (const RowConflict& r : conflicts) {
        if (r.gone) {
            gone.append(r);
        } else if (!meaningful(r.clashes, recomputed).isEmpty()) {
            clashing.append(r);
            for (const QString& f : meaningful(r.clashes, recomputed))
                if (!clash_fields.contains(f)) clash_fields.append(f);
        } else if (!meaningful(r.theirs, recomputed).isEmpty()) {
            merged.append(r);
            for (const QString& f : meaningful(r.theirs, recomputed))
                if (!their_fields.contains(f)) their_fields.append(f);
        }
    }
    if (!gone.isEmpty() && !ask_restore_deleted(docs_of(c, gone)))
        for (const RowConflict& r : gone) {
            c.go_to(r.recno);
            c.delete_row();
        }
    if (!clashing.isEmpty() && !ask_keep_mine(docs_of(c, clashing), clash_fields))
        for (const RowConflict& r : clashing) {
            c.go_to(r.recno);
            for (const QString& f : meaningful(r.clashes, recomputed)) c.set(f, c.committed(f));
        }
    if (!merged.isEmpty()) tell_merged(docs_of(c, merged), their_fields);
}

QString pending_docs(Cursor& c)
{
    QStringList docs;
    for (int r : c.pending_rows()) {
        const QString d = docuno_at(c, r);
        const QString shown = d.isEmpty() ? QStringLiteral("레코드 %1").arg(r) : d;
        if (!docs.contains(shown)) docs.append(shown);
    }
    return docs.join(QStringLiteral(", "));
}

bool retry_busy(Cursor& c)
{
    MessageRequest req;
    req.kind = BoxKind::Warning;
    req.title = QStringLiteral("저장 확인");
    req.text = QStringLiteral(
                   "다른 컴퓨터에서 '%1' 표를 쓰고 있어 고친 내용을 저장하지 못했습니다.\r서류번호: %2\r\r"
                   "다시 저장하시겠습니까?\r(아니오: 고친 내용을 저장하지 않고 버립니다)")
                   .arg(c.table(), pending_docs(c));
    req.yes_no = true;
    req.default_answer = Answer::Yes;
    return messages().show(req) == Answer::Yes;
}

WidthReport*& current_width_report()
{
    static WidthReport* r = nullptr;
    return r;
}

void say_not_stored(const QStringList& fields)
{
    messages().warn(QStringLiteral("계산한 값이 필드의 폭보다 커서 다음 항목은 저장하지 않았습니다: %1")
                        .arg(fields.join(QStringLiteral(", "))));
}

}  // namespace

bool ask_restore_deleted(const QString& docs)
{
    return ask(QStringLiteral("다른 컴퓨터에서 이 서류를 삭제했습니다.\r서류번호: %1\r\r"
                              "이 컴퓨터에서 고친 내용으로 되살려 저장하시겠습니까?\r"
                              "(아니오: 삭제된 대로 둡니다)")
                   .arg(docs));
}

bool ask_keep_mine(const QString& docs, const QStringList& fields)
{
    return ask(QStringLiteral("다른 컴퓨터에서 같은 서류를 먼저 고쳐 저장했습니다.\r서류번호: %1\r"
                              "두 컴퓨터에서 함께 고친 항목: %2\r\r"
                              "이 컴퓨터에서 고친 값으로 저장하시겠습니까?\r"
                              "(아니오: 그 항목은 다른 컴퓨터의 값을 따릅니다. 다른 항목은 두 컴퓨터의 값을 "
                              "합칩니다)")
                   .arg(docs, fields.join(QStringLiteral(", "))));
}

void tell_merged(const QString& docs, const QStringList& fields)
{
    MessageRequest req;
    req.kind = BoxKind::Info;
    req.title = kTitle;
    req.text = QStringLiteral(
                   "다른 컴퓨터에서 같은 서류를 먼저 고쳐 저장했습니다.\r서류번호: %1\r"
                   "다른 컴퓨터에서 고친 항목: %2\r\r"
                   "두 컴퓨터에서 고친 값을 모두 저장했습니다.")
                   .arg(docs, fields.join(QStringLiteral(", ")));
    messages().show(req);
}

CommitOutcome commit_document(Cursor& c, CommitKind kind, const QStringList& recomputed)
{
    if (c.read_only() || !c.has_changes()) return CommitOutcome::Committed;
    for (;;) {
        {
            TableLock lock(c);
            if (lock.granted()) {
                if (c.commit_all(false)) return CommitOutcome::Committed;
                const QList<RowConflict> conflicts = c.conflicts();
                if (!conflicts.isEmpty()) {
                    resolve(c, conflicts, recomputed);
                    if (c.commit_all(true)) return CommitOutcome::Merged;
                }
            }
        }
        // The write could not start: another PC holds the table.
        if (kind == CommitKind::Running) return CommitOutcome::Pending;
        if (!retry_busy(c)) {
            c.revert_all();
            return CommitOutcome::Discarded;
        }
    }
}

bool commit_or_keep(Cursor& c, const QStringList& recomputed)
{
    // Said once while the table stays out of reach, not at every store that finds it so.
    static QSet<QString> told;
    const QString key = (c.database() ? c.database()->path() : QString()) + QLatin1Char('|') + c.table();
    if (commit_document(c, CommitKind::Running, recomputed) != CommitOutcome::Pending) {
        told.remove(key);
        return true;
    }
    if (told.contains(key)) return false;
    told.insert(key);
    messages().warn(
        QStringLiteral("다른 컴퓨터에서 '%1' 표를 쓰고 있어 고친 내용을 아직 저장하지 못했습니다.\r"
                       "서류번호: %2\r\r고친 내용은 그대로 두고 다음 저장 때와 화면을 닫을 때 "
                       "다시 저장합니다.")
            .arg(c.table(), pending_docs(c)));
    return false;
}

ClosingCommits::ClosingCommits()
    : previous_(Cursor::set_close_handler([](Cursor& c) {
          try {
              (void)commit_document(c, CommitKind::Closing);
          } catch (const Error& e) {
              messages().warn(e.message());
          }
      }))
{
}

ClosingCommits::~ClosingCommits() { Cursor::set_close_handler(std::move(previous_)); }

WidthReport::WidthReport() : outer_(current_width_report()) { current_width_report() = this; }

WidthReport::~WidthReport()
{
    current_width_report() = outer_;
    if (fields_.isEmpty()) return;
    try {
        say_not_stored(fields_);
    } catch (...) {
    }
}

TableLock::TableLock(Cursor& c) : c_(c)
{
    mine_ = !c.is_locked();
    granted_ = c.lock_table();
}

TableLock::~TableLock()
{
    if (granted_ && mine_) c_.unlock();
}

bool set_field(Cursor& c, const QString& field, const Value& v)
{
    if (c.eof()) return false;
    const int pos = c.structure().position(field);
    if (!pos) throw Error(QStringLiteral("필드 '%1'이(가) '%2'에 없습니다").arg(field, c.alias()));
    const FieldDef& f = c.structure().field(pos);
    if (store_form(f, c.get(pos)) == store_form(f, v)) return false;
    try {
        c.set(pos, v);
    } catch (const FieldValueError&) {
        if (WidthReport* r = current_width_report()) {
            if (!r->fields_.contains(f.name)) r->fields_.append(f.name);
        } else {
            say_not_stored({f.name});
        }
        return false;
    }
    return true;
}

QString docuno_at(Cursor& c, int recno)
{
    // Tables without document numbers (mix designs, codes) name their rows otherwise.
    if (recno < 1 || recno > c.reccount() || !c.structure().position(QStringLiteral("DOCUNO"))) return {};
    const bool eof = c.eof();
    const int at = c.recno();
    c.go_to(recno);
    const QString d = c.get(QStringLiteral("DOCUNO")).to_text().trimmed();
    if (!eof && at >= 1 && at <= c.reccount())
        c.go_to(at);
    else if (eof) {
        c.go_bottom();
        c.skip(1);
    }
    return d;
}

}  // namespace kv
