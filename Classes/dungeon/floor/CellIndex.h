#pragma once

#include <bit>
#include <cstdint>
#include <unordered_map>

#include "engine/core/Geometry.h"

/// Finds the first thing that was entered at exactly a position. It owns nothing.
template <class T>
class CellIndex {
public:
    void add(eng::Vec2 position, T* thing) { things.try_emplace(keyOf(position), thing); }
    void clear() { things.clear(); }

    T* find(eng::Vec2 position) const {
        const auto found = things.find(keyOf(position));
        return found == things.end() ? nullptr : found->second;
    }

private:
    /// Adding zero turns -0 into 0.
    static std::uint64_t keyOf(eng::Vec2 position) {
        return std::uint64_t{std::bit_cast<std::uint32_t>(position.x + 0.0f)} << 32 |
               std::bit_cast<std::uint32_t>(position.y + 0.0f);
    }

    std::unordered_map<std::uint64_t, T*> things;
};
