#pragma once

#include <memory>
#include <ranges>
#include <string>

#include "infrastructure/values/Configurer.h"
#include "runtime/core/TypeName.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

template <class T>
struct ValueRef;

/// Typed values that configs share by GUID instead of copying them. A GUID filed under another type is not found.
/// To use it, await `InitializeAsync` and install it in `ValueManager`; the game's own start-up does neither.
class ValueManagementSystem {
public:
    explicit ValueManagementSystem(std::shared_ptr<IConfigurer> configurer);

    /// Fails at the first malformed or repeated GUID; the entries before it stay filed.
    Task<> InitializeAsync(CancellationToken token = {});

    /// Remembers in the reference where the value was found.
    template <class T>
    bool TryGet(const ValueRef<T>& reference, T& value) const {
        const auto& values = ValueShortcut<T>::Values();
        const auto holdsIt = [&](int index) {
            return index >= 0 && index < CountOf(values) && values[index].guid == reference.guid;
        };
        const int index = holdsIt(reference.index) ? reference.index : IndexOf(reference.guid);
        if (!holdsIt(index)) {
            value = T{};
            return false;
        }
        reference.index = index;
        value = values[index].value;
        return true;
    }

    template <class T>
    bool TryGet(Guid guid, T& value) const {
        return TryGet(ValueRef<T>(guid, NO_INDEX), value);
    }

    /// Throws when there is no such value.
    template <class T>
    [[nodiscard]] T Get(const ValueRef<T>& reference) const {
        T value{};
        if (!TryGet(reference, value)) ThrowNotFound(TypeName<T>(), reference.guid);
        return value;
    }

    template <class T>
    [[nodiscard]] T Get(Guid guid) const {
        return Get(ValueRef<T>(guid, NO_INDEX));
    }

    /// A view of every value of the type, in the order of filing.
    template <class T>
    [[nodiscard]] auto GetAll() const {
        return ValueShortcut<T>::Values() | std::views::transform(&ValueShortcut<T>::value);
    }

private:
    static constexpr int NO_INDEX = -1;

    [[noreturn]] static void ThrowNotFound(const std::string& typeName, Guid guid);

    Task<> LoadAndFile(CancellationToken token);
    [[nodiscard]] int IndexOf(Guid guid) const;

    std::shared_ptr<IConfigurer> _configurer;
    GuidToIndex _guidToIndex;
    TaskScope _tasks;
};

}  // namespace Infrastructure
