#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Corvantis {

/// A handle to something in the world. Ids are reused; the generation tells a stale handle from the id's new owner.
/// Only `EntitiesState` makes live ones.
struct Entity {
    static constexpr uint16_t GENERATION_ZERO = 0;
    static const Entity EMPTY;

    uint16_t id = 0;
    uint16_t generation = GENERATION_ZERO;

    /// A new entity of the current world. The name only documents the call.
    [[nodiscard]] static Entity Create(std::string_view name = {});

    [[nodiscard]] constexpr bool IsEmpty() const { return generation == GENERATION_ZERO; }

    /// Orders by id alone, whereas `==` also compares the generation.
    [[nodiscard]] constexpr int CompareTo(Entity other) const { return id - other.id; }
    [[nodiscard]] constexpr int GetHashCode() const { return id ^ generation; }
    [[nodiscard]] std::string ToString() const;

    bool operator==(const Entity&) const = default;
};

inline constexpr Entity Entity::EMPTY{};

}  // namespace Corvantis

template <>
struct std::hash<Corvantis::Entity> {
    size_t operator()(Corvantis::Entity entity) const noexcept { return static_cast<size_t>(entity.GetHashCode()); }
};
