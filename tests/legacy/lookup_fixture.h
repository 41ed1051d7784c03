#pragma once
// The host on a document table that has every field the code lookups, the lot header, the
// material panels and the mix-name picker bind, with small code tables of known rows.
#include <QApplication>
#include <QKeyEvent>

#include "framework/lot_header.h"
#include "legacy/code_lookups.h"
#include "legacy/material_panels.h"
#include "older_fixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv::test {

class LookupHostTest : public OlderHostTest {
protected:
    static constexpr const char* kTable = "OLDLOOK";

    void SetUp() override
    {
        OlderHostTest::SetUp();
        QList<FieldDef> f = older::default_host_fields();
        f.append({QStringLiteral("SNO"), 'C', 5, 0});
        f.append({QStringLiteral("MSX"), 'C', 2, 0});
        // The origin fields of the mix report: texts, densities as numbers.
        const QList<QPair<QString, int>> groups = {{"c_", 3}, {"s_", 4}, {"g_", 3}, {"f_", 4}, {"a_", 4}};
        for (const auto& [prefix, n] : groups)
            for (const char* stem :
                 {"jep", "jon", "na", "ci", "fac", "mil", "pm", "jm", "sil", "fm", "yum", "bi", "rem"})
                for (int m = 1; m <= n; ++m) {
                    const bool number = QByteArray("mil pm jm sil fm").contains(stem);
                    f.append({prefix + QString::fromLatin1(stem) + QString::number(m), number ? 'N' : 'C',
                              number ? 5 : 20, number ? 2 : 0});
                }
        shell->kdbf->ensure(TableDef{QString::fromLatin1(kTable), f});
        set_codes(3, {{"0002", "홍길동"}, {"0001", "김철수"}, {"0007", "박영희"}});
        set_codes(2, {{"0001", "한국건설"}, {"0003", "가나산업"}});
        set_codes(5, {{"0001", "1공장"}});
        set_codes(4, {{"0001", "표준"}, {"0004", "25-24-150"}});
    }

    // The code table of a work area holds exactly `rows`, stored.
    void set_codes(int area, const QList<QPair<QString, QString>>& rows)
    {
        Cursor& c = *shell->areas.area(area);
        c.delete_where([](const Cursor&) { return true; });
        EXPECT_TRUE(c.commit_all());
        const QString name_field =
            c.table() == QLatin1String("GORAE") ? QStringLiteral("GONAME") : QStringLiteral("NAME");
        for (const auto& [code, name] : rows) {
            c.append_blank();
            c.set("CODE", Value(code));
            c.set(name_field, Value(name));
        }
        EXPECT_TRUE(c.commit_all());
    }
    // The host with `classes` placed on two documents.
    older::OlderHost* host(const QList<QPair<older::Copy, QString>>& classes, const QList<Fields>& rows = {})
    {
        // The documents are seeded once; a host opened again works on the same ones.
        QList<Fields> seeded;
        if (!seeded_)
            seeded = rows.isEmpty() ? QList<Fields>{{{"DOCUNO", "2024031501"}, {"NAP_CODE", "0003"}},
                                                    {{"DOCUNO", "2024031502"}, {"NAP_CODE", "0003"}}}
                                    : rows;
        seeded_ = true;
        older::OlderHost* h = open(QString::fromLatin1(kTable), classes, seeded);
        // A host that failed to open says why in its message.
        if (!h)
            for (const MessageRequest& m : msgs->shown) ADD_FAILURE() << m.text.toStdString();
        return h;
    }
    // The placed lot headers, oldest copy's first.
    QList<older::OlderLotHeader*> headers() const
    {
        QList<older::OlderLotHeader*> out;
        for (QFrame* f : screen->findChildren<QFrame*>())
            if (auto* h = dynamic_cast<older::OlderLotHeader*>(f)) out.append(h);
        std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) {
            return a->copy() == older::Copy::Oldest && b->copy() != a->copy();
        });
        return out;
    }
    bool seeded_ = false;

    template <class T>
    T* placed(const char* cls)
    {
        T* w = screen->placed_as<T>(QString::fromUtf8(cls));
        EXPECT_NE(w, nullptr) << cls;
        return w;
    }
    int recomputes() const { return int(screen->log.count(QStringLiteral("screen 화면계산표시"))); }
    Value stored_doc(const QString& docuno, const char* field, int nth = 0)
    {
        return stored(QString::fromLatin1(kTable), docuno, QString::fromUtf8(field), nth);
    }
    // What a code table holds on disk, read by a connection of its own.
    QString stored_name(const char* table, const QString& code)
    {
        auto other = Database::open(shell->sdbf->path());
        Cursor c(other, QString::fromUtf8(table), "check");
        const QString f = QString::fromUtf8(table) == "GORAE" ? "GONAME" : "NAME";
        return c.locate([&](const Cursor& r) { return r.get("CODE").to_text().trimmed() == code; })
                   ? c.get(f).to_text().trimmed()
                   : QStringLiteral("<none>");
    }
    int stored_rows(const char* table)
    {
        auto other = Database::open(shell->sdbf->path());
        Cursor c(other, QString::fromUtf8(table), "check");
        return c.count_visible();
    }
    int shown(const QString& part) const
    {
        int n = 0;
        for (const MessageRequest& m : msgs->shown) n += m.text.contains(part);
        return n;
    }
    static void key(QWidget* w, int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }
    static void type_and_leave(ValueBox* box, const QString& text)
    {
        box->setText(text);
        box->setModified(true);
        box->leave();
    }
};

}  // namespace kv::test
