#pragma once

#include <vector>

#include "corvantis/collections/SimpleList.h"
#include "engine/scene/Component.h"

/// Pools of inactive copies of a template, for short-lived objects. The taker activates, parents and places a copy;
/// giving it back deactivates it. The last one given back is the first to come out; destroyed ones are passed over.
///
/// Each template has two pools. `keep` takes from the one whose copies survive scene loads, and a copy goes back to
/// that one when it lies in no scene of the content folder, whichever it came from.
namespace Generic::TemplatePoolExt {

namespace Internal {

using FreeList = std::vector<Engine::Handle<Engine::Component>>;

[[nodiscard]] Engine::Component& Allocate(const Engine::Component& source, int batchCount, bool keep);
[[nodiscard]] FreeList& FreeListFor(const Engine::Component& source, const Engine::Component& instance);
void Retrieve(FreeList& freeList, Engine::Component& instance);

}  // namespace Internal

/// An empty pool is first filled with `batchCount` copies, at least one.
template <class T>
[[nodiscard]] T& AllocateInstance(const T& source, int batchCount = 1, bool keep = false) {
    return static_cast<T&>(Internal::Allocate(source, batchCount, keep));
}

/// Appends `count` copies to the buffer.
template <class T>
void AllocateInstances(const T& source, Corvantis::SimpleList<Engine::Handle<T>>& buffer, int count = 1,
                       bool keep = false) {
    for (int i = 0; i < count; ++i) buffer.Add(AllocateInstance(source, 1, keep));
}

/// Gives a copy back and empties the handle.
template <class T>
void RetrieveInstance(const T& source, Engine::Handle<T>& instance) {
    if (!instance) return;
    T& copy = *std::exchange(instance, nullptr);
    Internal::Retrieve(Internal::FreeListFor(source, copy), copy);
}

/// Gives all back, to the pool of the first one, and empties the buffer.
template <class T>
void RetrieveInstances(const T& source, Corvantis::SimpleList<Engine::Handle<T>>& buffer) {
    Internal::FreeList* freeList = nullptr;
    for (T* instance : buffer) {
        if (!instance) continue;
        if (!freeList) freeList = &Internal::FreeListFor(source, *instance);
        Internal::Retrieve(*freeList, *instance);
    }
    buffer.Clear();
}

}  // namespace Generic::TemplatePoolExt
