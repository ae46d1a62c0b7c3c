#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orv {

// One run of bytes hashed: four lanes, several bytes a cycle.
class PieceHash {
public:
    void add(const void *data, std::size_t size);
    std::uint64_t value() const;

private:
    std::uint64_t m_lanes[4] = {0x60ea27eeadc0b5d6ull, 0xc2b2ae3d27d4eb4full, 0, 0x61c8864e7a143579ull};
    unsigned char m_tail[32] = {};
    std::size_t m_tailSize = 0;
    std::uint64_t m_total = 0;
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
