#pragma once

#include <functional>
#include <string>
#include <utility>

#include "corvantis/services/StaticWrapper.h"
#include "infrastructure/values/ValueManagementSystem.h"

namespace Infrastructure {

/// The lookups of the installed `ValueManagementSystem`, each by a `Guid` or a `ValueRef<T>`.
class ValueManager : public Corvantis::StaticWrapper<ValueManagementSystem> {
public:
    template <class T>
    [[nodiscard]] static T Get(const auto& key) {
        return Instance().template Get<T>(key);
    }

    template <class T>
    static bool TryGet(const auto& key, T& value) {
        return Instance().TryGet(key, value);
    }

    template <class T>
    [[nodiscard]] static auto GetAll() {
        return Instance().GetAll<T>();
    }
};

/// Points at a shared value. Two are equal when their GUIDs are.
template <class T>
struct ValueRef {
    Guid guid;
    /// Where the value was last found: only a hint.
    mutable int index = 0;

    ValueRef() = default;
    ValueRef(Guid guid, int index) : guid(guid), index(index) {}
    ValueRef(const std::string& text) : guid(ParseGuid(text)) {}

    [[nodiscard]] bool IsEmpty() const { return guid.IsEmpty(); }
    [[nodiscard]] T Value() const { return ValueManager::Get<T>(*this); }
    operator T() const { return Value(); }

    bool operator==(const ValueRef& other) const { return guid == other.guid; }

    REFLECT(ValueRef, (), guid)
};

/// A config's field that holds a GUID as it was authored, and parses it on first use. An empty one throws then.
template <class TContent>
class ValueContainer {
public:
    ValueContainer() = default;
    explicit ValueContainer(std::string guid) : _guid(std::move(guid)) {}

    [[nodiscard]] const std::string& GuidText() const { return _guid; }
    /// Also forgets the reference parsed from the former text.
    void SetGuidText(std::string guid) { *this = ValueContainer(std::move(guid)); }
    [[nodiscard]] bool IsEmpty() const { return _guid.empty(); }

    [[nodiscard]] const ValueRef<TContent>& GetValueRef() const {
        if (_valueRef.IsEmpty()) _valueRef = _guid;
        return _valueRef;
    }
    [[nodiscard]] TContent GetValue() const { return GetValueRef().Value(); }

    bool operator==(const ValueContainer& other) const { return _guid == other._guid; }

private:
    std::string _guid;
    mutable ValueRef<TContent> _valueRef;

    REFLECT(ValueContainer, (), _guid)
};

}  // namespace Infrastructure

template <class T>
struct std::hash<Infrastructure::ValueRef<T>> {
    size_t operator()(const Infrastructure::ValueRef<T>& reference) const { return std::hash<Guid>()(reference.guid); }
};

template <class T>
struct std::hash<Infrastructure::ValueContainer<T>> {
    size_t operator()(const Infrastructure::ValueContainer<T>& container) const {
        return std::hash<std::string>()(container.GuidText());
    }
};
