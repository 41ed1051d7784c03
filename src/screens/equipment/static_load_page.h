#pragma once
// A page of the static-load check: one block per scale with its set and measured loads at
// six steps, its tolerance, and the error rates and verdicts the screen works out. The
// boxes Text1..Text72 are filled by number: block k, step i shows its rate in box
// (k - 1) x 12 + i and its verdict in box (k - 1) x 12 + 6 + i. The pages of the check
// differ only in their blocks.
#include <QFrame>
#include <QHash>
#include <QList>
#include <QString>

#include "calc/equipment/static_load.h"

class QLineEdit;

namespace kv {

class FieldEdit;

struct LoadBlock {
    QString caption;  // "골재1 [G1]"
    equipment::Scale scale;
};

class StaticLoadPage : public QFrame {
public:
    // Every entry box runs `recompute` when it is left.
    StaticLoadPage(const QString& name, const QList<LoadBlock>& blocks, std::function<void()> recompute,
                   QWidget* parent = nullptr);

    const QList<LoadBlock>& blocks() const { return blocks_; }
    // Shows the rates and verdicts of its blocks from `values` (by value name: OG11, PG11 ...).
    void show_values(const QHash<QString, QString>& values);
    // The result box Text<n> and the entry box of `field`.
    QLineEdit* text_box(int n) const;
    FieldEdit* entry(const QString& field) const;

private:
    QList<LoadBlock> blocks_;
    QList<QLineEdit*> texts_;  // Text1..Text72
};

}  // namespace kv
