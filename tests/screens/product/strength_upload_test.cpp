// The strength-development upload of the product (intermediate) inspection RCHK3, opened
// through the registry on a fresh installation and sent to the loopback head-office server;
// the remote rows are read back after every upload.
#include "screens/product/strength_upload.h"

#include <QPushButton>

#include "../binder/binder_fixture.h"
#include "../head_office_fixture.h"
#include "framework/date_picker.h"

namespace kv::test {
namespace {

// Joins a local installation holding RCHK3 rows with a test server playing the head office. Tests
// seed either side, run the upload and compare the remote rows as text.
class StrengthUploadTest : public BinderTest {
protected:
    // The base setup comes first because the server preparation needs the program folder of a
    // started shell.
    void SetUp() override
    {
        BinderTest::SetUp();
        office.prepare(shell->program_folder(), HeadOfficeUse::Strength);
        // The plant's code at the head office, with the blanks it is stored with.
        auto db = Database::open(shell->sdbf->path());
        Cursor c(db, QStringLiteral("JEPUM"), QStringLiteral("seed"));
        c.go_top();
        // A fresh installation may have no JEPUM row yet, and set() needs a row to write to.
        if (c.eof()) c.append_blank();
        c.set(QStringLiteral("COM_CODE"), QStringLiteral("5"));
        c.set(QStringLiteral("COM_NAME"), QStringLiteral("한빛공장"));
        EXPECT_TRUE(c.commit_all());
    }

    // A load whose three specimens each have the strength of the mean given (the screen
    // works the means out again from them when it shows the row).
    void inspection(const QDate& day, const char* av7, const char* av28, const char* type = "25- 24-150",
                    const char* docuno = "2024031501")
    {
        const double s7 = QString::fromLatin1(av7).toDouble(), s28 = QString::fromLatin1(av28).toDouble();
        // The means are stored along with specimens that reproduce them, so recomputing the row on
        // screen does not change what the upload reads. An invalid day is stored as a blank date.
        add_row(QStringLiteral("RCHK3"), {{"DOCUNO", QString::fromLatin1(docuno)},
                                          {"TDATE", day.isValid() ? Value(day) : Value::blank_date()},
                                          {"TYPE", QString::fromUtf8(type)},
                                          {"S71", s7},
                                          {"S72", s7},
                                          {"S73", s7},
                                          {"S281", s28},
                                          {"S282", s28},
                                          {"S283", s28},
                                          {"AV7", QString::fromLatin1(av7)},
                                          {"AV28", QString::fromLatin1(av28)}});
    }
    // Clears the messages after the screen has opened, so tests can count those of the upload
    // alone. ASSERT cannot be used in a function that returns a value, hence the EXPECT with its
    // own exit.
    StrengthUploadBar* open_bar()
    {
        BinderScreen* s = open(QStringLiteral("RCHK3"));
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        msgs->shown.clear();
        return s->findChild<StrengthUploadBar*>();
    }
    // Sets the dates without leaving the boxes, so the warning tied to leaving does not appear
    // here.
    static void period(StrengthUploadBar* bar, const QDate& from, const QDate& to)
    {
        bar->from_box()->set_value(Value(from));
        bar->to_box()->set_value(Value(to));
    }
    // Each row comes back as one text with bars between its columns, and a null shows as nothing
    // between two bars. The order is by plant and kind before the day, so a 7-day row of March
    // precedes a 28-day row of February.
    QStringList daily()
    {
        return office.pg.rows(
            QStringLiteral("SELECT ymd, plant_org_code, detail_plant_org_code, inspect_stand_code, "
                           "inspect_stand_name, test_rate "
                           "FROM tup_quali_inspec_daily ORDER BY plant_org_code, inspect_stand_code, ymd"));
    }
    QStringList monthly()
    {
        return office.pg.rows(
            QStringLiteral("SELECT ym, plant_org_code, inspect_stand_code, test_rate FROM "
                           "tup_quali_inspec_monthly ORDER BY plant_org_code, inspect_stand_code"));
    }
    // Leaves inspect_stand_name null. An empty fifth column in daily() therefore marks a row the
    // upload has not touched, while an uploaded one has "7 일" or "28 일" there.
    void remote_day(const char* ymd, const char* plant, const char* kind, double rate)
    {
        office.pg.admin(
            QStringLiteral("INSERT INTO tup_quali_inspec_daily (ymd, plant_org_code, "
                           "detail_plant_org_code, biz_code, inspect_stand_code, test_rate) VALUES "
                           "('%1', '%2', '%3', '30', '%4', %5);")
                .arg(QLatin1String(ymd), QLatin1String(plant),
                     QString::fromLatin1(plant).trimmed() + QStringLiteral("01"), QLatin1String(kind))
                .arg(rate));
    }
    QString last_text() const { return msgs->shown.isEmpty() ? QString() : msgs->shown.last().text; }

