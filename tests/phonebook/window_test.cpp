// The phone book's main window offscreen on a fresh installation, with scripted prompts,
// recorded sounds, an in-memory modem and a fake clock.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "fakes.h"
#include "phonebook/calllog_page.h"
#include "phonebook/contacts_page.h"
#include "phonebook/dial_page.h"
#include "phonebook/dial_panel.h"
#include "phonebook/logo.h"
#include "phonebook/main_window.h"
#include "phonebook/settings_page.h"

namespace kv::phone {
namespace {

using test::Answer;
using test::FakePort;

// One contact to seed, in UTF-8. Omitted trailing fields stay empty and vms stays 0, so a test
// spells out just what it depends on.
struct Contact {
    const char* name;
    const char* company;
    const char* tel;
    const char* cellular = "";
    const char* pager = "";
    const char* fax = "";
    int vms = 0;
};

// Each test gets its own temporary installation. Data is seeded through separately opened tables,
// then open() builds the window on the same folder, and the scripted prompts, recorded sounds and
// fake port are inspected afterwards. Prompts and sounds are shared with the window so that they
// outlive it when a test resets and reopens it.
class PhoneWindow : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::shared_ptr<test::ScriptedPrompts> prompts = std::make_shared<test::ScriptedPrompts>();
    std::shared_ptr<test::RecordedSounds> sounds = std::make_shared<test::RecordedSounds>();
    test::FakeClock clock;
    // Borrowed: the code that called make_port owns the object, so the pointer is good only as
    // long as that owner keeps the port. It is null until a port has been made.
    FakePort* port = nullptr;
    // Copied into a port when it is made. Changing it later does not reach an existing port, whose
    // own answer has to be set as well.
    Answer answer = Answer::Silence;
    std::unique_ptr<PhoneBookWindow> w;

    void SetUp() override { install_phonebook(dir.path()); }

    // Appends contacts and own numbers through tables of its own, which close on return. A second
    // call adds to the first. A window that is already open should be reopened before the test
    // relies on the new rows.
    void seed(const QList<Contact>& contacts, const QStringList& own = {})
    {
        PhoneTables t(dir.path());
        for (const Contact& c : contacts) {
            Cursor& p = t.contacts();
            // The set() calls below write to the current row, so the blank row must be appended
            // first; otherwise they would overwrite the contact before it.
            p.append_blank();
            p.set(QStringLiteral("name"), QString::fromUtf8(c.name));
            p.set(QStringLiteral("company"), QString::fromUtf8(c.company));
            p.set(QStringLiteral("tel"), QString::fromUtf8(c.tel));
            p.set(QStringLiteral("cellular"), QString::fromUtf8(c.cellular));
            p.set(QStringLiteral("pager"), QString::fromUtf8(c.pager));
            p.set(QStringLiteral("fax"), QString::fromUtf8(c.fax));
            p.set(QStringLiteral("pagervms"), c.vms);
        }
        for (const QString& n : own) {
            t.own_numbers().append_blank();
            t.own_numbers().set(QStringLiteral("phone"), n);
        }
    }
    // Writes into the current row of freshly opened settings, which is the one row that
    // installation makes. Call it before open() for values the window reads at its start.
    void set_conf(const QString& field, const Value& v)
    {
        PhoneTables t(dir.path());
        t.conf().set(field, v);
    }

