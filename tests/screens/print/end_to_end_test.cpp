// A lab's day on a new installation, every step typed through its screen and printed from
// it: the design conditions and range tables of mix 1, its specified mix, a field mix made
// to it and the day's production of it. Each print shows what the step before produced.
#include <gtest/gtest.h>

#include <QDir>

#include "pdf_text.h"
#include "screens/mix/mixbrow.h"
#include "screens/print/lab_fixture.h"

namespace kv::test {
namespace {

// The page text without blanks (the text tool spaces letters as it sees fit).
QString page_text(const QString& pdf)
{
    return pdf_pages(pdf).join(QLatin1Char('\n')).remove(QLatin1Char(' '));
}

TEST_F(LabTest, DesignToSpecifiedMixToFieldMixToProductionDaily)
{
    design_mix(QStringLiteral("1"));
    // A code the number does not hold would open the mix list: none is expected.
    set_mixbrow_hook([](MixBrowse&) { ADD_FAILURE() << "mix list opened"; });
    auto pdf = [this](const char* name) { return QDir(tmp.path()).filePath(QString::fromLatin1(name)); };

    // The specified mix, computed from the typed design data.
    QWidget* mdesign = open(QStringLiteral("MDESIGN"));
    ASSERT_NE(mdesign, nullptr);
    EXPECT_TRUE(print(Dialog::Sibang, mdesign, pdf("mdesign.pdf")).isEmpty());
    const QString spec = page_text(pdf("mdesign.pdf"));
    for (const char* t : {"시방배합표", "김설계", "25-24.0-150", "59.5", "48.2", "566", "377", "609"})
        EXPECT_TRUE(spec.contains(QString::fromUtf8(t))) << t << "\n" << spec.toStdString();
    mdesign->close();

    // A field mix made to it: the quantities of the specification reach the weighing form.
    QWidget* field = open(QStringLiteral("NHJBHAP"));
    ASSERT_NE(field, nullptr);
    new_document(field);
    type(field, "MSX", "1");
    type(field, "SNO", "1");
    type(field, "NAP", "한빛건설(주)");
    EXPECT_TRUE(print(Dialog::Common, field, pdf("nhjbhap.pdf")).isEmpty());
    const QString weighing = page_text(pdf("nhjbhap.pdf"));
    for (const char* t : {"현장배합계산표", "2024031501", "한빛건설(주)", "566", "377", "609", "192"})
        EXPECT_TRUE(weighing.contains(QString::fromUtf8(t))) << t << "\n" << weighing.toStdString();
    field->close();

    // The day's production of it: the batch volume issues the specified materials.
    QWidget* daily = open(QStringLiteral("SENGSAN"));
    ASSERT_NE(daily, nullptr);
    new_document(daily);
    type(daily, "TDATE", "2024.03.15");
    type(daily, "MSX", "1");
    type(daily, "SNO", "1");
    type(daily, "M3", "100");
    EXPECT_TRUE(print(Dialog::Common, daily, pdf("sengsan.pdf")).isEmpty());
    const QString production = page_text(pdf("sengsan.pdf"));
    for (const char* t : {"생산일보", "2024.03.15", "100.00"})
        EXPECT_TRUE(production.contains(QString::fromUtf8(t))) << t << "\n" << production.toStdString();
    daily->close();
    set_mixbrow_hook({});
}

}  // namespace
}  // namespace kv::test
