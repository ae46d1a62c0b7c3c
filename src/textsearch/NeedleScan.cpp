// SPDX-License-Identifier: GPL-3.0-or-later
#include "NeedleScan.h"

#include <cstring>
#include <string_view>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace orv {

namespace {

// Bytes by how often they turn up in English prose, most often first; anything else is rarer.
constexpr std::string_view kCommon = " etaoinshrdlcumwfgypb,.\nvk";
// From this rank on a byte is rare enough to scan for alone.
constexpr std::size_t kRare = 20;

std::size_t rankOf(char c)
{
    const std::size_t at = kCommon.find(c);
    return at == std::string_view::npos ? kCommon.size() : at;
}

// Candidates are the positions i where text[i + a] == ca and text[i + b] == cb; each is checked
// whole. Scans starts [0, count) and returns the first hit, or nullptr.
#if defined(__x86_64__)
// The first candidate of mask (a bit per position from i) where the whole needle stands.
inline const char *firstWhole(const char *text, std::size_t i, unsigned mask, const std::string &n)
{
    for (; mask; mask &= mask - 1) {
        const std::size_t at = i + std::size_t(__builtin_ctz(mask));
        if (std::memcmp(text + at, n.data(), n.size()) == 0) {
            return text + at;
        }
    }
    return nullptr;
}

const char *twoBytesSse2(const char *text, std::size_t count, const std::string &n, std::size_t a, std::size_t b,
                         std::size_t &done)
{
    const __m128i va = _mm_set1_epi8(n[a]);
    const __m128i vb = _mm_set1_epi8(n[b]);
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i ta = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i + a));
        const __m128i tb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i + b));
        auto mask = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(ta, va), _mm_cmpeq_epi8(tb, vb))));
        if (const char *hit = firstWhole(text, i, mask, n)) {
            return hit;
        }
    }
    done = i;
    return nullptr;
}

// Twice the width where the processor has it: an absent word through a large book is held to
// the scan's speed, not the memory's.
__attribute__((target("avx2"))) const char *twoBytesAvx2(const char *text, std::size_t count, const std::string &n,
                                                         std::size_t a, std::size_t b, std::size_t &done)
{
    const __m256i va = _mm256_set1_epi8(n[a]);
    const __m256i vb = _mm256_set1_epi8(n[b]);
    std::size_t i = 0;
    for (; i + 32 <= count; i += 32) {
        const __m256i ta = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(text + i + a));
        const __m256i tb = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(text + i + b));
        auto mask =
            unsigned(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(ta, va), _mm256_cmpeq_epi8(tb, vb))));
        if (const char *hit = firstWhole(text, i, mask, n)) {
            return hit;
        }
    }
    done = i;
    return nullptr;
}

const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

} // namespace

NeedleScan::NeedleScan(std::string needle) : m_needle(std::move(needle))
{
    if (m_needle.empty()) {
        return;
    }
    if (m_needle.size() == 1) {
        m_way = Way::OneByte;
        m_rare = rankOf(m_needle[0]) >= kRare;
        return;
    }
    std::size_t best = 0, next = 1;
    if (rankOf(m_needle[1]) > rankOf(m_needle[0])) {
        std::swap(best, next);
    }
    for (std::size_t k = 2; k < m_needle.size(); ++k) {
        const std::size_t r = rankOf(m_needle[k]);
        if (r > rankOf(m_needle[best])) {
            next = best;
            best = k;
        } else if (r > rankOf(m_needle[next])) {
            next = k;
        }
    }
    m_first = best;
    m_second = next;
    // A byte rare in prose is found by memchr at memory speed with few candidates to check.
    m_rare = rankOf(m_needle[best]) >= kRare;
    m_way = m_rare ? Way::RareByte : Way::TwoBytes;
}

const char *NeedleScan::find(const char *text, std::size_t size) const
{
    const std::size_t n = m_needle.size();
    if (m_way == Way::Empty) {
        return text;
    }
    if (n > size) {
        return nullptr;
    }
    if (m_way == Way::OneByte) {
        return static_cast<const char *>(std::memchr(text, m_needle[0], size));
    }
    if (m_way == Way::TwoBytes) {
        return findTwoBytes(text, size);
    }
    const char c = m_needle[m_first];
    const char *from = text + m_first;
    const char *end = text + size - (n - m_first) + 1;
    while (from < end) {
        const auto *hit = static_cast<const char *>(std::memchr(from, c, std::size_t(end - from)));
        if (!hit) {
            return nullptr;
        }
        const char *start = hit - m_first;
        if (std::memcmp(start, m_needle.data(), n) == 0) {
            return start;
        }
        from = hit + 1;
    }
    return nullptr;
}

const char *NeedleScan::findTwoBytes(const char *text, std::size_t size) const
{
    const std::size_t n = m_needle.size();
    const std::size_t starts = size - n + 1; // every start at which the needle fits
    std::size_t done = 0;
#if defined(__x86_64__)
    // Each block reads up to the needle's last byte beyond its last start, which is inside the text.
    const char *hit = kHasAvx2 ? twoBytesAvx2(text, starts, m_needle, m_first, m_second, done)
                               : twoBytesSse2(text, starts, m_needle, m_first, m_second, done);
    if (hit) {
        return hit;
    }
#endif
    if (done >= starts) {
        return nullptr;
    }
    const char *rest = text + done;
    return static_cast<const char *>(memmem(rest, size - done, m_needle.data(), n));
}

} // namespace orv
