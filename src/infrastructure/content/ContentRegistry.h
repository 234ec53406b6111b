#pragma once

#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Infrastructure {

class IContentEntry;

/// The tables of one `ContentManagementSystem`: per value type, at most one single entry and any number by id.
/// It refers to the entries and owns none.
class ContentRegistry {
public:
    /// Both throw when the place is taken, and the earlier entry stays. An empty id is not filed.
    void RegisterSingle(const IContentEntry& entry);
    void RegisterIdentified(const IContentEntry& entry);

    [[nodiscard]] const IContentEntry* FindSingle(std::type_index type) const;
    [[nodiscard]] const IContentEntry* Find(std::type_index type, const std::string& id) const;
    /// The single entry first, then the others in the order of their registration.
    [[nodiscard]] std::span<const IContentEntry* const> All(std::type_index type) const;

private:
    struct Table {
        const IContentEntry* single = nullptr;
        std::unordered_map<std::string, const IContentEntry*> byId;
        std::vector<const IContentEntry*> all;
    };

    [[nodiscard]] const Table* FindTable(std::type_index type) const;

    std::unordered_map<std::type_index, Table> _tables;
};

}  // namespace Infrastructure
