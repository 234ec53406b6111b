/*
 * Resolves the names of nodes and components written in a template's file. `FindObject` splits a
 * reference at its colon, `FindNode` finds the node by steps from the origin or by a widening
 * search, and `ComponentKey` picks a component on it. The helpers return null for no match and
 * `FindNode` turns that into an exception, while an ambiguous name throws at once. Nodes newer
 * than `lastKnownId` are passed over throughout.
 */
#include "engine/assets/NodeQuery.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/scene/Transform.h"
#include "runtime/core/Text.h"
#include "runtime/reflection/TypeRegistry.h"

namespace Engine::Internal {
namespace {

bool IsKnown(const NodeQuery& query, const Transform* node) {
    // Null counts as unknown, so callers can pass on the result of a lookup untested.
    return node && node->GetSceneObject().InstanceId() <= query.lastKnownId;
}

Transform* FollowFromOrigin(const NodeQuery& query, std::string_view path) {
    Transform* node = &query.origin->GetTransform();
    for (const std::string& step : Text::Split(path, '/')) {
        if (step == "..") {
            // A step above the root gives null, which ends the walk below.
            node = node == &query.root->GetTransform() ? nullptr : node->Parent();
        } else if (step != ".") {
            node = node->Find(step);
        }
        if (!IsKnown(query, node)) return nullptr;
    }
    return node;
}

Transform* FindShallowest(const NodeQuery& query, Transform& branch, std::string_view path) {
    // Goes down one level at a time, gathering the next while testing this one. The whole level is
    // tested before a match is returned, so that two equally deep matches are reported instead of
    // the first being taken; deeper ones do not matter.
    for (std::vector<Transform*> level{&branch}; !level.empty();) {
        Transform* match = nullptr;
        std::vector<Transform*> below;
        for (const Transform* node : level) {
            below.insert(below.end(), node->Children().begin(), node->Children().end());
            Transform* candidate = node->Find(path);
            if (!IsKnown(query, candidate)) continue;
            if (match) {
                throw ContentException(fmt::format("[ {} ] may be [ {} ] or [ {} ]: give more of the path.", path,
                                                   match->GetSceneObject().HierarchyPath(),
                                                   candidate->GetSceneObject().HierarchyPath()));
            }
            match = candidate;
        }
        if (match) return match;
        level = std::move(below);
    }
    return nullptr;
}

Transform* SearchOutwards(const NodeQuery& query, std::string_view path) {
    // The origin must be the root or lie below it, as only the root ends a climb without a match.
    // The nearest branch with a match wins, and an ambiguity there throws even if a wider search
    // would find more.
    for (Transform* branch = &query.origin->GetTransform();; branch = branch->Parent()) {
        Transform* match = FindShallowest(query, *branch, path);
        if (match || branch == &query.root->GetTransform()) return match;
    }
}

}  // namespace

ComponentKey ComponentKey::Parse(std::string_view text) {
    const size_t mark = text.find('~');
    const std::string_view name = text.substr(0, mark);
    // "Image" means the first, "Image~2" the second. What cannot be read as a number becomes 0 and
    // is refused with the other values below 1.
    const int ordinal = mark == std::string_view::npos ? 1 : Text::TryParse<int>(text.substr(mark + 1)).value_or(0);
    if (ordinal < 1) throw ContentException("After \"~\" comes the component's number, from 1.");

    const auto types = TypeRegistry::FindByName(name, typeid(Component));
    if (types.empty()) throw ContentException(fmt::format("No registered component is named [ {} ].", name));
    if (types.size() > 1)
        throw ContentException(fmt::format("Several types are named [ {} ]: give the full name.", name));
    return {types.front(), ordinal};
}

Component* ComponentKey::FindOn(const SceneObject& object) const {
    // The name of the transform's type or of one of its bases gives the transform, whatever the
    // ordinal.
    if (TypeRegistry::RefTo(object.GetTransform()).type->IsAssignableTo(*type)) return &object.GetTransform();
    int seen = 0;
    for (Component* component : object.Components()) {
        // Only components of the very type are counted, so for "AudioSource~2" other kinds in
        // between do not shift the number.
        if (typeid(*component) == *type->id && ++seen == ordinal) return component;
    }
    return nullptr;
}

SceneObject& NodeQuery::FindNode(std::string_view path) const {
    if (path.empty()) return *root;
    const Transform* node = path.starts_with('.') ? FollowFromOrigin(*this, path) : SearchOutwards(*this, path);
    if (!node) throw ContentException(fmt::format("There is no node [ {} ] in [ {} ].", path, root->Name()));
    return node->GetSceneObject();
}

Object& NodeQuery::FindObject(std::string_view reference, const ObjectFilter& filter) const {
    // In "Panel:Image" the node is "Panel"; in ":Image" the path is empty, which means the root.
    const size_t colon = reference.find(':');
    SceneObject& node = FindNode(reference.substr(0, colon));

    std::vector<Object*> candidates;
    if (colon == std::string_view::npos) {
        candidates.push_back(&node);
        candidates.insert(candidates.end(), node.Components().begin(), node.Components().end());
    } else if (Component* named = ComponentKey::Parse(reference.substr(colon + 1)).FindOn(node)) {
        candidates.push_back(named);
    }

    // A component picked by name must pass the filter too. If none had that name the list is
    // empty, and the same exception follows.
    const auto found = std::ranges::find_if(candidates, [&filter](Object* object) { return filter.accepts(*object); });
    if (found != candidates.end()) return **found;
    const TypeInfo* wanted = TypeRegistry::Find(filter.type);
    throw ContentException(fmt::format("Node [ {} ] has no such component of type [ {} ].", node.HierarchyPath(),
                                       wanted ? wanted->name : filter.type.name()));
}

}  // namespace Engine::Internal
