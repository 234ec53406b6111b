#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A name as a number, the same in every run: what shader properties and animator parameters are looked up by.
/// It converts from text; on a hot path, keep it in a constant: `constexpr NameId DO_RUN = "do_run";`
class NameId {
public:
    constexpr NameId() = default;
    constexpr NameId(std::string_view name) { *this = Append(name); }
    constexpr NameId(const char* name) : NameId(std::string_view(name)) {}
    NameId(const std::string& name) : NameId(std::string_view(name)) {}

    /// The id of this name with `suffix` after it.
    [[nodiscard]] constexpr NameId Append(std::string_view suffix) const {
        NameId result = *this;
        for (const char letter : suffix) result._hash = (result._hash ^ static_cast<uint8_t>(letter)) * FNV_PRIME;
        return result;
    }

    auto operator<=>(const NameId&) const = default;

private:
    static constexpr uint64_t FNV_BASIS = 0xcbf29ce484222325;
    static constexpr uint64_t FNV_PRIME = 0x100000001b3;

    uint64_t _hash = FNV_BASIS;
};

}  // namespace Engine
