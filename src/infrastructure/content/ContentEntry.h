#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "infrastructure/content/ContentRegistry.h"
#include "runtime/core/Exception.h"
#include "runtime/core/TypeName.h"
#include "runtime/reflection/Reflect.h"

namespace Infrastructure {

/// One configuration value, as the content management system files it.
class IContentEntry {
public:
    virtual ~IContentEntry() = default;

    [[nodiscard]] virtual const std::type_info& ValueType() const = 0;
    [[nodiscard]] virtual const std::string& ValueTypeName() const = 0;
    /// Empty for a single entry.
    [[nodiscard]] virtual std::string Id() const = 0;

    virtual void Register(ContentRegistry& registry) const = 0;
};

template <class T>
class ContentEntry : public IContentEntry {
public:
    /// A polymorphic value is held by pointer, so that content can pick a derived kind with "$type".
    using Stored = std::conditional_t<std::is_polymorphic_v<T>, std::shared_ptr<const T>, T>;

    ContentEntry() = default;
    explicit ContentEntry(Stored value) : _value(std::move(value)) {}

    [[nodiscard]] const std::type_info& ValueType() const final { return typeid(T); }
    [[nodiscard]] const std::string& ValueTypeName() const final { return TypeName<T>(); }

    [[nodiscard]] const T& Value() const {
        if constexpr (std::is_polymorphic_v<T>) {
            return Require(_value, ValueTypeName());
        } else {
            return _value;
        }
    }
    operator const T&() const { return Value(); }

private:
    Stored _value{};

    REFLECT(ContentEntry, (), _value)
};

/// The one value of its type, found by that type alone.
template <class T>
class SingleContentEntry final : public ContentEntry<T> {
public:
    using ContentEntry<T>::ContentEntry;

    [[nodiscard]] std::string Id() const override { return {}; }
    void Register(ContentRegistry& registry) const override { registry.RegisterSingle(*this); }

    REFLECT(SingleContentEntry, (ContentEntry<T>))
};

/// One of many values of its type, found by the type and an id.
template <class T>
class IdentifiableContentEntry final : public ContentEntry<T> {
public:
    IdentifiableContentEntry() = default;
    IdentifiableContentEntry(std::string id, ContentEntry<T>::Stored value)
        : ContentEntry<T>(std::move(value)), id(std::move(id)) {}

    [[nodiscard]] std::string Id() const override { return id; }
    void Register(ContentRegistry& registry) const override { registry.RegisterIdentified(*this); }

    [[nodiscard]] std::string ToString() const { return "Entry Type: [ " + TypeName<T>() + " ] Id: [ " + id + " ]"; }

    std::string id;

    REFLECT(IdentifiableContentEntry, (ContentEntry<T>), id)
};

}  // namespace Infrastructure
