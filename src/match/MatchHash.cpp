/*
 * Feeds words and strings byte by byte into one running 64-bit digest: one method walks the board
 * cell by cell, another walks the stored values in map order. Two runs agree only if the same data
 * is added in the same order, so a change to what is added, or when, makes the hashes in existing
 * recordings differ. The fixed-width text form is what recordings hold and read back.
 */
#include "match/MatchHash.h"

#include <cstdio>

#include "board/Actor.h"
#include "board/Board.h"
#include "board/CellTerrain.h"
#include "board/KorrinCell.h"
#include "engine/BitCast.h"
#include "match/MatchOpening.h"
#include "support/Helpers.h"

namespace {

// FNV-1a, 64 bits: the same digest on every machine and standard library.
class Digest {
  public:
    void Add(std::uint64_t word) {
        for (int i = 0; i < 8; ++i) {
            hash_ ^= (word >> (8 * i)) & 0xFF;
            hash_ *= 0x100000001B3ull;
        }
    }
    // The length goes in first, so "ab" then "c" and "a" then "bc" give different digests.
    void Add(const std::string& text) {
        Add(text.size());
        for (unsigned char c : text) {
            hash_ ^= c;
            hash_ *= 0x100000001B3ull;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

}  // namespace

std::uint64_t MatchHash::Turn(const Board& board) {
    Digest d;
    for (int y = 0; y < Board::height; ++y) {
        for (int x = 0; x < Board::width; ++x) {
            const KorrinCell* cell = board.CellAt({x, y});
            const Actor* actor = cell ? cell->actor.get() : nullptr;
            d.Add(actor ? static_cast<std::uint64_t>(actor->type) : 0);
            if (actor) {
                // One bit per flag: an exhausted captain without a shield adds 1 | 4 = 5.
                d.Add((actor->isCaptain ? 1u : 0u) | (actor->isShielded ? 2u : 0u) |
                      (actor->exhausted ? 4u : 0u));
            }
            const CellTerrain* terrain = cell ? cell->terrain.get() : nullptr;
            d.Add(terrain && terrain->IsSpawner() ? 1 : 0);
        }
    }
    // Two boards that look alike still differ here if one run drew more random numbers than the
    // other.
    d.Add(Helpers::rng.stateWord());
    d.Add(Helpers::rng.increment());
    return d.value();
}

std::uint64_t MatchHash::Store(const engine::Prefs::Values& values) {
    Digest d;
    for (const auto& [key, value] : values) {
        if (MatchOpening::IsMachineKey(key)) continue;
        d.Add(key);
        // The type's index keeps an int apart from a float that has the same bits.
        d.Add(value.index());
        if (const int* i = std::get_if<int>(&value)) {
            // Through 32 unsigned bits, -1 adds 0xFFFFFFFF and is not sign-extended to 64 bits.
            d.Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(*i)));
        } else if (const float* f = std::get_if<float>(&value)) {
            d.Add(engine::BitCast<std::uint32_t>(*f));
        } else {
            d.Add(std::get<std::string>(value));
        }
    }
    return d.value();
}

std::string MatchHash::Text(std::uint64_t hash) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(hash));
    return buffer;
}