    HeadOffice office;
};

TEST_F(StrengthUploadTest, RatesPerDayAndMonthReplaceThePlantsRemoteRows)
{
    // 15 March 2024 alone: the 7-day day is 8 March, the 28-day day 16 February.
    inspection(QDate(2024, 3, 8), " 21.0", "  0.0");                 // 21/24 = 87.5
    // 12/24 = 50. It counts towards the month of March, but not towards the rate of 8 March.
    inspection(QDate(2024, 3, 9), " 12.0", "  0.0");                 // another day between
    inspection(QDate(2024, 3, 8), " 24.0", "  0.0", "25-  24-150");  // four places: 100
    inspection(QDate(2024, 2, 16), "  0.0", " 24.0");                // 100
    inspection(QDate(2024, 2, 20), "  0.0", " 18.0");                // 75, in February's month
    // Earlier rows of the same keys, this plant's and another's.
    remote_day("20240308", "5", "01", 1);
    // Same day and kind at plant 7: the delete has to go by the plant as well, so this row must
    // survive.
    remote_day("20240308", "7", "01", 2);
    StrengthUploadBar* bar = open_bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->from_box()->date(), QDate(2024, 3, 15));  // both today on opening
    EXPECT_EQ(bar->to_box()->date(), QDate(2024, 3, 15));
    // The answer is queued before the click, because the upload asks its question while the click
    // is being handled.
    msgs->push(Answer::Yes);
    bar->findChild<QPushButton*>(QStringLiteral("upload"))->click();
    // One question and one closing text. Fatal, as both are read by index below.
    ASSERT_EQ(msgs->shown.size(), 2) << last_text().toStdString();
    EXPECT_EQ(msgs->shown[0].text, QStringLiteral("작업하시겠습니까? "));
    EXPECT_EQ(msgs->shown[0].title, QStringLiteral("본사서버발현율등록"));
    EXPECT_TRUE(msgs->shown[0].yes_no);
    EXPECT_EQ(last_text(), QStringLiteral("발현율 전송 작업완료"));
    // The whole day 8 March together (87.5 + 100) / 2, though 9 March stands between its rows.
    // The login's data source was not set: Valmere1.
    EXPECT_EQ(daily(), (QStringList{QStringLiteral("20240308|5|501|01|7 일|93.75"),
                                    QStringLiteral("20240216|5|501|02|28 일|100.00"),
                                    QStringLiteral("20240308|7|701|01||2.00")}));
    // March's 7-day rows: 87.5, 50, 100 → 79.17; February's 28-day rows: 100, 75 → 87.5.
    EXPECT_EQ(monthly(),
              (QStringList{QStringLiteral("202403|5|01|79.17"), QStringLiteral("202402|5|02|87.50")}));
    EXPECT_EQ(office.pg.rows(QStringLiteral("SELECT ymd, ym, yy, mm, dd, biz_code, biz_name, plant_org_name, "
                                            "detail_plant_org_name, unit FROM tup_quali_inspec_daily WHERE "
                                            "plant_org_code = '5' AND inspect_stand_code = '01'")),
              QStringList{QStringLiteral("20240308|202403|2024|03|08|30|레미콘|한빛공장|한빛공장|%")});
    // Two days and two months, one of each for either age, make four rows sent.
    EXPECT_EQ(bar->progress(), QStringLiteral("전송 완료: 4건"));
}

TEST_F(StrengthUploadTest, APeriodOfTwoMonthsOrTwoYearsIsRefused)
{
    // There is a row that could be sent, so an empty remote table at the end is not due to missing
    // data.
    inspection(QDate(2024, 3, 8), " 24.0", "  0.0");
    StrengthUploadBar* bar = open_bar();
    ASSERT_NE(bar, nullptr);
    // The second period runs from March to March, a year apart: comparing month numbers alone
    // would let it through.
    const QDate periods[][2] = {{QDate(2024, 2, 28), QDate(2024, 3, 1)},
                                {QDate(2023, 3, 5), QDate(2024, 3, 20)}};
    for (const auto& p : periods) {
        msgs->shown.clear();
        period(bar, p[0], p[1]);
        // No answer is queued and one message is expected: the refusal comes before the question
        // whether to start.
        bar->upload();
        ASSERT_EQ(msgs->shown.size(), 1);
        EXPECT_EQ(last_text(), QStringLiteral("같은월만 작업가능합니다"));
    }
    // Leaving the to-date on another month warns at once and keeps the date.
    msgs->shown.clear();
    period(bar, QDate(2024, 3, 1), QDate(2024, 4, 2));
    // The warning belongs to leaving the box; setting the value above did not raise it.
    bar->to_box()->leave();
    EXPECT_EQ(last_text(), QStringLiteral("같은월만 작업가능합니다. 확인하세요"));
    EXPECT_EQ(bar->to_box()->date(), QDate(2024, 4, 2));
    EXPECT_TRUE(daily().isEmpty());
}

TEST_F(StrengthUploadTest, DaysWithoutARateAndRowsLeftOutAreListed)
{
    // 8 March: a mean of 0 only; its earlier remote row is deleted, none inserted.
    inspection(QDate(2024, 3, 8), "  0.0", "  0.0");
    // A type text without a nominal strength, and a row without a test date.
    inspection(QDate(2024, 3, 7), " 24.0", "  0.0", "특수배합", "2024030701");
    // Without a test date the row belongs to no day, so the closing text has to list it by its
    // document number.
    inspection(QDate(), " 24.0", "  0.0", "25- 24-150", "2024030801");
    remote_day("20240308", "5", "01", 1);
    StrengthUploadBar* bar = open_bar();
    ASSERT_NE(bar, nullptr);
    // Seven days back from 14 and 15 March are the 7th and 8th; 28 days back are 15 and 16
    // February, for which nothing is seeded.
    period(bar, QDate(2024, 3, 14), QDate(2024, 3, 15));  // 7-day days 7 and 8 March
    msgs->push(Answer::Yes);
    bar->upload();
    const QString done = last_text();
    // Compared by its beginning, since the lists of what was left out follow the closing line.
    EXPECT_TRUE(done.startsWith(QStringLiteral("발현율 전송 작업완료"))) << done.toStdString();
    EXPECT_TRUE(done.contains(QStringLiteral("2024.03.08 7 일"))) << done.toStdString();
    EXPECT_TRUE(done.contains(QStringLiteral("호칭강도를 읽을 수 없어 빼 놓은 행: 2024030701 특수배합")));
    EXPECT_TRUE(done.contains(QStringLiteral("시험일자가 없어 빼 놓은 서류: 2024030801")));
    // No 28-day row in February's window or month: noted, nothing sent for it.
    EXPECT_TRUE(done.contains(QStringLiteral("2024.02 28 일: 그 달의 시험 자료가 없어")));
    // The remote row seeded with rate 1 is gone and nothing took its place: a day without a rate
    // must not keep an outdated figure.
    EXPECT_TRUE(daily().isEmpty());
    EXPECT_EQ(monthly(), QStringList{});  // March's 7-day rows have no rate: deleted only
}

TEST_F(StrengthUploadTest, ARefusedConnectionOrAWrongPasswordSendsNothing)
{
    inspection(QDate(2024, 3, 8), " 24.0", "  0.0");
    remote_day("20240308", "5", "01", 1);
    // A name for the trace and the change of settings that brings the failure about.
    struct Case {
        const char* what;
        std::function<void()> set;
    };
    // The second case first empties the data source, otherwise the refused one of the first case
    // would still apply and the password would not be reached.
    const Case cases[] = {
        {"refused", [this] { office.set(QStringLiteral("data_source"), QStringLiteral("KvRefused")); }},
        {"wrong password",
         [this] {
             office.set(QStringLiteral("data_source"), QString());
             office.wrong_password();
         }},
    };
    StrengthUploadBar* bar = open_bar();
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bar is already open when the settings change, so the upload has to read them anew on
        // each run.
        c.set();
        msgs->shown.clear();
        msgs->push(Answer::Yes);
        bar->upload();
        ASSERT_EQ(msgs->shown.size(), 2);
        EXPECT_EQ(msgs->shown[1].kind, BoxKind::Error);
        EXPECT_EQ(msgs->shown[1].title, QStringLiteral("SQL Connect Error"));
        EXPECT_EQ(msgs->shown[1].text, QStringLiteral("서버에 연결할 수 없습니다."));
        // The rate 1.00 and the empty name show the seeded row as it was: no delete ran before the
        // connection failed.
        EXPECT_EQ(daily(), QStringList{QStringLiteral("20240308|5|501|01||1.00")});
    }
}

