// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fixed part every kept entry starts with, written and read: magic, checksum, book, table,
// stamp, then the fields of its kind. For the cache folder's own files only.

#include "BookStamp.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace orv::kept {

inline std::size_t alignedUp(std::size_t n)
{
    return (n + 7) & ~std::size_t(7);
}

// The last letter is the format's version. An entry of an earlier one is not read: the rows entry
// before 3 and the text entry before 4 were summed with another hash.
constexpr char kRowsMagic[8] = {'O', 'R', 'V', 'R', 'O', 'W', 'S', '3'};
constexpr char kTextMagic[8] = {'O', 'R', 'V', 'T', 'E', 'X', 'T', '4'};
// A text entry's header has a page of its own; the text follows it.
constexpr std::size_t kTextHeaderBytes = 4096;

// Builds and reads the fixed part of an entry: magic, checksum, book, table, stamp, then
// kind-specific fields. The checksum covers what follows the fixed part (a text entry's: what
// follows its header page), so a new stamp leaves it as it is.
class Writer {
public:
    void bytes(const void *p, std::size_t n) { m_out.append(static_cast<const char *>(p), qsizetype(n)); }
    template <typename T> void value(const T &v) { bytes(&v, sizeof v); }
    void text(const QString &s)
    {
        const QByteArray utf8 = s.toUtf8();
        value(std::uint32_t(utf8.size()));
        m_out.append(utf8);
    }
    void head(const char (&magic)[8], std::uint64_t checksum, const QString &book, const QString &table,
              const BookStamp &stamp)
    {
        bytes(magic, 8);
        value(checksum);
        text(book);
        text(table);
        value(stamp);
    }
    void pad()
    {
        m_out.append(QByteArray(qsizetype(alignedUp(std::size_t(m_out.size())) - std::size_t(m_out.size())), '\0'));
    }
    QByteArray &data() { return m_out; }

private:
    QByteArray m_out;
};

class Reader {
public:
    Reader(const char *p, std::size_t n) : m_p(p), m_n(n) {}
    bool bytes(void *out, std::size_t n)
    {
        if (n > m_n - m_at) {
            m_ok = false;
            return false;
        }
        if (n == 0) {
            return true; // out may be the data of an empty vector
        }
        std::memcpy(out, m_p + m_at, n);
        m_at += n;
        return true;
    }
    template <typename T> T value()
    {
        T v{};
        bytes(&v, sizeof v);
        return v;
    }
    QString text()
    {
        const auto n = value<std::uint32_t>();
        if (!m_ok || n > m_n - m_at) {
            m_ok = false;
            return QString();
        }
        const QString s = QString::fromUtf8(m_p + m_at, qsizetype(n));
        m_at += n;
        return s;
    }
    // The checksum of an entry whose fixed part says it is of this book, table and stamp.
    std::optional<std::uint64_t> head(const char (&magic)[8], const QString &book, const QString &table,
                                      const BookStamp &stamp)
    {
        char m[8];
        if (!bytes(m, 8) || std::memcmp(m, magic, 8) != 0) {
            return std::nullopt;
        }
        const auto checksum = value<std::uint64_t>();
        if (text() == book && text() == table && value<BookStamp>() == stamp && m_ok) {
            return checksum;
        }
        return std::nullopt;
    }
    void align() { m_at = std::min(m_n, alignedUp(m_at)); }
    template <typename T> bool array(std::vector<T> &out, std::size_t count)
    {
        if (count > (m_n - m_at) / sizeof(T)) {
            m_ok = false;
            return false;
        }
        out.resize(count);
        return bytes(out.data(), count * sizeof(T));
    }
    bool ok() const { return m_ok; }
    std::size_t at() const { return m_at; }

private:
    const char *m_p;
    std::size_t m_n;
    std::size_t m_at = 0;
    bool m_ok = true;
};

} // namespace orv::kept
