#pragma once
// A test screen holding containers over a fresh data folder: the code tables, the lot
// register and the specified-mix table in their fixed work areas, and a document table in
// work area 1 with every field the containers bind. The screen's recompute averages the
// 7-day strengths, marks the document and stores it, as a document screen does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>
#include <memory>

#include "framework/binding.h"
#include "framework/document_services.h"
#include "framework/services.h"
#include "shell/code_tables.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_tables.h"
#include "shell/screen_hooks.h"
#include "shell/screen_registry.h"
#include "shell/shell.h"
#include "table/table.h"

// Lets GoogleTest show a QString as its text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace kv::test {

class TestScreen : public QWidget, public ScreenHooks {
public:
    TestScreen() { setObjectName(QStringLiteral("TESTDOC")); }
    void 화면계산표시() override
    {
        ++recomputes;
        Cursor* c = shell().areas.area(1);
        if (c && !c->eof()) {
            const double avg =
                (c->get("S71").to_number() + c->get("S72").to_number() + c->get("S73").to_number()) / 3;
            c->set("AVG7", Value(avg));
            c->set("USE_CHK", Value(1));
        }
        (void)s_save();
        refresh_bound(this);
    }
    QString screen_name() const override { return QStringLiteral("TESTDOC"); }
    int recomputes = 0;
};

