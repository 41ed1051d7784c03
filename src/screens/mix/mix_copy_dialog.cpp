#include "screens/mix/mix_copy_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "screens/mix/mix_widgets.h"
#include "screens/mix/mixbrow.h"
#include "shell/error_handler.h"
#include "shell/messages.h"
#include "shell/mixdesign/mix_copy.h"
#include "shell/mixdesign/mix_select.h"
#include "shell/shell.h"
#include "table/table.h"

namespace kv {

namespace {

std::function<void(MixCopyDialog&)>& hook()
{
    static std::function<void(MixCopyDialog&)> h;
    return h;
}

}  // namespace

MixCopyDialog::MixCopyDialog(Kind kind, QWidget* parent) : QDialog(parent), kind_(kind)
{
    setObjectName(kind == Kind::Copy ? QStringLiteral("b_copy") : QStringLiteral("b_copy1"));
    setWindowTitle(kind == Kind::Copy ? QStringLiteral("배합복사") : QStringLiteral("배합이동"));
    auto* v = new QVBoxLayout(this);
    auto* h = new QHBoxLayout;
    from_ = mix_number_combo(this);
    to_ = mix_number_combo(this);
    from_->setCurrentText(QStringLiteral("1"));
    to_->setCurrentText(QStringLiteral("1"));
    auto* act =
        new QPushButton(kind == Kind::Copy ? QStringLiteral("배합복사") : QStringLiteral("배합이동"), this);
    h->addWidget(from_);
    h->addWidget(new QLabel(QStringLiteral("번 배합을"), this));
    h->addWidget(to_);
    h->addWidget(new QLabel(QStringLiteral("번 배합으로 복사"), this));
    h->addSpacing(16);
    h->addWidget(act);
    h->addStretch();
    v->addLayout(h);

    // A cursor of its own shows the target's specified mixes, so the shared areas keep
    // their places.
    Shell& s = shell();
    if (s.mdbf && s.mdbf->has_table(QStringLiteral("MDESIGN"))) {
        view_ = std::make_unique<Cursor>(s.mdbf, QStringLiteral("MDESIGN"), QStringLiteral("b_copy_view"));
        select_mix_number(*view_, to_->currentText());
        define_mdesign_orders(*view_);
        view_->set_order(QStringLiteral("코드순"));
    }
    Cursor* vc = view_.get();
    QList<GridColumn> cols;
    if (vc) cols = MixBrowse::query_columns(*vc);
    for (GridColumn& c : cols) c.editable = false;
    model_ = new CursorGridModel([vc] { return vc; }, cols, this);
    auto* grid = new CursorGrid(model_, this);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(grid);
    resize(900, 420);
    connect(act, &QPushButton::clicked, this, [this] { run(); });
    connect(to_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!view_) return;
        select_mix_number(*view_, t);
        model_->reset();
    });
}

MixCopyDialog::~MixCopyDialog() = default;

bool MixCopyDialog::run()
{
    MixCopyResult r;
    guarded(kind_ == Kind::Copy ? QStringLiteral("배합복사") : QStringLiteral("배합이동"), [&] {
        Shell& s = shell();
        r = kind_ == Kind::Copy ? copy_mix_number(s.areas, s.program_folder(), from_->currentText().trimmed(),
                                                  to_->currentText().trimmed())
                                : move_mix_number(s.areas, s.program_folder(), from_->currentText().trimmed(),
                                                  to_->currentText().trimmed());
        // A refusal or failure has been reported where it happened, once.
    });
    if (view_) {
        view_->refresh();
        select_mix_number(*view_, to_->currentText());
        model_->reset();
    }
    return r.done;
}

void open_mix_copy_dialog(MixCopyDialog::Kind kind, QWidget* parent)
{
    guarded(QStringLiteral("DO FORM b_copy"), [&] {
        MixCopyDialog d(kind, parent);
        if (hook())
            hook()(d);
        else
            d.exec();
    });
}

void set_mix_copy_hook(std::function<void(MixCopyDialog&)> h) { hook() = std::move(h); }

}  // namespace kv
