// Generated chart values never reach a product sheet or a certificate: every import those
// screens have lists measured rows only.
#include <QCheckBox>
#include <QPushButton>

#include "certificate_fixture.h"
#include "screens/chart/chart_tables.h"

namespace kv::test {
namespace {

const QString kDoc = QStringLiteral("2024031501");
const QDate kDay(2024, 3, 14);

class GeneratedImports : public CertificateTest {
protected:
    void TearDown() override
    {
        framework_services().browse = {};
        CertificateTest::TearDown();
    }
    void add(const QString& table, const Fields& values) { add_row(table, values); }
    // A strength chart (grouping 6) of the day: one measured row, one generated, one
    // generated with a reading typed over since; their values tell them apart.
    void seed_chart()
    {
        add(QStringLiteral("XRSCHART"), {{"DOCUNO", "2024030102"}, {"NNUM1", 4}, {"NNUM2", 6}});
        struct Row {
            double strength, slump, air;
            int mark;
        };
        for (const Row& r : {Row{27.0, 150, 4.5, 0}, Row{31.0, 180, 6.0, 1}, Row{33.0, 190, 6.5, 2}})
            add(QStringLiteral("XBAR"), {{"DOCUNO", "2024030102"},
                                         {"TDATE", kDay},
                                         {"G", "25-24-150"},
                                         {"S281", r.strength},
                                         {"S282", r.strength},
                                         {"S283", r.strength},
                                         {"SS281", r.strength},
                                         {"SS282", r.strength},
                                         {"SS283", r.strength},
                                         {"S1", r.slump},
                                         {"S2", r.slump},
                                         {"S3", r.slump},
                                         {"A1", r.air},
                                         {"A2", r.air},
                                         {"A3", r.air},
                                         {kGeneratedMark, r.mark}});
        add(QStringLiteral("CUNIT"),
            {{"DOCUNO", kDoc}, {"TNO", "L-1"}, {"AIR", 5.1}, {"SL", "140"}, {"ON", 21.0}});
    }
    QList<BrowseRequest> offered;
    void pick_first()
    {
        framework_services().browse = [this](const BrowseRequest& r) {
            offered.append(r);
            return r.rows.isEmpty() ? -1 : 0;
        };
    }
};

// The values a list offers, one text per row.
QStringList listed(const BrowseRequest& r)
{
    QStringList out;
    for (const QStringList& row : r.rows) out << row.join(u' ');
    return out;
}

TEST_F(GeneratedImports, NoImportOfAProductSheetOrCertificateListsAMarkedRow)
{
    seed_chart();
    struct Import {
        const char* control;
        const char* measured;  // the measured row's value as the list shows it
    };
    const Import imports[] = {
        {"Check1", "150.0"}, {"Check2", "4.5"}, {"Check3", "27.0"}, {"Label19", "27.000"}};
    for (const char* sheet : {"RCHK", "RCHK2"}) {
        SCOPED_TRACE(sheet);
        seed(QString::fromLatin1(sheet), kDoc,
             {{"CDATE", kDay}, {"CTIME", "0930"}, {"CNO", "1234"}, {"TYPE", "25-  24-150"}, {"SL", 160}});
        BinderScreen* s = open(QString::fromLatin1(sheet));
        ASSERT_NE(s, nullptr);
        for (const Import& i : imports) {
            SCOPED_TRACE(i.control);
            offered.clear();
            pick_first();
            QWidget* w = s->findChild<QWidget*>(QString::fromLatin1(i.control));
            ASSERT_TRUE(w);
            if (auto* box = qobject_cast<QCheckBox*>(w))
                box->click();
            else
                qobject_cast<QPushButton*>(w)->click();
            ASSERT_EQ(offered.size(), 1);
            const QStringList rows = listed(offered[0]);
            ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
            EXPECT_TRUE(rows[0].endsWith(QString::fromLatin1(i.measured))) << rows[0].toStdString();
        }
        // The slump, air and strengths the sheet took are the measured row's.
        s->recompute();
        EXPECT_EQ(stored(QString::fromLatin1(sheet), kDoc, QStringLiteral("SL")).to_number(), 150);
        EXPECT_EQ(stored(QString::fromLatin1(sheet), kDoc, QStringLiteral("AIR")).to_number(), 4.5);
        EXPECT_EQ(stored(QString::fromLatin1(sheet), kDoc, QStringLiteral("S281")).to_number(), 27.0);
        // The intermediate inspection holds no generated values; its import takes its own.
        offered.clear();
        pick_first();
        s->findChild<QCheckBox*>(QStringLiteral("data_load"))->click();
        EXPECT_TRUE(offered.isEmpty());  // the sheet's own number: taken without a list
        EXPECT_EQ(stored(QString::fromLatin1(sheet), kDoc, QStringLiteral("SL")).to_number(), 140);
        delete s;
    }

    // The certificates list the product inspections, which hold measured values only.
    for (const auto& [certificate, inspection] : {std::pair{"STREP", "RCHK"}, std::pair{"STREP2", "RCHK2"}}) {
        SCOPED_TRACE(certificate);
        seed(QString::fromLatin1(certificate), kDoc, certificate_row());
        BinderScreen* s = open(QString::fromLatin1(certificate));
        ASSERT_NE(s, nullptr);
        offered.clear();
        framework_services().browse = [this](const BrowseRequest& r) {
            offered.append(r);
            return -1;
        };
        auto* day = s->findChild<DateBox*>(QStringLiteral("제품검사일"));
        ASSERT_NE(day, nullptr);
        day->set_value(Value(kDay));
        day->leave();
        ASSERT_EQ(offered.size(), 1);
        const QStringList rows = listed(offered[0]);
        ASSERT_EQ(rows.size(), 1) << inspection;
        EXPECT_TRUE(rows[0].endsWith(QStringLiteral("27.0 27.0 27.0"))) << rows[0].toStdString();
        delete s;
    }
}

}  // namespace
}  // namespace kv::test
