#pragma once

#include <memory>
#include <ranges>
#include <string>

#include "infrastructure/content/ContentEntry.h"
#include "infrastructure/content/IContentConfigurer.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

/// The game's configuration entries, found by their type, or by their type and an id. Filled once, then only read.
class ContentManagementSystem {
public:
    explicit ContentManagementSystem(std::shared_ptr<IContentConfigurer> configurer);

    /// Fails at the first entry that collides with an earlier one; those before it stay registered.
    Task<> InitializeAsync(CancellationToken token = {});
    void Dispose();

    /// Both throw when there is no such entry.
    template <class T>
    [[nodiscard]] const T& Get() const {
        return As<T>(GetSingleEntry(typeid(T), TypeName<T>())).Value();
    }
    template <class T>
    [[nodiscard]] const T& Get(const std::string& id) const {
        return As<T>(GetEntry(typeid(T), TypeName<T>(), id)).Value();
    }

    template <class T>
    [[nodiscard]] bool Has() const {
        return _registry.FindSingle(typeid(T)) != nullptr;
    }
    template <class T>
    [[nodiscard]] bool Has(const std::string& id) const {
        return _registry.Find(typeid(T), id) != nullptr;
    }

    /// A view of every `ContentEntry<T>`: the single one first, then the others in the order of their registration.
    template <class T>
    [[nodiscard]] auto GetAll() const {
        return _registry.All(typeid(T)) | std::views::transform(&As<T>);
    }

private:
    template <class T>
    static const ContentEntry<T>& As(const IContentEntry* entry) {
        return static_cast<const ContentEntry<T>&>(*entry);
    }

    Task<> LoadAndRegister(CancellationToken token);

    const IContentEntry* GetSingleEntry(const std::type_info& type, const std::string& typeName) const;
    const IContentEntry* GetEntry(const std::type_info& type, const std::string& typeName, const std::string& id) const;

    std::shared_ptr<IContentConfigurer> _configurer;
    ContentRegistry _registry;
    TaskScope _tasks;
};

}  // namespace Infrastructure
