#pragma once

#include <memory>
#include <vector>

#include "generic/collections/EnumValue.h"

namespace Tessaply {

/// One stored slot per member of an enum, found by the member's position among the declared values.
///
///     "statsInfo": { "values": { "Health": …, "Damage": … } }
///
/// Written that way it has every slot, and those left out hold defaults. Written as a list of records it has just those
/// records, whatever members they name. Until it is loaded or `Fill`ed it has no slots, and every lookup throws.
template <ReflectedEnum TEnum, class TValue = EmptyStruct>
class EnumArray {
public:
    using Slot = EnumValue<TEnum, TValue>;

    static constexpr bool IS_REORDERABLE = false;

    [[nodiscard]] int Lenght() const { return static_cast<int>(_values.size()); }

    Slot& operator[](int index) { return At(_values, index); }
    const Slot& operator[](int index) const { return At(_values, index); }
    Slot& operator[](TEnum member) { return At(_values, GetIndexOf(member)); }
    const Slot& operator[](TEnum member) const { return At(_values, GetIndexOf(member)); }

    [[nodiscard]] auto begin() const { return _values.begin(); }
    [[nodiscard]] auto end() const { return _values.end(); }

    /// Gives every member a slot with the default value, for an array that is built in code.
    void Fill() { Placement::Prepare(_values); }

    static void Describe(TypeBuilder<EnumArray>& type) {
        type.template Convert<Internal::EnumRecordsConverter<Placement, Slot>>("_values", &EnumArray::_values);
    }

protected:
    [[nodiscard]] static int GetIndexOf(TEnum member) {
        return Corvantis::EnumExt::EnumToIndex<TEnum>::GetIndex(member);
    }

private:
    struct Placement {
        static void Prepare(std::vector<Slot>& slots) {
            slots.clear();
            for (const TEnum member : EnumValues<TEnum>()) slots.push_back({member, {}, EnumName(member)});
        }

        static Slot& RecordFor(std::vector<Slot>& slots, TEnum member) { return At(slots, GetIndexOf(member)); }
    };

    std::vector<Slot> _values;

    REFLECT(EnumArray, (), _values)
};

/// Also stores the order in which a content tool lists the slots. Lookups ignore it.
template <ReflectedEnum TEnum, class TValue = EmptyStruct>
class ReorderableEnumArray : public EnumArray<TEnum, TValue> {
public:
    static constexpr bool IS_REORDERABLE = true;

private:
    std::vector<int> _indexes;

    REFLECT(ReorderableEnumArray, (EnumArray<TEnum, TValue>), _indexes)
};

// The same, with values that are stored with their concrete types.
template <ReflectedEnum TEnum, class TValue>
using EnumReferenceArray = EnumArray<TEnum, std::shared_ptr<TValue>>;
template <ReflectedEnum TEnum, class TValue>
using ReorderableEnumReferenceArray = ReorderableEnumArray<TEnum, std::shared_ptr<TValue>>;

}  // namespace Tessaply