// Delete and insert of one row have to stand or fall together. If the delete were committed by
// itself, a refused insert would leave the head office without the day.
TEST_F(StrengthUploadTest, ARefusedInsertKeepsTheRowItsDeleteWouldHaveTaken)
{
    inspection(QDate(2024, 3, 8), " 24.0", "  0.0");
    remote_day("20240308", "5", "01", 1);
    // Takes away the insert right alone, so the upload connects and gets as far as replacing the
    // row.
    office.pg.admin(QStringLiteral("REVOKE INSERT ON tup_quali_inspec_daily FROM kvtest;"));
    StrengthUploadBar* bar = open_bar();
    ASSERT_NE(bar, nullptr);
    msgs->push(Answer::Yes);
    bar->upload();
    // The right is given back before the checks, so it is restored whatever they find.
    office.pg.admin(QStringLiteral("GRANT INSERT ON tup_quali_inspec_daily TO kvtest;"));
    EXPECT_EQ(msgs->shown.last().kind, BoxKind::Error);
    // A row counts as sent when its replacement is complete, so the count is still 0.
    EXPECT_TRUE(last_text().startsWith(QStringLiteral("발현율 전송이 끝나지 않았습니다 (0 / ")))
        << last_text().toStdString();
    EXPECT_TRUE(last_text().contains(QStringLiteral("2024.03.08 7 일: ")));
    EXPECT_TRUE(last_text().contains(QStringLiteral("permission denied")));
    EXPECT_FALSE(last_text().contains(QStringLiteral("작업완료")));
    EXPECT_EQ(daily(), QStringList{QStringLiteral("20240308|5|501|01||1.00")});
    EXPECT_TRUE(bar->progress().startsWith(QStringLiteral("전송 중단: 0/")));
}

