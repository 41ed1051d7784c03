#pragma once
// The byte orders of the DBF family's files: little-endian numbers in table, index and dBase
// memo headers, big-endian ones in FoxPro memo files and in index pages' pointers.
#include <QtGlobal>

namespace kv {

inline quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}
inline quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | u[1] << 8);
}
inline quint32 be32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[3]) | quint32(u[2]) << 8 | quint32(u[1]) << 16 | quint32(u[0]) << 24;
}
inline quint16 be16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[1] | u[0] << 8);
}
inline void put_le32(char* p, quint32 v)
{
    for (int i = 0; i < 4; ++i) p[i] = char((v >> (8 * i)) & 0xFF);
}
inline void put_le16(char* p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}
inline void put_be32(char* p, quint32 v)
{
    for (int i = 0; i < 4; ++i) p[3 - i] = char((v >> (8 * i)) & 0xFF);
}
inline void put_be16(char* p, quint16 v)
{
    p[1] = char(v & 0xFF);
    p[0] = char(v >> 8);
}

}  // namespace kv
