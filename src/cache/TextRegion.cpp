// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextRegion.h"

#include "MappedGuard.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace orv {

std::unique_ptr<TextRegion> TextRegion::anonymous(std::size_t capacity)
{
    std::unique_ptr<TextRegion> r(new TextRegion);
    r->m_capacity = std::max<std::size_t>(capacity, 4096);
    void *p = ::mmap(nullptr, r->m_capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
        throw std::bad_alloc();
    }
    // Large pages where the system gives them: a five-hundredth of the faults.
    ::madvise(p, r->m_capacity, MADV_HUGEPAGE);
    r->m_base = static_cast<char *>(p);
    return r;
}

std::unique_ptr<TextRegion> TextRegion::mapped(int fd, off_t offset, std::size_t length)
{
    if (length == 0) {
        return nullptr;
    }
    // The file from its start, at an address on a large page's boundary: where the system keeps
    // the file's cache in large pages they are mapped whole, and a scan of the text is as fast as
    // of memory of its own (with small pages it takes about half as long again).
    constexpr std::size_t kLarge = std::size_t(2) << 20;
    const std::size_t whole = std::size_t(offset) + length;
    void *room = ::mmap(nullptr, whole + kLarge, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) {
        return nullptr;
    }
    const auto start = reinterpret_cast<std::uintptr_t>(room);
    const std::uintptr_t aligned = (start + kLarge - 1) & ~std::uintptr_t(kLarge - 1);
    if (aligned > start) {
        ::munmap(room, aligned - start);
    }
    ::munmap(reinterpret_cast<void *>(aligned + whole), start + whole + kLarge - aligned - whole);
    void *p = ::mmap(reinterpret_cast<void *>(aligned), whole, PROT_READ, MAP_PRIVATE | MAP_FIXED, fd, 0);
    if (p == MAP_FAILED) {
        ::munmap(reinterpret_cast<void *>(aligned), whole);
        return nullptr;
    }
    ::madvise(p, whole, MADV_HUGEPAGE);
    std::unique_ptr<TextRegion> r(new TextRegion);
    r->m_map = static_cast<char *>(p);
    r->m_mapLength = whole;
    r->m_base = r->m_map + offset;
    r->m_capacity = length;
    r->m_guard = guard::add(r->m_map, whole);
    if (r->m_guard < 0) {
        return nullptr; // unguarded, a cut file would end the program
    }
    return r;
}

bool TextRegion::damaged() const
{
    return guard::damaged(m_guard);
}

TextRegion::~TextRegion()
{
    guard::remove(m_guard);
    if (m_map) {
        ::munmap(m_map, m_mapLength);
    } else if (m_base) {
        ::munmap(m_base, m_capacity);
    }
}

bool TextRegion::reserve(std::size_t need)
{
    if (need <= m_capacity) {
        return true;
    }
    if (isMapped()) {
        return false;
    }
    const std::size_t grown = std::max(need, m_capacity + m_capacity / 2);
    void *p = ::mremap(m_base, m_capacity, grown, MREMAP_MAYMOVE);
    if (p == MAP_FAILED) {
        return false;
    }
    m_base = static_cast<char *>(p);
    m_capacity = grown;
    return true;
}

} // namespace orv
