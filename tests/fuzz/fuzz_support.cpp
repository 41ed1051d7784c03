#include "fuzz_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace kv::fuzz {

QString scratch_dir()
{
    static QTemporaryDir dir;
    return dir.path();
}

QString scratch_file(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(scratch_dir()).filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) broken("the scratch folder cannot be written");
    f.write(bytes);
    return path;
}

std::pair<QByteArray, QByteArray> split_input(const uint8_t* data, size_t size)
{
    if (size < 4) return {bytes_of(data, size), {}};
    const quint32 at =
        quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16 | quint32(data[3]) << 24;
    const size_t rest = size - 4;
    const size_t cut = rest == 0 ? 0 : at % (rest + 1);
    return {bytes_of(data + 4, cut), bytes_of(data + 4 + cut, rest - cut)};
}

void broken(const char* what)
{
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

}  // namespace kv::fuzz
