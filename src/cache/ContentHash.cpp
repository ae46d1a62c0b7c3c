// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentHash.h"

#include <xxhash.h>

#include <algorithm>
#include <new>

namespace orv {

void PieceHash::Free::operator()(XXH3_state_s *state) const
{
    XXH3_freeState(state);
}

PieceHash::PieceHash() : m_state(XXH3_createState())
{
    // A newly created state is not ready for use until reset. Failure of either step is thrown as
    // bad_alloc, so a constructed object has a usable state.
    if (!m_state || XXH3_64bits_reset(m_state.get()) != XXH_OK) {
        throw std::bad_alloc();
    }
}

void PieceHash::add(const void *data, std::size_t size)
{
    // Nothing to add may come as a null pointer (an empty vector's data).
    if (size > 0) {
        XXH3_64bits_update(m_state.get(), data, size);
    }
}

// Taking the digest leaves the state as it was, so more bytes can be added afterwards.
std::uint64_t PieceHash::value() const
{
    return XXH3_64bits_digest(m_state.get());
}

std::uint64_t PieceHash::of(const void *data, std::size_t size)
{
    return XXH3_64bits(size > 0 ? data : "", size);
}

// Pieces are cut by position in the content, not by call, so the result doesn't depend on how the
// bytes are split up. With 1048000 bytes in the piece, adding 1000 takes 576 to fill it and puts
// 424 in the next.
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
    // Content ending exactly on a piece boundary gets no extra empty piece.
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
    return PieceHash::of(pieces.data(), pieces.size() * sizeof(std::uint64_t));
}

} // namespace orv
