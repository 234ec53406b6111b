#pragma once

#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "generic/scene/AdvancedDataAsset.h"
#include "runtime/core/Convert.h"
#include "runtime/core/Guid.h"
#include "runtime/core/Static.h"

namespace Infrastructure {

/// For each GUID, the position of its value in the list of its own type.
using GuidToIndex = std::unordered_map<Guid, int>;

/// Throws for a text that is no GUID.
[[nodiscard]] Guid ParseGuid(const std::string& text);

/// Every value of type `T` filed so far, in that order. The list belongs to the process and is never cleared.
template <class T>
struct ValueShortcut {
    Guid guid;
    T value;

    [[nodiscard]] static std::vector<ValueShortcut>& Values() { return Static<std::vector<ValueShortcut>>(); }
};

/// A shared value with the GUID by which configs point at it.
class IValueEntry {
public:
    std::string guid;

    virtual ~IValueEntry() = default;

    [[nodiscard]] virtual std::any Value() const = 0;
    virtual void SetValue(const std::any& value) = 0;

    /// Files the value in the list of its type. Throws for a GUID that is malformed or already in `guidToIndex`.
    virtual void RegisterShortcut(GuidToIndex& guidToIndex) const = 0;

protected:
    /// Returns the parsed GUID.
    Guid AddIndex(GuidToIndex& guidToIndex, int index) const;

    REFLECT(IValueEntry, (), guid)
};

/// Register each `ValueEntry<T>` that content uses, so that "$type" can name it.
template <class T>
class ValueEntry final : public IValueEntry {
public:
    [[nodiscard]] std::any Value() const override { return _value; }

    void SetValue(const std::any& value) override {
        const T* typed = std::any_cast<T>(&value);
        if (!typed) throw InvalidCastException();
        _value = *typed;
    }

    void RegisterShortcut(GuidToIndex& guidToIndex) const override {
        auto& values = ValueShortcut<T>::Values();
        values.push_back({AddIndex(guidToIndex, CountOf(values)), _value});
    }

private:
    T _value{};

    REFLECT(ValueEntry, (IValueEntry), _value)
};

using ValueEntries = std::vector<std::shared_ptr<const IValueEntry>>;

struct ValueEntryDatabase final : Generic::AdvancedDataAsset {
    ValueEntries entries;

    REFLECT(ValueEntryDatabase, (Generic::AdvancedDataAsset), entries)
};

}  // namespace Infrastructure