    // Builds the window with every outside effect replaced: no dialogs, no sound device, no serial
    // port and a fixed "now" of 15 March 2024, 10:00. Throws if the tables cannot be opened.
    void open()
    {
        PhoneServices s;
        s.prompts = prompts;
        s.sounds = sounds;
        // Called by the window when it needs a port. The raw pointer is kept before ownership is
        // handed over, so a test can read the commands that were sent.
        s.make_port = [this] {
            auto p = std::make_unique<FakePort>();
            p->answer = answer;
            port = p.get();
            return p;
        };
        s.clock = clock.clock();
        s.now = [] { return QDateTime(QDate(2024, 3, 15), QTime(10, 0)); };
        // One hour, far longer than a test runs, so the window's own timer does not add ticks to
        // those made by hand.
        s.tick_ms = 3'600'000;  // the test ticks the dialling itself
        s.pick_color = [](QWidget*, QColor) -> std::optional<QColor> { return QColor(255, 0, 0); };
        s.pick_file = [](QWidget*, const QString&) { return QString(); };
        w = std::make_unique<PhoneBookWindow>(dir.path(), s);
        w->show();
    }
    // Ticks the dialling through its wait and its notice.
    void finish_call()
    {
        // At most 400 ticks of 100 ms, that is 40 seconds of fake time. A call that never ends
        // leaves the loop and fails in the checks that follow, not by hanging.
        for (int i = 0; i < 400 && w->panel->dialling(); ++i) {
            w->panel->tick();
            clock.advance(100);
        }
    }
    Cursor& contacts() { return w->tables().contacts(); }
    QString current_name() { return contacts().get(QStringLiteral("name")).to_text(); }
    Cursor& calls() { return w->tables().calls(); }
    // The call-log rows as "number|name|callback|vms|result", in stored order.
    QStringList log_rows()
    {
        // Reads through a second set of tables, so the window's cursor keeps its place and the
        // rows seen are those really stored. An empty log gives an empty list.
        PhoneTables t(dir.path());
        QStringList rows;
        Cursor& c = t.calls();
        for (c.go_top(); !c.eof(); c.skip())
            rows << QStringList{c.get(QStringLiteral("othertel")).to_text(),
                                c.get(QStringLiteral("name")).to_text(),
                                c.get(QStringLiteral("mytel")).to_text(),
                                c.get(QStringLiteral("vms")).to_text(),
                                c.get(QStringLiteral("result")).to_text()}
                        .join(QLatin1Char('|'));
        return rows;
    }
};

TEST_F(PhoneWindow, InstallationMakesTheTablesEmptyAndTheProgramCreatesNone)
{
    {
        PhoneTables t(dir.path());
        EXPECT_EQ(t.contacts().reccount(), 0);
        EXPECT_EQ(t.calls().reccount(), 0);
        EXPECT_EQ(t.own_numbers().reccount(), 0);
        EXPECT_EQ(t.group_names().reccount(), 0);
        EXPECT_EQ(t.conf().reccount(), 1) << "the one settings row";
        for (int g = 1; g <= 3; ++g) EXPECT_EQ(t.group(g).reccount(), 1);
    }
    // Installing again completes and touches nothing stored.
    seed({{"강민호", "", "02-1"}});
    set_conf(QStringLiteral("tone"), 3);
    install_phonebook(dir.path());
    {
        PhoneTables t(dir.path());
        EXPECT_EQ(t.contacts().reccount(), 1);
        EXPECT_EQ(t.conf().reccount(), 1);
        EXPECT_EQ(t.conf().get(QStringLiteral("tone")).to_number(), 3);
    }
    open();
    EXPECT_EQ(w->status->text(), QStringLiteral("총 1 건"));
    // The window must let go of its tables before one of the files is removed. Opening then has to
    // throw and leave the file missing, since a silently recreated table would hide the loss of
    // data.
    w.reset();
    const QString rec = table_path(dir.path(), QStringLiteral("TLRrec"));
    ASSERT_TRUE(QFile::remove(rec));
    EXPECT_THROW(open(), Error);
    EXPECT_FALSE(QFile::exists(rec));
}

TEST_F(PhoneWindow, PagesPlayTheirSoundAndSetTheStatusBox)
{
    seed({{"강민호", "가나", "02-1"}, {"나영수", "", "02-2"}});
    set_conf(QStringLiteral("pagewav"), QStringLiteral("/snd/page.wav"));
    open();
    EXPECT_EQ(w->status->text(), QStringLiteral("총 2 건"));
    // Drops whatever opening the window played, so the exact list below holds just the sound of
    // the page change.
    sounds->played.clear();
    w->show_page(PhoneBookWindow::Settings);
    EXPECT_EQ(w->status->text(), QString());
    EXPECT_EQ(sounds->played, QStringList{QStringLiteral("/snd/page.wav")});
    w->show_page(PhoneBookWindow::CallLog);
    EXPECT_EQ(w->status->text(), QStringLiteral("총 0 건"));
    EXPECT_EQ(status_text(1234), QStringLiteral("총 1,234 건"));
    EXPECT_EQ(status_text(2'000'000), QStringLiteral("총 999,999 건"));
}

TEST_F(PhoneWindow, ConsonantButtonsJumpInNameOrder)
{
    // Seeded out of name order on purpose: a jump that followed the stored order would land on the
    // wrong contact.
    seed({{"한수진", "", ""}, {"박철", "", ""}, {"까치", "", ""}, {"나영수", "", ""}, {"강민호", "", ""}});
    open();
    // ㄷ: no name with it, the next name after 다; ㅌ: 한수진 is the first name after 타.
    const std::pair<const char*, const char*> jumps[] = {{"ㄱ", "강민호"}, {"ㄴ", "나영수"},
                                                         {"ㄷ", "박철"},   {"ㅂ", "박철"},
                                                         {"ㅎ", "한수진"}, {"ㅌ", "한수진"}};
    for (const auto& [consonant, expected] : jumps) {
        w->contacts->jump_consonant(QString::fromUtf8(consonant).at(0));
        EXPECT_EQ(current_name(), QString::fromUtf8(expected)) << consonant;
        EXPECT_EQ(w->contacts->name->text(), QString::fromUtf8(expected));
    }
    // 까 lies after every 가..깋 name and before 나.
    EXPECT_EQ(first_syllable(QChar(0x3131)), QStringLiteral("가"));
    EXPECT_EQ(first_syllable(QChar(0x314E)), QStringLiteral("하"));
    // In name order the rows are 강민호, 까치, 나영수, 박철, 한수진, so one step from the top reaches 까치. The
    // order is set here because skip() follows whichever order is active.
    contacts().set_order(QStringLiteral("T_Name"));
    contacts().go_top();
    contacts().skip();
    EXPECT_EQ(current_name(), QStringLiteral("까치"));
}

TEST_F(PhoneWindow, AJumpPastTheLastNameLeavesNoContact)
{
    seed({{"강민호", "", "02-1"}, {"박철", "", "02-2"}});
    open();
    // 하 lies after both 강민호 and 박철, so the search runs off the end. The page must then show an
    // empty name rather than keep the contact it displayed before.
    w->contacts->jump_consonant(QChar(0x314E));  // ㅎ
    EXPECT_TRUE(contacts().eof());
    EXPECT_EQ(w->contacts->name->text(), QString());
    // Letters jump in the order set last: the firm after a click on its header.
    seed({{"Zed", "Beta", ""}, {"Amy", "Core", ""}});
    // The two new contacts were stored behind the open window's back; it is closed and built again
    // so that it starts from all four.
    w.reset();
    open();
    // Column 1 is the firm. In that order the letter B finds Beta, whose contact is Zed.
    w->contacts->sort_by(1);
    w->contacts->jump_letter(QStringLiteral("B"));
    EXPECT_EQ(current_name(), QStringLiteral("Zed"));
}

TEST_F(PhoneWindow, CopyingAContactAsksFirst)
{
    seed({{"강민호", "가나", "02-1"}});
    open();
    contacts().go_top();
    // The scripted reply to the next question. With No the count stays at 1; with Yes a second row
    // with the same telephone appears and the status box follows.
    prompts->answers = {false};
    w->contacts->copy_contact();
    EXPECT_EQ(contacts().reccount(), 1);
    prompts->answers = {true};
    w->contacts->copy_contact();
    EXPECT_EQ(contacts().reccount(), 2);
    EXPECT_EQ(w->status->text(), QStringLiteral("총 2 건"));
    EXPECT_EQ(contacts().get(QStringLiteral("tel")).to_text(), QStringLiteral("02-1"));
    EXPECT_EQ(prompts->asked.last(), QStringLiteral("레코드추가|현재 자료를 복사합니다. 진행할까요 ?"));
}

TEST_F(PhoneWindow, NumberBoxesRefuseWhatIsNotDialText)
{
    seed({{"강민호", "", "02-1"}});
    open();
    contacts().go_top();
    // The cursor was moved directly, not through the page, so the boxes must be reloaded before
    // they are edited or dialled from.
    w->contacts->refresh();
    for (QLineEdit* box : {w->contacts->tel, w->contacts->cellular, w->contacts->pager}) {
        // The semicolon and the letters are not dial text. setText() does not emit
        // editingFinished, so the signal is sent by hand to run the check a user would trigger by
        // leaving the box.
        box->setText(QStringLiteral("02-1;ATH"));
        emit box->editingFinished();
    }
    // One stop for each of the three boxes. The refused text reaches neither the table nor the
    // screen: the telephone box is set back to its stored value.
    EXPECT_EQ(prompts->stops.size(), 3);
    EXPECT_EQ(contacts().get(QStringLiteral("tel")).to_text(), QStringLiteral("02-1"));
    EXPECT_EQ(w->contacts->tel->text(), QStringLiteral("02-1"));
    w->contacts->name->setText(QStringLiteral("강민호2"));
    emit w->contacts->name->editingFinished();
    EXPECT_EQ(w->contacts->list->item(0, 0)->text(), QStringLiteral("강민호2"))
        << "the list follows the edit";
    // A comma is allowed, because one telephone field may hold several numbers.
    w->contacts->tel->setText(QStringLiteral("031-123-4567,010-1"));
    emit w->contacts->tel->editingFinished();
    EXPECT_EQ(contacts().get(QStringLiteral("tel")).to_text(), QStringLiteral("031-123-4567,010-1"));
    // The outside-line digit too.
    w->settings->line1->setText(QStringLiteral("a"));
    emit w->settings->line1->editingFinished();
    EXPECT_EQ(prompts->stops.size(), 4);
    EXPECT_EQ(w->tables().conf().get(QStringLiteral("line1")).to_text(), QString());
}

TEST_F(PhoneWindow, ContactCallsAreLoggedWithTheContactAndTheCallsOwnFlags)
{
    // Of the two own numbers the first, 02-765-4567, is the one sent to the pager as the callback.
    seed({{"나영수", "가나상사", "02-123-4567", "010-555-1234", "012-345-6789", "", 0}},
         {QStringLiteral("02-765-4567"), QStringLiteral("031-1")});
    set_conf(QStringLiteral("line1"), QStringLiteral("9"));
    open();
    contacts().go_top();
    w->contacts->refresh();
    w->contacts->vms->setChecked(true);  // ticked on the page, not stored: the call's own flag
    w->contacts->dial_pager();
    EXPECT_FALSE(w->contacts->dial_keys->isVisible());
    EXPECT_FALSE(w->quit_button->isEnabled()) << "no other input while dialling";
    finish_call();
    // The 9 from line1 and a comma lead the string; the pager number, the pauses and the callback
    // number follow.
    EXPECT_EQ(port->log.commands.last(), QStringLiteral("ATDT9,012-345-6789,,,,,1,02-765-4567*,*"));
    EXPECT_TRUE(w->contacts->dial_keys->isVisible());
    EXPECT_TRUE(w->contacts->redial_key->isEnabled());
    // Both are set so that the next call meets a busy line whether it reuses the present port or
    // has a new one made.
    answer = Answer::Busy;
    port->answer = Answer::Busy;
    w->contacts->dial_mobile();
    finish_call();
    // The box is still ticked during the second call, yet the mobile row has no callback number
    // and vms 0: those two belong to the pager call. BUSY is logged as the result, so a failed
    // call leaves a row too.
    EXPECT_EQ(log_rows(), (QStringList{QStringLiteral("012-345-6789|나영수|02-765-4567|1|"),
                                       QStringLiteral("010-555-1234|나영수||0|BUSY")}));
    EXPECT_TRUE(prompts->notices.contains(QStringLiteral("통화 중 입니다.")));
}

TEST_F(PhoneWindow, SeveralNumbersGoThroughThePopup)
{
    seed({{"강민호", "가나", "031-123-4567+205,010-1"}});
    open();
    contacts().go_top();
    w->contacts->refresh();
    w->contacts->dial_phone();
    // The comma separates two numbers, so a choice is needed first; the dial panel must stay
    // hidden until choose().
    ASSERT_TRUE(w->popup->raised());
    EXPECT_EQ(w->popup->list->count(), 2);
    EXPECT_FALSE(w->panel->isVisible());
    w->popup->list->setCurrentRow(0);
    w->popup->choose();
    EXPECT_FALSE(w->popup->raised());
    finish_call();
    // The + marks an extension: 205 is dialled after a run of pauses. There is no leading digit,
    // since line1 was never set. The log keeps the number in this expanded form, not as it was
    // typed in the contact.
    EXPECT_EQ(port->log.commands.last(), QStringLiteral("ATDT031-123-4567,,,,,,205"));
    EXPECT_EQ(log_rows(), QStringList{QStringLiteral("031-123-4567,,,,,,205|강민호||0|")});
}

TEST_F(PhoneWindow, TheLogKeepsOneRowPerExactNumber)
{
    seed({{"강민호", "", ""}});
    open();
    // 02-12 begins 02-123, which in turn begins 02-1234. A lookup that compared only the beginning
    // would merge these rows, in one order or the other.
    for (const char* number : {"02-123", "02-1234", "02-12"}) {
        w->dialpad->clear_number();
        for (QChar ch : QString::fromLatin1(number))
            w->dialpad->number->setText(w->dialpad->number->text() + ch);
        w->dialpad->call();
        finish_call();
    }
    // Dials the first number again. The log must still have three rows, with 02-123 in its old
    // place.
    w->dialpad->number->setText(QStringLiteral("02-123"));
    w->dialpad->call();
    finish_call();
    // A number dialled from the pad is logged with an empty name, whoever is current.
    EXPECT_EQ(log_rows(), (QStringList{QStringLiteral("02-123|||0|"), QStringLiteral("02-1234|||0|"),
                                       QStringLiteral("02-12|||0|")}));
}

TEST_F(PhoneWindow, EscCancelsAndLogsNothing)
{
    seed({{"강민호", "", "02-1"}});
    open();
    contacts().go_top();
    w->contacts->refresh();
    w->contacts->dial_phone();
    // One tick gets the dialling under way, so Esc interrupts a running call.
    w->panel->tick();
    // Sent straight to the panel, because an offscreen test cannot count on keyboard focus.
    // Cancelling must close the port and write no row, unlike a call that failed.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w->panel, &esc);
    EXPECT_FALSE(w->panel->dialling());
    EXPECT_FALSE(w->panel->isVisible());
    EXPECT_FALSE(port->is_open());
    EXPECT_EQ(prompts->notices.last(), QStringLiteral("전화걸기가 취소되었습니다."));
    EXPECT_TRUE(log_rows().isEmpty());
}

TEST_F(PhoneWindow, AClickOnTheNoticeConfirmsTheCallSooner)
{
    open();
    w->dialpad->number->setText(QStringLiteral("114"));
    w->dialpad->call();
    // 120 ticks are 12 seconds of fake time, enough to bring a silent line to the notice but not
    // through it. finish_call() would run past the notice, which is what this test needs to catch.
    for (int i = 0; i < 120; ++i) {
        w->panel->tick();
        clock.advance(100);
    }
    ASSERT_EQ(w->panel->session()->step(), DialSession::Step::Notice);
    EXPECT_TRUE(port->is_open()) << "the line is held while the user lifts the handset";
    ASSERT_TRUE(prompts->dismiss_notice);
    // Plays the click on the notice through the callback that the prompts were given. The call
    // then ends at once, closes the port and is logged a single time.
    prompts->dismiss_notice();
    EXPECT_FALSE(w->panel->dialling());
    EXPECT_TRUE(w->panel->isHidden());
    EXPECT_FALSE(port->is_open());
    EXPECT_EQ(log_rows(), QStringList{QStringLiteral("114|||0|")});
}

TEST_F(PhoneWindow, CallLogRedialsByItsKindDeletesAndPurges)
{
    seed({});
    open();
    {
        Cursor& c = calls();
        // All three rows carry vms 1, so that flag cannot be what decides the kind. 010-1 redials
        // as a mobile, 02-2 as a telephone, and 012-3 with its callback number 02-9 as a pager.
        const char* rows[][4] = {
            {"010-1", "", "1", "가"}, {"02-2", "", "1", "나"}, {"012-3", "02-9", "1", "다"}};
        for (const auto& r : rows) {
            c.append_blank();
            c.set(QStringLiteral("othertel"), QString::fromUtf8(r[0]));
            c.set(QStringLiteral("mytel"), QString::fromUtf8(r[1]));
            c.set(QStringLiteral("vms"), QString::fromUtf8(r[2]));
            c.set(QStringLiteral("name"), QString::fromUtf8(r[3]));
        }
    }
    w->show_page(PhoneBookWindow::CallLog);
    const CallKind kinds[] = {CallKind::Mobile, CallKind::Telephone, CallKind::Pager};
    for (int i = 0; i < 3; ++i) {
        // Each round selects its row by record number, so it does not matter where the call before
        // left the cursor or its order.
        calls().set_order(QString());
        calls().go_to(i + 1);
        w->calllog->dial();
        EXPECT_EQ(w->panel->last_call().kind, kinds[i]) << i;
        finish_call();
    }
    EXPECT_EQ(port->log.commands.last(), QStringLiteral("ATDT012-3,,,,,1,02-9*,*"));
    calls().set_order(QString());
    calls().go_to(1);
    // Deleting just marks the row: the list drops to 2 while the status box still counts 3.
    // purge() removes it for good, and the count becomes 2.
    w->calllog->delete_row();
    EXPECT_EQ(w->calllog->list->rowCount(), 2);
    w->show_page(PhoneBookWindow::CallLog);
    EXPECT_EQ(w->status->text(), QStringLiteral("총 3 건"));
    w->calllog->purge();
    EXPECT_EQ(w->status->text(), QStringLiteral("총 2 건"));
}

TEST_F(PhoneWindow, SearchIsLiteralAndCaseSensitive)
{
    seed({{"강민호", "ABC", "010-1"}, {"나영수", "(주)가나\"", "02-2", "", "", "010-9"}});
    open();
    struct Case {
        int option;
        const char* text;
        int hits;
    };
    // 010 stands in one contact's telephone and in the other's fax, so a single hit shows that
    // option 6 does not look in both. The brackets and the quote must match as plain characters,
    // and 민 is found in the middle of 강민호.
    for (const Case& c : {Case{6, "010", 1}, Case{2, "abc", 0}, Case{2, "ABC", 1}, Case{5, "(주)가나\"", 1},
                          Case{1, "민", 1}}) {
        w->search->entered();
        w->search->option->button(c.option)->setChecked(true);
        w->search->text->setEditText(QString::fromUtf8(c.text));
        // Cleared for each case, so the comparison below sees only the stop raised by this search.
        prompts->stops.clear();
        w->search->run_search();
        if (c.hits == 0) {
            EXPECT_EQ(prompts->stops,
                      QStringList{QStringLiteral("검색결과|해당되는 자료가 한 건도 없습니다.")});
            EXPECT_FALSE(w->contacts->all_key->isEnabled());
            // The case before had narrowed the list to one contact. After a search without hits
            // both are visible again and the key for showing all is off.
            EXPECT_EQ(contacts().count_visible(), 2) << "the list stays complete";
            continue;
        }
        EXPECT_EQ(w->page(), PhoneBookWindow::Contacts) << c.text;
        EXPECT_EQ(w->status->text(), status_text(c.hits)) << c.text;
        EXPECT_EQ(w->pages->tabText(0), QStringLiteral("검색자료"));
        EXPECT_TRUE(w->contacts->all_key->isEnabled());
    }
    w->contacts->show_all();
    EXPECT_EQ(w->pages->tabText(0), QStringLiteral("전체자료"));
    EXPECT_EQ(contacts().count_visible(), 2);
    // Blanks alone count as nothing to search for and bring a notice instead of a search.
    w->search->text->setEditText(QStringLiteral("  "));
    w->search->run_search();
    EXPECT_EQ(prompts->notices.last(), QStringLiteral("검색할 내용이 없습니다."));
}

TEST_F(PhoneWindow, CodeListsAddAndDeleteByMarking)
{
    open();
    w->search->choose_codes(1);
    w->search->add_code();
    w->search->add_code();
    EXPECT_EQ(w->tables().group_names().reccount(), 2);
    EXPECT_EQ(w->tables().contacts().reccount(), 0) << "a group name is never a contact";
    // Deleting asks first. After Yes the list shows one code while reccount() still gives 2,
    // because it includes marked rows.
    prompts->answers = {true};
    w->search->delete_code();
    EXPECT_EQ(w->search->code_list->rowCount(), 1);
    EXPECT_EQ(w->tables().group_names().reccount(), 2) << "marked, kept in the file";
}

TEST_F(PhoneWindow, SettingsStoreTheirChoicesAndTheDiallingReadsThem)
{
    open();
    w->settings->choose_volume(4);
    w->settings->choose_port(5);
    w->settings->line1->setText(QStringLiteral("9"));
    emit w->settings->line1->editingFinished();
    w->settings->line_group->button(2)->setChecked(true);
    // setChecked() emits no clicked signal, so the choice is also made by a direct call. From here
    // the second line type is in force, and its digit comes from line2.
    w->settings->choose_line(2);
    w->settings->line2->setText(QStringLiteral("0"));
    emit w->settings->line2->editingFinished();
    // The stub picks pure red, which is stored as 255 + 0 × 256 + 0 × 65536, the text "255".
    w->settings->pick_colour();
    Cursor& conf = w->tables().conf();
    EXPECT_EQ(conf.get(QStringLiteral("tone")).to_number(), 4);
    EXPECT_EQ(conf.get(QStringLiteral("portno")).to_number(), 5);
    EXPECT_EQ(conf.get(QStringLiteral("backcolor")).to_text(), QStringLiteral("255"));
    EXPECT_EQ(w->settings->prefix(), QStringLiteral("0"));
    w->dialpad->number->setText(QStringLiteral("114"));
    w->dialpad->call();
    // Compared before the call is finished: choosing port 5 must already have reached the open
    // port.
    EXPECT_EQ(port->opened_port, 5);
    finish_call();
    EXPECT_EQ(port->log.commands, (QStringList{QStringLiteral("AT&C1X3M0"), QStringLiteral("ATE0"),
                                               QStringLiteral("ATDT0,114")}));
    // Reopened, the line type is back on local calls.
    w.reset();
    // line1 and line2 are stored but the chosen line type is not, so the prefix goes from 0 back
    // to 9. The background colour does survive and is applied to the contacts page.
    open();
    EXPECT_EQ(w->settings->prefix(), QStringLiteral("9"));
    EXPECT_EQ(colour_of(QStringLiteral("255")), QColor(255, 0, 0));
    EXPECT_EQ(w->contacts->palette().color(QPalette::Window), QColor(255, 0, 0));
}

TEST_F(PhoneWindow, SoundRowsStoreTheirOwnFieldAndRefuseAPathTheFieldWouldCut)
{
    open();
    QString picked = QStringLiteral("/snd/start.wav");
    // Captures picked by reference, so assigning a new path below changes what the next browse
    // returns.
    w->services().pick_file = [&](QWidget*, const QString&) { return picked; };
    w->settings->browse_sound(1);
    Cursor& conf = w->tables().conf();
    EXPECT_EQ(conf.get(QStringLiteral("startwav")).to_text(), picked);
    EXPECT_EQ(conf.get(QStringLiteral("defwav")).to_text(), QString());
    // 1 + 300 + 4 = 305 characters, more than the field holds. A shortened path would point to
    // some other file or none, so it is refused whole: one stop, with field and box left empty.
    picked = QStringLiteral("/") + QString(300, QLatin1Char('a')) + QStringLiteral(".wav");
    w->settings->browse_sound(0);
    EXPECT_EQ(prompts->stops.size(), 1);
    EXPECT_EQ(conf.get(QStringLiteral("defwav")).to_text(), QString());
    EXPECT_EQ(w->settings->sound_boxes[0]->text(), QString());
}

TEST_F(PhoneWindow, SpeedDialButtonsHintDialAndRegister)
{
    seed({{"강민호", "", "02-111,02-222"}, {"나영수", "가나", "02-333"}});
    {
        PhoneTables t(dir.path());
        // Only the beginning of 강민호 is stored. The button shows the short text, but the lookup
        // finds the full contact, and the log row further down carries the full name.
        t.group(1).set(QStringLiteral("name1"), QStringLiteral("강"));
        t.group(1).set(QStringLiteral("name2"), QStringLiteral("없는이름"));
    }
    open();
    DialPage* d = w->dialpad;
    EXPECT_EQ(d->buttons[0][0]->text(), QStringLiteral("강"));
    // Group and button count from 1 in the calls and from 0 in the widget arrays, so hover(1, 1)
    // fills buttons[0][0].
    d->hover(1, 1);
    EXPECT_EQ(d->buttons[0][0]->toolTip(), QStringLiteral("전화번호 : 02-111,02-222 , 회사 : 미등록"));
    d->hover(1, 2);
    EXPECT_EQ(d->buttons[0][1]->toolTip(), QStringLiteral("등록이 되지 않은 이름입니다."));
    d->hover(1, 3);
    EXPECT_EQ(d->buttons[0][2]->toolTip(), QStringLiteral("미사용중입니다."));
    // This contact has two numbers, yet a speed-dial button takes the first and opens no popup,
    // unlike the contacts page.
    d->click(1, 1);
    EXPECT_FALSE(w->popup->raised());
    finish_call();
    EXPECT_EQ(port->log.commands.last(), QStringLiteral("ATDT02-111"));
    EXPECT_EQ(log_rows(), QStringList{QStringLiteral("02-111|강민호||0|")});

    // An unknown name asks to register it: No keeps the editor, Yes adds a bare contact.
    d->open_name_editor(2, 7);
    // 박철 matches no contact, so leaving the box raises a question. The blanks around the name do
    // not prevent registration.
    d->name_boxes[1]->setText(QStringLiteral(" 박철 "));
    prompts->answers = {false};
    d->name_box_left(2);
    EXPECT_FALSE(d->name_boxes[1]->isHidden());
    EXPECT_EQ(prompts->notices.last(), QStringLiteral("등록이 취소 되었습니다"));
    prompts->answers = {true};
    // Yes raises the contacts from 2 to 3 and closes the editor, but the button is not assigned
    // yet; that takes a second edit.
    d->name_box_left(2);
    EXPECT_TRUE(d->name_boxes[1]->isHidden());
    EXPECT_EQ(contacts().reccount(), 3);
    EXPECT_EQ(d->buttons[1][6]->text(), QString()) << "the button keeps its former name";
    d->open_name_editor(2, 7);
    // 나영 begins 나영수, so the contact is found and no registration is needed. The text is stored as
    // typed in name7 of group 2 and shown on buttons[1][6].
    d->name_boxes[1]->setText(QStringLiteral("나영"));
    d->name_box_left(2);
    EXPECT_EQ(d->buttons[1][6]->text(), QStringLiteral("나영"));
    EXPECT_EQ(w->tables().group(2).get(QStringLiteral("name7")).to_text(), QStringLiteral("나영"));
    EXPECT_EQ(number_of_hint(QStringLiteral("전화번호 : 02-333 , 회사 : 가나")), QStringLiteral("02-333"));
    EXPECT_EQ(number_of_hint(QStringLiteral("미사용중입니다.")), QString());
}

TEST_F(PhoneWindow, QuitAsksAndOnlyYesEndsWithItsSound)
{
    set_conf(QStringLiteral("endwav"), QStringLiteral("/snd/end.wav"));
    open();
    sounds->played.clear();
    prompts->answers = {false};
    EXPECT_FALSE(w->quit());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(sounds->played.isEmpty());
    // close() returns false when the widget refuses its close event, so the window stays open even
    // without a question being asked.
    EXPECT_FALSE(w->close()) << "no other way out than the quit button";
    prompts->answers = {true};
    EXPECT_TRUE(w->quit());
    EXPECT_EQ(sounds->played, QStringList{QStringLiteral("/snd/end.wav")});
    EXPECT_EQ(prompts->asked.last(),
              QStringLiteral("종료 확인|전화 번호부 관리 프로그램 1.0\n을 모두 종료하시겠습니까?"));
}

}  // namespace
}  // namespace kv::phone

