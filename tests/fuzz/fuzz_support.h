#pragma once
// What the fuzz targets share: a scratch folder of the process for the files a reader
// opens by name, and the writing of an input into it.
#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace kv::fuzz {

// A folder that lives as long as the process.
QString scratch_dir();
// `name` in the scratch folder, holding `bytes`.
QString scratch_file(const QString& name, const QByteArray& bytes);
inline QByteArray bytes_of(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}
// The input cut in two at the position its first four bytes give (little-endian, taken
// modulo what follows): the second part empty when the input is shorter.
std::pair<QByteArray, QByteArray> split_input(const uint8_t* data, size_t size);
// Stops the run: an input broke a property the target checks.
[[noreturn]] void broken(const char* what);

}  // namespace kv::fuzz
