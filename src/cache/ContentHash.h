// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct XXH3_state_s;

namespace orv {

// One run of bytes hashed with XXH3 (64 bits), added a part at a time.
class PieceHash {
public:
    PieceHash();
    void add(const void *data, std::size_t size);
    std::uint64_t value() const;
    // The hash of bytes given at once.
    static std::uint64_t of(const void *data, std::size_t size);

private:
    struct Free {
        void operator()(XXH3_state_s *state) const;
    };
    std::unique_ptr<XXH3_state_s, Free> m_state;
};

// The checksum an entry keeps of its content, checked before any of it is used. Not proof
// against tampering, but a letter changed on the disk or a part lost in a crash shows. It is the
// hash of the hashes of the content's pieces, so that pieces can be read and checked at once.
class ContentHash {
public:
    static constexpr std::size_t kPiece = std::size_t(1) << 20;
    void add(const void *data, std::size_t size);
    std::uint64_t value() const;
    // The hashes of the pieces added so far, the last one perhaps short.
    std::vector<std::uint64_t> pieceValues() const;
    // The value of content whose pieces (each kPiece bytes but the last) hash to these.
    static std::uint64_t ofPieces(const std::vector<std::uint64_t> &pieces);

private:
    PieceHash m_piece;
    std::size_t m_inPiece = 0;
    std::vector<std::uint64_t> m_pieces;
};

} // namespace orv