namespace kv::phone {
namespace {

TEST_F(PhoneWindow, TheBannerPlaysItsSoundFlashesAndOpensTheMainWindowOnce)
{
    set_conf(QStringLiteral("startwav"), QStringLiteral("/snd/start.wav"));
    // Only the sounds are filled in; the banner must manage without prompts, a port or a clock.
    PhoneServices s;
    s.sounds = sounds;
    int opened = 0;
    LogoWindow logo(dir.path(), s, [&] { ++opened; });
    // The sound is already played by the constructor, before the banner is shown.
    EXPECT_EQ(sounds->played, QStringList{QStringLiteral("/snd/start.wav")});
    logo.show();
    // Each step switches every label between its resting and its bright look.
    for (int step = 0; step < 3; ++step) {
        // Starting from the resting look, steps 0 and 2 end bright and step 1 ends at rest.
        logo.flash();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(logo.labels[i]->property("flash").value<QColor>(),
                      step % 2 == 0 ? LogoWindow::kLooks[i].bright : LogoWindow::kLooks[i].rest);
    }
    // A colour that is neither look of the label falls back to the resting one, so the flashing
    // recovers from an unexpected state.
    EXPECT_EQ(next_flash(LogoWindow::kLooks[0], QColor(1, 2, 3)), LogoWindow::kLooks[0].rest);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QApplication::sendEvent(&logo, &key);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The key press has already opened the main window and hidden the banner. This click arrives
    // afterwards and must not open a second one, so the counter stays at 1.
    QApplication::sendEvent(&logo, &click);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(logo.isVisible());
}

}  // namespace
}  // namespace kv::phone
