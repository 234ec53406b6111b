#pragma once

#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

#include "corvantis/services/ContextServiceLocator.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"

namespace Generic::Internal {

/// What a single instance is filed under.
template <class TContext>
struct TemplateKey {
    Engine::Handle<const Engine::Component> source;
    TContext context{};

    bool operator==(const TemplateKey&) const = default;
};

template <class T, class TContext>
using SingleInstances = Corvantis::ServiceLocator<TemplateKey<TContext>, Engine::Handle<T>>;

}  // namespace Generic::Internal

template <class TContext>
struct std::hash<Generic::Internal::TemplateKey<TContext>> {
    size_t operator()(const Generic::Internal::TemplateKey<TContext>& key) const {
        return key.source.InstanceId() * 31 + std::hash<TContext>()(key.context);
    }
};

/// Keeps at most one instance of a template, or of a template for each context, across scene loads.
/// An instance that has been destroyed counts as absent. A context is any value that can be hashed and compared.
namespace Generic::TemplateExt {

using NoContext = std::monostate;

/// Null when there is none.
template <class T, class TContext = NoContext>
[[nodiscard]] T* FindSingleInstance(const T& source, const TContext& context = {}) {
    return Internal::SingleInstances<T, TContext>::GetService({&source, context});
}

template <class T, class TContext = NoContext>
[[nodiscard]] bool HasSingleInstance(const T& source, const TContext& context = {}) {
    return FindSingleInstance(source, context) != nullptr;
}

template <class T, class TContext>
bool TryGetSingleInstance(const T& source, const TContext& context, T*& instance) {
    return (instance = FindSingleInstance(source, context)) != nullptr;
}

template <class T>
bool TryGetSingleInstance(const T& source, T*& instance) {
    return TryGetSingleInstance(source, NoContext(), instance);
}

/// Copies the template when there is no instance, and then hands the copy to `onCreate`.
template <class T, class TContext>
    requires(!std::is_invocable_v<TContext, T&>)
T& GetSingleInstance(const T& source, const TContext& context,
                     const std::type_identity_t<ActionOf<T&>>& onCreate = {}) {
    if (T* present = FindSingleInstance(source, context)) return *present;

    T& instance = Engine::Instantiate(source);
    Engine::Scenes::KeepAcrossLoads(instance.GetSceneObject());
    Internal::SingleInstances<T, TContext>::SetService({&source, context}, instance);
    onCreate.TryInvoke(instance);
    return instance;
}

template <class T>
T& GetSingleInstance(const T& source, const std::type_identity_t<ActionOf<T&>>& onCreate = {}) {
    return GetSingleInstance(source, NoContext(), onCreate);
}

/// Forgets the instance at once; its object goes at the end of the frame.
template <class T, class TContext = NoContext>
void DestroySingleInstance(const T& source, const TContext& context = {}) {
    T* instance = FindSingleInstance(source, context);
    Internal::SingleInstances<T, TContext>::RemoveContext({&source, context});
    if (instance) Engine::Destroy(instance->GetSceneObject());
}

/// A snapshot of the instances of all templates of type `T`.
template <class T, class TContext = NoContext>
[[nodiscard]] std::vector<Engine::Handle<T>> GetInstancesEnumerator() {
    auto instances = Internal::SingleInstances<T, TContext>::GetServicesEnumerable();
    std::erase_if(instances, [](const Engine::Handle<T>& instance) { return !instance; });
    return instances;
}

}  // namespace Generic::TemplateExt
