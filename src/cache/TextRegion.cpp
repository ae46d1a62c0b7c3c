#include "TextRegion.h"

#include "MappedGuard.h"

#include <algorithm>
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
    void *p = ::mmap(nullptr, length, PROT_READ, MAP_PRIVATE, fd, offset);
    if (p == MAP_FAILED) {
        return nullptr;
    }
    std::unique_ptr<TextRegion> r(new TextRegion);
    r->m_base = static_cast<char *>(p);
    r->m_capacity = length;
    r->m_guard = guard::add(r->m_base, length);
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
    if (m_base) {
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
