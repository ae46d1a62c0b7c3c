// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <memory>
#include <sys/types.h>

namespace orv {

// The memory a column's folded text is in: of its own, growing in place or moving, or a read-only
// mapping of a kept entry's file. A mapping is guarded: its file cut short under it only marks it
// damaged, and whatever was read of it is then not trusted (the book is read instead).
class TextRegion {
public:
    // Room for at least capacity bytes.
    static std::unique_ptr<TextRegion> anonymous(std::size_t capacity);
    // length bytes of fd from offset (a multiple of the page size), or nothing.
    static std::unique_ptr<TextRegion> mapped(int fd, off_t offset, std::size_t length);
    bool isMapped() const { return m_guard >= 0; }
    // Whether the mapped file was cut short since it was mapped: reads of it may have found zeros.
    bool damaged() const;
    ~TextRegion();
    TextRegion(const TextRegion &) = delete;
    TextRegion &operator=(const TextRegion &) = delete;

    char *data() { return m_base; }
    const char *data() const { return m_base; }
    std::size_t capacity() const { return m_capacity; }
    // Makes room for at least need bytes; false when that is impossible (always, once mapped).
    bool reserve(std::size_t need);

private:
    TextRegion() = default;
    char *m_base = nullptr;
    std::size_t m_capacity = 0;
    char *m_map = nullptr; // a mapping's start, before the text
    std::size_t m_mapLength = 0;
    int m_guard = -1;
};

} // namespace orv
