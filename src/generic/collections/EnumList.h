#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "generic/collections/EnumValue.h"

namespace Tessaply {

/// Pairs of an enum member and a value, in the order in which they were authored.
///
///     "statsToShow": { "elements": { "Damage": …, "Health": … } }
///
/// Written as a list of records instead, it may name a member more than once.
template <ReflectedEnum TEnum, class TValue>
class EnumList {
public:
    using Entry = EnumValueEditableEnum<TEnum, TValue>;

    [[nodiscard]] int Count() const { return static_cast<int>(_elements.size()); }

    Entry& operator[](int index) { return At(_elements, index); }
    const Entry& operator[](int index) const { return At(_elements, index); }

    [[nodiscard]] auto begin() const { return _elements.begin(); }
    [[nodiscard]] auto end() const { return _elements.end(); }

    void Add(Entry entry) { _elements.push_back(std::move(entry)); }

    static void Describe(TypeBuilder<EnumList>& type) {
        type.template Convert<Internal::EnumRecordsConverter<Placement, Entry>>("_elements", &EnumList::_elements);
    }

private:
    struct Placement {
        static void Prepare(std::vector<Entry>& entries) { entries.clear(); }

        static Entry& RecordFor(std::vector<Entry>& entries, TEnum member) {
            return entries.emplace_back(Entry{member, {}, EnumName(member)});
        }
    };

    std::vector<Entry> _elements;

    REFLECT(EnumList, (), _elements)
};

/// An `EnumList` that also finds its entries by member; of two with one member, the later.
/// Only `OnAfterDeserialize` builds that index: call it after `Add`. A lookup before its first run throws.
template <ReflectedEnum TEnum, class TValue>
class EnumDictionary : public EnumList<TEnum, TValue> {
    using List = EnumList<TEnum, TValue>;

public:
    using List::operator[];

    /// Throws for a member without an entry.
    List::Entry& operator[](TEnum member) { return (*this)[GetIndexOf(member)]; }
    const List::Entry& operator[](TEnum member) const { return (*this)[GetIndexOf(member)]; }

    bool TryGetValue(TEnum member, TValue& value) const {
        int position = 0;
        return TryGetValue(member, value, position);
    }

    /// `position` is the entry's place in the list, or -1.
    bool TryGetValue(TEnum member, TValue& value, int& position) const {
        position = GetIndexOf(member);
        value = position >= 0 ? (*this)[position].value : TValue{};
        return position >= 0;
    }

    void OnAfterDeserialize() {
        auto& positions = _enumIndexToIndex.emplace();
        positions.fill(-1);
        for (int i = 0; i < this->Count(); ++i) positions[Slots::GetIndex((*this)[i].enumValue)] = i;
    }

protected:
    [[nodiscard]] int GetIndexOf(TEnum member) const {
        return Require(_enumIndexToIndex, "index of an enum dictionary")[Slots::GetIndex(member)];
    }

private:
    using Slots = Corvantis::EnumExt::EnumToIndex<TEnum>;

    std::optional<std::array<int, Corvantis::EnumExt::EnumValues<TEnum>::ENUM_LENGHT>> _enumIndexToIndex;

    REFLECT(EnumDictionary, (List))
};

}  // namespace Tessaply
