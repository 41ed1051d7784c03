#pragma once
// NEWGR5, the grading test of a sand sample: the sieve analysis as a document of its own,
// judged for the printed form by its fineness modulus (natural or crushed sand range) and
// its grading limits. The list shows one kind of sand at a time.
#include <QRadioButton>
#include <memory>

#include "screens/aggregate/sand_grading_screen.h"

namespace kv {

class Newgr5Screen : public SandGradingScreen {
public:
    explicit Newgr5Screen(QWidget* parent = nullptr);
    ~Newgr5Screen() override;

    void 화면계산표시() override;
    // Rebuilds the list for the chosen kind (also when the action bar or the delete dialog
    // asks the list to rebuild itself).
    void refresh_record_list() override;

    // The kind buttons: false natural sand ("일반모래"), true crushed sand ("부순모래").
    void choose_kind(bool crushed);
    bool listed_crushed() const { return *crushed_; }

    QRadioButton* 일반모래 = nullptr;
    QRadioButton* 부순모래 = nullptr;

    QStringList computed_fields() const override { return {QStringLiteral("USE_CHK")}; }

protected:
    QString grading_verdict(const grading::Grading& g) override;
    void fill_rows(const grading::Grading& g) override;
    void unload() override;

private:
    // The list's kind is made before the screen's base, whose record list reads the
    // documents of that kind.
    Newgr5Screen(std::shared_ptr<bool> crushed, QWidget* parent);
    std::shared_ptr<bool> crushed_;
};

}  // namespace kv