inline TableDef test_document_table()
{
    auto C = [](const char* n, int w) { return FieldDef{QString::fromUtf8(n), 'C', w, 0}; };
    auto N = [](const char* n, int w, int d = 0) { return FieldDef{QString::fromUtf8(n), 'N', w, d}; };
    auto D = [](const char* n) { return FieldDef{QString::fromUtf8(n), 'D', 8, 0}; };
    QList<FieldDef> f = {
        C("DOCUNO", 10), D("TDATE"),       D("NDATE"),      D("NDATE1"),     D("CDATE"),      D("BDATE"),
        D("JDATE"),      C("NAP_CODE", 4), C("NAP", 40),    C("TNO", 15),    C("LOT", 10),    C("J_CODE", 4),
        C("AGG", 30),    C("M_CODE", 4),   C("MAN", 20),    C("C_CODE", 4),  C("CMAN", 20),   C("H_CODE", 4),
        C("HMAN", 20),   C("SA_CODE", 4),  C("SANJI", 30),  N("RNO", 6),     N("S71", 6, 1),  N("S72", 6, 1),
        N("S73", 6, 1),  N("S21", 6, 1),   N("S22", 6, 1),  N("S23", 6, 1),  N("AIR", 5, 1),  N("SL", 6, 1),
        N("YUM", 7, 4),  N("ONDO", 5, 1),  C("GONGNO", 10), C("CNO", 10),    D("CTIME"),      C("BINDO", 8),
        C("GOMAN", 20),  N("M3", 5, 2),    N("S", 6, 3),    N("H", 8, 2),    C("JONG", 20),   N("HU", 3),
        C("MSX", 2),     C("SNO", 5),      C("TYPE", 20),   C("MSX1", 2),    C("SNO1", 5),    C("TYPE1", 20),
        N("HON", 1),     C("YUPAN", 10),   N("YU_CODE", 1), N("USE_CHK", 1), N("AVG7", 6, 1),
    };
    f.append(N("Hmult", 5, 2));
    for (int i = 1; i <= 14; ++i) f.append({QStringLiteral("Hmult%1").arg(i), 'N', 5, 2});
    // The origin fields of the mix report: texts, densities as numbers.
    const QList<QPair<QString, int>> groups = {{"c_", 3}, {"s_", 4}, {"g_", 3}, {"f_", 4}, {"a_", 5}};
    for (const auto& [prefix, n] : groups)
        for (const char* stem :
             {"jep", "jon", "na", "ci", "fac", "mil", "pm", "jm", "sil", "fm", "yum", "bi", "rem"})
            for (int m = 1; m <= n; ++m) {
                const QString name = prefix + QString::fromLatin1(stem) + QString::number(m);
                const bool number = QByteArray("mil pm jm sil fm").contains(stem);
                f.append({name, number ? 'N' : 'C', number ? 5 : 20, number ? 2 : 0});
            }
    return {QStringLiteral("TESTDOC"), f};
}

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        auto scripted = std::make_unique<ScriptedMessages>();
        msgs = scripted.get();
        previous_messages = set_messages(std::move(scripted));
        previous_end = set_end_handler([](int code) { throw ProgramEnd{code}; });
        framework_services().today = [] { return QDate(2024, 5, 17); };
        QDir(tmp.path()).mkpath(QStringLiteral("program"));
        sh = std::make_unique<Shell>(QDir(tmp.path()).filePath(QStringLiteral("program")));
        Shell& s = *sh;
        s.sdbf = Database::open(path("KVQC_SDBF.db"), true);
        s.sdbf->ensure(code_tables());
        s.kdbf = Database::open(path("KVQC_KDBF.db"), true);
        s.kdbf->ensure(test_document_table());
        s.mdbf = Database::open(path("KVQC_MDBF.db"), true);
        s.mdbf->ensure(mix_design_table(QStringLiteral("MDESIGN")));
        open_code_area(2, "GORAE", "거래처별");
        open_code_area(3, "MAN", "이름별");
        open_code_area(4, "JONG", "이름별");
        open_code_area(5, "SANJI", "이름별");
        open_code_area(6, "L_CONTROL", "코드별");
        s.areas.use(50, s.mdbf, QStringLiteral("MDESIGN"), QStringLiteral("mdesign"))
            .set_buffering(Buffering::Table);
        s.g.finame = Value(QStringLiteral("TESTDOC"));
    }
    void TearDown() override
    {
        screen.reset();
        for (const QString& n : registered) ScreenRegistry::remove(n);
        sh.reset();
        reset_framework_services();
        set_end_handler(previous_end);
        set_messages(std::move(previous_messages));
    }

    QString path(const char* name) const { return QDir(tmp.path()).filePath(QString::fromUtf8(name)); }
    void open_code_area(int n, const char* table, const char* order)
    {
        Cursor& c = sh->areas.use(n, sh->sdbf, QString::fromUtf8(table));
        c.set_buffering(Buffering::Table);
        define_code_orders(c);
        c.set_order(QString::fromUtf8(order));
    }
    // Rows of a code table, committed.
    void add_codes(int area, const QList<QPair<QString, QString>>& rows)
    {
        Cursor& c = *sh->areas.area(area);
        const QString name_field =
            c.table() == QLatin1String("GORAE") ? QStringLiteral("GONAME") : QStringLiteral("NAME");
        for (const auto& [code, name] : rows) {
            c.append_blank();
            c.set("CODE", Value(code));
            c.set(name_field, Value(name));
        }
        EXPECT_TRUE(c.commit_all());
    }
    // Documents in work area 1 (committed); the area stands on the last one.
    Cursor& documents(int count)
    {
        Cursor& c = sh->areas.use(1, sh->kdbf, QStringLiteral("TESTDOC"), QStringLiteral("testdoc"));
        c.set_buffering(Buffering::Table);
        for (int i = 1; i <= count; ++i) {
            c.append_blank();
            c.set("DOCUNO", Value(QStringLiteral("202405%1%2").arg(10 + i).arg(1, 2, 10, QLatin1Char('0'))));
        }
        EXPECT_TRUE(c.commit_all());
        c.go_bottom();
        sh->areas.select(1);
        return c;
    }
    Cursor& doc() { return *sh->areas.area(1); }
    // The value stored in the document table, as another station reads it.
    Value stored(const QString& field, int recno = 0)
    {
        auto other = Database::open(path("KVQC_KDBF.db"));
        Cursor c(other, QStringLiteral("TESTDOC"), QStringLiteral("other"));
        c.go_to(recno ? recno : doc().recno());
        return c.get(field);
    }
    int stored_rows(const char* db, const char* table)
    {
        auto other = Database::open(path(db));
        Cursor c(other, QString::fromUtf8(table), QStringLiteral("other"));
        return c.count_visible();
    }

    // The screen, shown and active so that focus moves as for a user.
    template <typename W>
    W* place(W* w)
    {
        if (!screen) make_screen();
        screen->layout()->addWidget(w);
        return w;
    }
    TestScreen& make_screen()
    {
        screen = std::make_unique<TestScreen>();
        new QVBoxLayout(screen.get());
        return *screen;
    }
    void show()
    {
        screen->resize(1000, 600);
        // The screen itself holds the focus at first, so no box is left before a test moves.
        screen->setFocusPolicy(Qt::StrongFocus);
        screen->setFocus();
        screen->show();
        screen->activateWindow();
        QApplication::setActiveWindow(screen.get());
        QApplication::processEvents();
    }
    static void focus(QWidget* w, Qt::FocusReason r = Qt::TabFocusReason)
    {
        w->setFocus(r);
        QApplication::processEvents();
    }
    static void key(QWidget* w, int k, const QString& text = {}, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, k, m, text);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, k, m, text);
        QApplication::sendEvent(w, &release);
    }
    static void type(QWidget* w, const QString& text)
    {
        for (QChar ch : text)
            key(w, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_unknown, QString(ch));
    }
    static void mouse(QWidget* w, QEvent::Type t, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPointF p(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent e(t, p, w->mapToGlobal(p), b, b, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    // A registered stand-in for a modal screen: runs `fn` and shows nothing.
    void register_procedure(const QString& name, std::function<void()> fn)
    {
        registered << name;
        ScreenRegistry::add(name, [fn](QWidget*) -> QWidget* {
            fn();
            return nullptr;
        });
    }

    QTemporaryDir tmp;
    std::unique_ptr<Shell> sh;
    std::unique_ptr<TestScreen> screen;
    ScriptedMessages* msgs = nullptr;
    std::unique_ptr<MessageService> previous_messages;
    EndHandler previous_end;
    QStringList registered;
};

}  // namespace kv::test
