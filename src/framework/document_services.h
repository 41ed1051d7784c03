#pragma once
// The shell's services of the document screens: their load, the commit after a recompute
// and their unload, the background picture, the uniform look of two screens, and the
// row continuation of multi-row documents. They work on work area 1 and the globals
// finame, form_name, ddocuno and 현레코드위치 that all screens share.
#include <QString>

#include "framework/commits.h"

class QWidget;

namespace kv {

class Cursor;

// The Load of a document screen (`screen`'s object name is its table): background picture,
// form_name, the table opened in work area 1 with table buffering, the approval boxes
// (gul), the newest document current, finame / ddocuno / 현레코드위치 set. What area 1
// held before is committed first. Each step that fails is reported by the error handler.
void form_load(QWidget* screen);

// Opens the document table `name` of KVQC_KDBF in work area 1 under its own name, shared
// and table-buffered; what the area held is committed (and a conflict reported) first.
Cursor& open_document_area(const QString& name);

// The commit after every recompute: under a lock of the table file; when the lock is not
// granted nothing is written and the changes stay buffered for the next commit. A row that
// another PC changed meanwhile is resolved and reported (commits.h).
[[nodiscard]] CommitOutcome s_save();

// The fields that the screen owning `c` derives in its recompute (BaseForm::computed_fields).
QStringList recomputed_fields(const Cursor& c);

// The Unload: ssusu1 and ssusu2 0, USE_CHK of the current row 0, every buffered row
// committed without a lock; a busy table is offered again until stored or given up.
void form_unload();

// Commits what work area 1 holds before the program ends (installed into the shell's
// close_all by form_load).
void commit_pending_documents();

// The background picture: picture n (1..16) of TIMEDBF's first row, "bmpico\picN.jpg";
// mode 1 asks for the number first and stores it. Other numbers leave the picture.
void 화면선택(QWidget* screen, int mode);
// The picture file of a picture number text, or empty when it selects none.
QString background_picture_of(const QString& etime);
// Makes ahead, once the main window is drawn, what the first document screen of a run
// would otherwise make as it opens: the store of TIMEDBF, the background picture decoded
// (QPixmap's loading finds it in the pixmap cache), the code page's converter and the views
// the selects of each database read through; and, with the workspace there, what Qt makes
// the first time it builds, fits and paints the framework's controls, from a surface of
// them painted where nobody sees it. Nothing it reads or builds is kept beyond those; where
// it fails, the opening makes them as it always has.
void prepare_document_openings();

// One font and one text-box style for the controls placed directly on `screen`, and
// icons by caption.
void text_backcol(QWidget* screen);

// Has no effect; the grading-limit boxes call it.
void sj_save();

// Appends a further row of the current document (a copy of the current row with its
// number; a new number of today when the current one reads as zero), commits, and
// initialises the current screen's record list again.
void yun_input();

// The size form_load gives a screen.
QSize document_screen_size(const QString& name);

}  // namespace kv
