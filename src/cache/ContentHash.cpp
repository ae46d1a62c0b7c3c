#include "ContentHash.h"

#include <algorithm>
#include <cstring>

namespace orv {

namespace {

constexpr std::uint64_t kPrime1 = 0x9e3779b185ebca87ull;
constexpr std::uint64_t kPrime2 = 0xc2b2ae3d27d4eb4full;
constexpr std::uint64_t kPrime3 = 0x165667b19e3779f9ull;

std::uint64_t rotl(std::uint64_t x, int r)
{
    return (x << r) | (x >> (64 - r));
}

std::uint64_t round(std::uint64_t acc, std::uint64_t word)
{
    return rotl(acc + word * kPrime2, 31) * kPrime1;
}

std::uint64_t word(const unsigned char *p)
{
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

} // namespace

void PieceHash::add(const void *data, std::size_t size)
{
    // Nothing to add may come as a null pointer (an empty vector's data), which memcpy must not see.
    if (size == 0) {
        return;
    }
    const auto *p = static_cast<const unsigned char *>(data);
    m_total += size;
    if (m_tailSize > 0) {
        const std::size_t take = std::min(size, sizeof m_tail - m_tailSize);
        std::memcpy(m_tail + m_tailSize, p, take);
        m_tailSize += take;
        p += take;
        size -= take;
        if (m_tailSize < sizeof m_tail) {
            return;
        }
        for (int k = 0; k < 4; ++k) {
            m_lanes[k] = round(m_lanes[k], word(m_tail + 8 * k));
        }
        m_tailSize = 0;
    }
    // Four independent lanes keep the multiplier busy: several bytes a cycle.
    std::uint64_t a = m_lanes[0], b = m_lanes[1], c = m_lanes[2], d = m_lanes[3];
    for (; size >= 32; p += 32, size -= 32) {
        a = round(a, word(p));
        b = round(b, word(p + 8));
        c = round(c, word(p + 16));
        d = round(d, word(p + 24));
    }
    m_lanes[0] = a, m_lanes[1] = b, m_lanes[2] = c, m_lanes[3] = d;
    std::memcpy(m_tail, p, size);
    m_tailSize = size;
}

std::uint64_t PieceHash::value() const
{
    std::uint64_t h = rotl(m_lanes[0], 1) + rotl(m_lanes[1], 7) + rotl(m_lanes[2], 12) + rotl(m_lanes[3], 18);
    for (std::uint64_t lane : m_lanes) {
        h = (h ^ round(0, lane)) * kPrime1 + kPrime3;
    }
    h += m_total;
    std::size_t at = 0;
    for (; at + 8 <= m_tailSize; at += 8) {
        h = rotl(h ^ round(0, word(m_tail + at)), 27) * kPrime1 + kPrime3;
    }
    for (; at < m_tailSize; ++at) {
        h = rotl(h ^ (m_tail[at] * kPrime3), 11) * kPrime1;
    }
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    return h ^ (h >> 32);
}

void ContentHash::add(const void *data, std::size_t size)
{
    const auto *p = static_cast<const char *>(data);
    while (size > 0) {
        const std::size_t take = std::min(size, kPiece - m_inPiece);
        m_piece.add(p, take);
        m_inPiece += take;
        p += take;
        size -= take;
        if (m_inPiece == kPiece) {
            m_pieces.push_back(m_piece.value());
            m_piece = PieceHash();
            m_inPiece = 0;
        }
    }
}

std::vector<std::uint64_t> ContentHash::pieceValues() const
{
    std::vector<std::uint64_t> pieces = m_pieces;
    if (m_inPiece > 0) {
        pieces.push_back(m_piece.value());
    }
    return pieces;
}

std::uint64_t ContentHash::value() const
{
    return ofPieces(pieceValues());
}

std::uint64_t ContentHash::ofPieces(const std::vector<std::uint64_t> &pieces)
{
    PieceHash all;
    all.add(pieces.data(), pieces.size() * sizeof(std::uint64_t));
    return all.value();
}

} // namespace orv
