#pragma once
// What the screen framework calls but does not build itself: the print, approval, delete
// and reference-text dialogs, the approval-box reader, the pick lists it shows and the
// date of today. Each is a slot that the module building it fills in; until then the
// default says that the function is not available, so a screen works without them.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace kv {

// A list to pick one row from (the search result, a background number).
struct BrowseRequest {
    QString title;
    QStringList headers;
    QList<int> widths;  // in characters
    QList<QStringList> rows;
    int current = 0;  // the row the browse starts on; negative: none
    // The screen that asks: the browse stays above it (the main window when null).
    QWidget* parent = nullptr;
};

struct FrameworkServices {
    // The common print dialog and the two design-process page-print dialogs; the screen
    // they print is the global form_name.
    std::function<void(QWidget* screen)> 인쇄대화상자;
    std::function<void(QWidget* screen)> 인쇄_nasa;
    std::function<void(QWidget* screen)> 인쇄_ynasa;
    // The approval-box dialog, the delete dialog and the reference-text screen.
    std::function<void(QWidget* screen)> 결재난대화상자;
    std::function<void(QWidget* screen)> 삭제대화상자;
    std::function<void(QWidget* screen)> 관련규격1;
    // Reads the approval boxes of the current document kind (run by form_load).
    std::function<void()> gul;

    // Shows a pick list and waits until it is closed; returns the row it was left on, or
    // -1 when it had none. Tests replace it with a scripted choice.
    std::function<int(const BrowseRequest&)> browse;
    // Asks for the background picture number (화면선택 with mode 1); empty: kept.
    std::function<std::optional<QString>(const QString& current, QWidget* screen)> ask_picture;

    // Today, for new document numbers; tests set a fixed day.
    std::function<QDate()> today;
};

// The one set of the run, with the defaults described above.
FrameworkServices& framework_services();
// Restores every slot to its default.
void reset_framework_services();

// The shorthands the framework uses.
QDate fw_today();

}  // namespace kv
