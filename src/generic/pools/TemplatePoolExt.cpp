/*
 * Keeps two stacks of inactive copies for each template, filed under the template's instance id.
 * Allocation pops from the stack that `keep` selects and instantiates only when no live copy is
 * left there. Giving back picks a stack by the copy's scene, then deactivates the copy and pushes
 * it.
 */
#include "generic/pools/TemplatePoolExt.h"

#include <unordered_map>

#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "runtime/core/Static.h"

namespace Generic::TemplatePoolExt::Internal {

using namespace Engine;

namespace {

struct Pools {
    FreeList inScenes;
    FreeList persistent;
};

FreeList& FreeListOf(const Component& source, bool isPersistent) {
    Pools& pools = Static<std::unordered_map<uint64_t, Pools>>()[source.InstanceId()];
    return isPersistent ? pools.persistent : pools.inScenes;
}

Component& MakeInstance(const Component& source, bool keep) {
    Component& instance = Instantiate(source);
    if (keep) Scenes::KeepAcrossLoads(instance.GetSceneObject());
    instance.GetSceneObject().SetActive(false);
    return instance;
}

}  // namespace

Component& Allocate(const Component& source, int batchCount, bool keep) {
    FreeList& freeList = FreeListOf(source, keep);
    while (!freeList.empty()) {
        Component* instance = freeList.back();
        // Popped before the test, so the handle of a destroyed object leaves the pool for good.
        freeList.pop_back();
        if (instance) return *instance;
    }

    // Counts from 1 because the last copy is returned, not pooled: a `batchCount` of 4 pools
    // three.
    for (int i = 1; i < batchCount; ++i) freeList.push_back(MakeInstance(source, keep));
    return MakeInstance(source, keep);
}

FreeList& FreeListFor(const Component& source, const Component& instance) {
    return FreeListOf(source, Require(instance.GetSceneObject().GetScene(), "scene of an instance").BuildIndex() < 0);
}

void Retrieve(FreeList& freeList, Component& instance) {
    instance.GetSceneObject().SetActive(false);
    freeList.push_back(instance);
}

}  // namespace Generic::TemplatePoolExt::Internal