TEST_F(StrengthUploadTest, AServerLostInTheMiddleEndsTheUploadAndEachRowIsWholeOrUntouched)
{
    inspection(QDate(2024, 3, 8), " 24.0", "  0.0");
    inspection(QDate(2024, 2, 16), "  0.0", " 24.0");
    remote_day("20240308", "5", "01", 1);
    remote_day("20240216", "5", "02", 2);
    BinderScreen* s = open(QStringLiteral("RCHK3"));
    ASSERT_NE(s, nullptr);
    msgs->shown.clear();
    msgs->push(Answer::Yes);
    QStringList seen;
    // The function is called directly and not through the bar, to get hold of the progress calls
    // and the result.
    const StrengthUploadResult r = upload_strength_rates(
        QDate(2024, 3, 15), QDate(2024, 3, 15), [&](int sent, int total, const QString& what) {
            seen << QStringLiteral("%1/%2 %3").arg(sent).arg(total).arg(what);
            // Progress is reported before each row with the number already sent. A count of 1 is
            // thus the moment between the first row and the second.
            if (sent == 1) office.pg.stop();  // after the first row, before the second
        });
    // The server has to run again before daily() and monthly() can read from it.
    ASSERT_TRUE(office.pg.start());
    // The connection had been made, so this case differs from a refused one: connected is true and
    // finished is false.
    EXPECT_TRUE(r.connected);
    EXPECT_FALSE(r.finished);
    EXPECT_EQ(r.sent, 1);
    // The total of 4 is two days and two months. There is no third call: after the failed row the
    // upload stops and does not try the rest.
    EXPECT_EQ(seen,
              (QStringList{QStringLiteral("0/4 2024.03.08 7 일"), QStringLiteral("1/4 2024.02.16 28 일")}));
    EXPECT_EQ(msgs->shown.last().kind, BoxKind::Error);
    EXPECT_TRUE(last_text().startsWith(QStringLiteral("발현율 전송이 끝나지 않았습니다 (1 / 4건 전송)")))
        << last_text().toStdString();
    // The first day replaced, the second as it was.
    EXPECT_EQ(daily(), (QStringList{QStringLiteral("20240308|5|501|01|7 일|100.00"),
                                    QStringLiteral("20240216|5|501|02||2.00")}));
    // The months come after the days, so an upload that ends at the second day has not reached
    // them.
    EXPECT_TRUE(monthly().isEmpty());
}

}  // namespace
}  // namespace kv::test
