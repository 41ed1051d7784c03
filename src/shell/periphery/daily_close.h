#pragma once
// The pieces of the start-up module that no menu item reaches: the error-list form
// errorchk, the choice box yesno, the daily close Finsh and the zip procedures of the
// update package (zipfiles, unzipfiles).
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QListWidget;
class QPushButton;

namespace kv {

class Shell;

// errorchk: "Form1" with an empty list and "Command1", whose click closes the form and
// ends the run as the menu's exit does.
class ErrorCheckForm : public QDialog {
public:
    explicit ErrorCheckForm(QWidget* parent = nullptr);
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
};

// yesno: the question and its options; `options` is "count,width," followed by the
// options, each `width` bytes of code page 949 long. Returns the chosen option's number
// (1-based), 0 for Esc; `first` is highlighted at the start. Left and right move with
// wrap-around, Enter or a click chooses.
class ChoiceBox : public QDialog {
public:
    ChoiceBox(const QString& question, const QString& options, int first = 1, QWidget* parent = nullptr);
    QStringList options() const { return options_; }
    int current() const { return current_; }
    void move(int step);  // -1 left, +1 right
    void choose(int n);   // Enter or a click on option n
    int answer() const { return answer_; }

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    void show_current();
    QStringList options_;
    QList<QPushButton*> buttons_;
    int current_ = 1;
    int answer_ = 0;
};

// Splits a yesno options text into its options; empty when it is malformed.
QStringList yesno_options(const QString& options);

// How the choice box is answered: modally by the user, or by a test.
using ChoiceAsker = std::function<int(const QString& question, const QString& options, int first)>;
ChoiceAsker set_choice_asker(ChoiceAsker asker);  // empty restores the dialog
int yesno(const QString& question, const QString& options, int first = 1);

// zipfiles: packs every file directly in `folder` (not its subfolders) into a new archive
// `zip_file`; with a password every entry is encrypted (AES-256). Returns the number of
// files packed, -1 when the archive cannot be written.
int zipfiles(const QString& zip_file, const QString& folder, const QString& password = {});
// unzipfiles: unpacks `zip_file` into `folder` keeping its folder structure. An entry whose
// name would land outside the folder (an absolute path or "..") is refused and nothing is
// unpacked. Returns the number of files unpacked, -1 when the archive cannot be read.
int unzipfiles(const QString& zip_file, const QString& folder, const QString& password = {});

// Finsh: the daily close. Asks "오늘자료를 마감하시겠읍니까" (아니요 / 예 / 재작업); 재작업 goes back
// to work; 예 archives the tables of GDBF, KDBF, KDBF\SKDBF, MDBF and SDBF of the program
// folder into qcdbf.zip there after every table has been closed (so nothing pending is
// left out); any answer but 재작업 then ends the run as the menu's exit does. Returns the
// answer.
int Finsh(Shell& shell);

}  // namespace kv
