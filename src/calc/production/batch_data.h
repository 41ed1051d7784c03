#pragma once
// The production and shipping data reader's small rules over the batch plant's and the
// shipping system's daily files. Pure: values in, values out.
//
// Cleaning a production-room batch text (bytes as the plant writes them):
//   - a carriage return is dropped; a line feed ends a line; the text after the last line
//     feed is a line as well (a last line without its line feed is kept);
//   - a line containing "//" loses its first six characters (six or fewer: it is empty);
//   - a line keeps at most 255 characters; what goes past is dropped, and the result says
//     so once for the whole text (long_lines counts the lines cut);
//   - every line is written followed by CR LF.
//
// Invoice file names: "so" + yymmdd + ".dbf"; the date of a name whose third character is a
// digit is 20yy-mm-dd; other names give no date.
//
// Spec text of an invoice (BHAP), e.g. "25-210-12": the gravel size, the strength and the
// slump in cm are its parts between the hyphens, each trimmed.
//
// Batch times: the first two and the last two characters of the time text joined, as a
// number ("08:15" gives 815); an invoice time hhmm is its number.
//
// Spec codes: a QC-room batch (source 1) numbers its spec within its mix number: mix × 1000
// + SNO; a production-room batch (source 2) carries the code itself.
//
// Document numbers of the reader's rows: the first import of an opening starts a new
// document of today, yyyymmdd + serial, the serial one above the last document's when that
// is of today's month and day, else 01; further imports of the opening join the last
// document. Past serial 99 there is no number.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace kv::production {

struct CleanedText {
    QByteArray text;
    int lines = 0;
    int long_lines = 0;  // lines longer than 255 characters, cut
};
CleanedText clean_batch_text(const QByteArray& input);
constexpr int kBatchLineMax = 255;

// A cleaned line cut into fields of these widths (bytes), in order; a short line gives
// empty trailing fields.
QList<QByteArray> split_fixed(const QByteArray& line, const QList<int>& widths);

std::optional<QDate> invoice_file_date(const QString& file_name);

struct SpecText {
    QString gravel;
    double strength = 0;
    double slump = 0;    // cm
    bool valid = false;  // three parts
};
SpecText parse_spec_text(const QString& bhap);

int batch_time_value(const QString& time);
// The index of the first time at or after `at` in times sorted ascending; -1 when none.
int first_at_or_after(const QList<int>& sorted_times, int at);

double spec_code(int source, const QString& msx, double sno);

std::optional<QString> reader_document_number(const QDate& today, const QString& last_docuno, int imported);

}  // namespace kv::production
