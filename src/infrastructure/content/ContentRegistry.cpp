/*
 * Files entry pointers in one table per value type and finds them there. A table holds a slot for
 * the single entry and a map by id for direct lookups, plus a flat list that `All` hands out. Both
 * register methods detect a collision before they touch that list, so the lookups and the list
 * agree.
 */
#include "infrastructure/content/ContentRegistry.h"

#include <fmt/format.h>

#include "infrastructure/content/ContentEntry.h"

namespace Infrastructure {

void ContentRegistry::RegisterSingle(const IContentEntry& entry) {
    Table& table = _tables[entry.ValueType()];
    if (table.single) {
        throw DuplicateKeyException(
            fmt::format("Already registered single entry of type: [ {} ]", entry.ValueTypeName()));
    }
    table.single = &entry;
    // Goes to the front because identified entries may have come earlier: [a, b] becomes [single,
    // a, b].
    table.all.insert(table.all.begin(), &entry);
}

void ContentRegistry::RegisterIdentified(const IContentEntry& entry) {
    // Such an entry is missing from `All` too, not just from `Find`.
    if (entry.Id().empty()) return;
    Table& table = _tables[entry.ValueType()];
    if (!table.byId.try_emplace(entry.Id(), &entry).second) {
        throw DuplicateKeyException(fmt::format("Already registered entry of type: [ {} ] with id: [ {} ]  ",
                                                entry.ValueTypeName(), entry.Id()));
    }
    table.all.push_back(&entry);
}

const IContentEntry* ContentRegistry::FindSingle(std::type_index type) const {
    const Table* table = FindTable(type);
    return table ? table->single : nullptr;
}

const IContentEntry* ContentRegistry::Find(std::type_index type, const std::string& id) const {
    const Table* table = FindTable(type);
    if (!table) return nullptr;
    const auto found = table->byId.find(id);
    return found == table->byId.end() ? nullptr : found->second;
}

std::span<const IContentEntry* const> ContentRegistry::All(std::type_index type) const {
    const Table* table = FindTable(type);
    if (!table) return {};
    return table->all;
}

// Uses `find` rather than `[]`, so asking for an unknown type adds no table.
const ContentRegistry::Table* ContentRegistry::FindTable(std::type_index type) const {
    const auto found = _tables.find(type);
    return found == _tables.end() ? nullptr : &found->second;
}

}  // namespace Infrastructure
