// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextRegion.h"

#include <algorithm>
#include <chrono>
#include <new>
#include <pthread.h>
#include <system_error>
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

void TextRegion::prefault()
{
#ifdef MADV_POPULATE_WRITE
    if (!m_prefault.empty()) {
        return;
    }
    m_stopPrefault = false;
    m_faulted = 0;
    // Fresh pages cost about as much as the folding itself; faulted in here they cost the
    // writer nothing, and no more than a little beyond what it writes is taken. Two threads,
    // as one clears pages no faster than the writer fills them.
    const auto work = [this, base = m_base, length = m_capacity] {
        pthread_setname_np(pthread_self(), "orv-prefault");
        constexpr std::size_t kStep = std::size_t(2) << 20;
        constexpr std::size_t kAhead = std::size_t(32) << 20;
        for (std::size_t at; (at = m_faulted.fetch_add(kStep)) < length;) {
            while (at >= m_written.load(std::memory_order_relaxed) + kAhead) {
                if (m_stopPrefault.load(std::memory_order_relaxed)) {
                    return;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            }
            if (m_stopPrefault.load(std::memory_order_relaxed) ||
                ::madvise(base + at, std::min(kStep, length - at), MADV_POPULATE_WRITE) != 0) {
                return; // done, or an older system: the writer faults its pages in itself
            }
        }
    };
    for (int k = 0; k < 2; ++k) {
        try {
            m_prefault.emplace_back(work);
        } catch (const std::system_error &) {
            break; // the writer faults in what no thread does
        }
    }
#endif
}

void TextRegion::finishWriting()
{
    m_stopPrefault = true;
    for (std::thread &t : m_prefault) {
        t.join();
    }
    m_prefault.clear();
}

TextRegion::~TextRegion()
{
    finishWriting();
    if (m_base) {
        ::munmap(m_base, m_capacity);
    }
}

bool TextRegion::reserve(std::size_t need)
{
    if (need <= m_capacity) {
        return true;
    }
    finishWriting(); // the mapping may move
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
