#pragma once
// The equipment-check screens on a fresh lab installation: printing a screen's documents
// through its dialog and comparing the pages with their golden text.
#include "pdf_text.h"
#include "screens/print/lab_fixture.h"

namespace kv::test {

class EquipmentTest : public LabTest {
protected:
    // Prints the open screen's documents as `name`, expects no warning of the report writer
    // and the golden page text of tests/screens/equipment/golden/<name>.txt; returns the text.
    QString print_golden(QWidget* s, const QString& name)
    {
        const QString pdf = QDir(tmp.path()).filePath(name + QStringLiteral(".pdf"));
        const QStringList warnings = print(Dialog::Common, s, pdf);
        EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
        keep_pdf(pdf, QStringLiteral("equipment-look"), name);
        const QString text = pdf_text(pdf);
        expect_golden(text, QStringLiteral(KV_SOURCE_DIR "/tests/screens/equipment/golden/%1.txt").arg(name));
        return text;
    }
};

}  // namespace kv::test
