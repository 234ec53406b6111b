/*
 * Turns template and scene files into object trees in two passes. The first walks the JSON through
 * includes, children and overrides, creates nodes and components, and applies settings at once,
 * but only queues component fields and placements. The second, handed out as the draft's callback,
 * replays both queues in the order they were filled. Queued statements point into the scopes, the
 * nodes and the parsed JSON, so the callback shares ownership of the builder and the asset.
 */
#include "engine/assets/TemplateBuilder.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Template.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "runtime/core/Convert.h"
#include "runtime/reflection/TypeRegistry.h"
#include "runtime/reflection/ValueSerializers.h"

namespace Engine::Internal {
namespace {

// The first letter alone tells components from the lowercase words of the format: "Camera" is
// taken for a type, while "camera" goes on to `ApplySetting` and fails there.
bool NamesComponent(std::string_view key) {
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

bool NamesPlacement(std::string_view key) {
    return key == "position" || key == "rotation" || key == "scale";
}

template <class T>
T ReadAs(const Json& json, JsonReader& reader) {
    T value{};
    Serializer<T>::Read(value, json, reader);
    return value;
}

void Place(Transform& transform, std::string_view key, const Json& json, JsonReader& reader) {
    if (key == "position") transform.SetLocalPosition(ReadAs<Vec3>(json, reader));
    if (key == "rotation") transform.SetLocalRotation(ReadAs<Quat>(json, reader));
    if (key == "scale") transform.SetLocalScale(ReadAs<Vec3>(json, reader));
}

// Reusing a child that is already there lets a file add to nodes that came from an include: "Arm"
// under "children" then means the included "Arm", not a second one.
SceneObject& FindOrCreateChild(const SceneObject& parent, const std::string& name) {
    if (name.empty() || name.starts_with('.') || name.find_first_of("/:#") != std::string::npos) {
        throw ContentException("A node needs a name without \"/\", \":\", \"#\" or a leading dot.");
    }
    if (const Transform* present = parent.GetTransform().Find(name)) return present->GetSceneObject();
    return Lifecycle::CreateObject(name, {.parent = &parent.GetTransform()}, std::make_unique<Transform>());
}

// The highest id in the whole subtree, the node's own included: a node 4 with children 7 and 6
// gives 7.
uint64_t LastIdIn(const SceneObject& node) {
    uint64_t last = node.InstanceId();
    for (const Transform* child : node.GetTransform().Children())
        last = std::max(last, LastIdIn(child->GetSceneObject()));
    return last;
}

/// By index, since a hook may add components and children.
void RunLoadHooks(const SceneObject& node) {
    for (size_t i = 0; i < node.Components().size(); ++i) {
        try {
            node.Components()[i]->OnContentLoaded();
        } catch (const std::exception& error) {
            // Children are visited outside the `try`, so a failure is wrapped once, with the path
            // of the node where it arose.
            throw ContentException("Node [ " + node.HierarchyPath() + " ]: " + error.what());
        }
    }
    for (int i = 0; i < node.GetTransform().ChildCount(); ++i) {
        RunLoadHooks(node.GetTransform().GetChild(i).GetSceneObject());
    }
}

}  // namespace

TemplateBuilder::Statement TemplateBuilder::Statement::Member(const Json::Member& member) const {
    // Paths grow by dots: "Arm" inside "children" becomes "children.Arm". The node is still that
    // of the enclosing statement; `ApplyChildren` and `ApplyOverrides` replace it afterwards.
    return {scope, node, path.empty() ? member.first : path + "." + member.first, member.first, &member.second};
}

void TemplateBuilder::Statement::Locate(const std::function<void(ContentReader&)>& step) const {
    // All statements of a file share its scope, so the origin is set on a copy. As the copy is
    // made at each call, steps run at completion also see the `lastKnownId` that `ApplyFile` sets
    // at its end.
    NodeQuery nodes = scope->nodes;
    nodes.origin = node;
    ContentReader reader(scope->file, &nodes);
    std::optional<JsonReader::Step> here;
    if (!path.empty()) here.emplace(reader, path);
    try {
        step(reader);
    } catch (const std::exception& error) {
        // A deeper step has already located this error in the same file, so it passes unchanged.
        // One from an included file starts with another path and is wrapped again, which adds the
        // place of the include.
        if (std::string_view(error.what()).starts_with(scope->file.relativePath + ": $")) throw;
        reader.Fail(error.what());
    }
}

std::vector<TemplateBuilder::Statement> TemplateBuilder::Statement::Members() const {
    std::vector<Statement> members;
    Locate([&](const ContentReader& reader) {
        for (const Json::Member& member : value->AsObject()) {
            // Compares addresses: if the lookup by name leads to a different entry, the name
            // occurs more than once.
            if (value->Find(member.first) != &member.second) reader.Fail("[ " + member.first + " ] is given twice.");
            members.push_back(Member(member));
        }
    });
    return members;
}

AssetDraft TemplateBuilder::Draft(const ContentFile& file) {
    const auto asset = std::make_shared<Template>(Path(file.key).filename().string());
    const auto builder = std::make_shared<TemplateBuilder>();
    builder->ApplyFile(file, asset->Root(), nullptr);
    // Has to follow the whole walk, since an include or override may still add nodes or give one
    // its own layer or transform.
    builder->InheritFromParents(asset->Root());
    // The root's own transform accounts for the one component that is allowed.
    if (file.Extension() == SCENE_EXTENSION && asset->Root().Components().size() > 1) {
        throw ContentException("$: A scene has no components of its own, only children.");
    }
    return {asset, [builder, asset] { builder->Complete(asset->Root()); }};
}

void TemplateBuilder::ApplyFile(const ContentFile& file, SceneObject& node, const Scope* includer) {
    // Only the chain of files now being applied is searched. Two includes of one file side by side
    // are fine, but A including B including A throws.
    for (const Scope* outer = includer; outer; outer = outer->includer) {
        if (outer->file.path == file.path) throw ContentException("[ " + file.key + " ] comes to include itself.");
    }
    // Statements and inner scopes keep pointers to this scope while more are added, so the
    // container must not move its elements, as a vector would when it grows.
    Scope& scope = _scopes.emplace_back(Scope{file, {.root = &node}, includer});
    ApplyNode({.scope = &scope, .node = &node, .value = &ContentLibrary::Instance().Parse(file)});
    scope.nodes.lastKnownId = LastIdIn(node);
}

// Files, children and overrides all come through here, so a nested node may have includes and
// overrides of its own.
void TemplateBuilder::ApplyNode(const Statement& description) {
    // Wherever they are written, includes come first and overrides last.
    const std::vector<Statement> members = description.Members();
    for (const Statement& member : members) {
        if (member.key == "include") ApplyIncludes(member);
    }
    for (const Statement& member : members) {
        if (NamesComponent(member.key)) {
            DeclareComponent(member);
        } else if (NamesPlacement(member.key)) {
            // Waits for `Complete`, which places nodes after the component fields are read and the
            // tree is settled.
            _placements.push_back(member);
        } else if (member.key == "children") {
            ApplyChildren(member);
        } else if (member.key != "include" && member.key != "overrides") {
            ApplySetting(member);
        }
    }
    for (const Statement& member : members) {
        if (member.key == "overrides") ApplyOverrides(member);
    }
}

void TemplateBuilder::ApplyIncludes(const Statement& includes) {
    includes.Locate([&](const ContentReader& reader) {
        const Json& keys = *includes.value;
        // A single key is treated as a list of one. Each file is applied to this same node in the
        // order given, so what a later one says of a component is read after the earlier one's.
        for (const Json& key : keys.IsArray() ? std::span(keys.AsArray()) : std::span(&keys, 1)) {
            const std::string path = reader.WholeKey(key.AsString()) + std::string(TEMPLATE_EXTENSION);
            const std::vector<ContentFile> files = ContentLibrary::Instance().Index().Find(path);
            if (files.empty()) reader.Fail("There is no template [ " + key.AsString() + " ].");
            ApplyFile(files.front(), *includes.node, includes.scope);
        }
    });
}

void TemplateBuilder::ApplyChildren(const Statement& children) {
    for (Statement child : children.Members()) {
        // Moves the statement from the parent to the child, within `Locate` so that a bad name is
        // reported at the child's own entry.
        child.Locate([&child](const ContentReader&) { child.node = &FindOrCreateChild(*child.node, child.key); });
        ApplyNode(child);
    }
}

void TemplateBuilder::ApplyOverrides(const Statement& overrides) {
    // Looks from the node that holds the overrides, not from the file's root. Targets are found
    // here, never created, unlike children.
    const NodeQuery below{.root = overrides.node, .origin = overrides.node};
    for (Statement target : overrides.Members()) {
        target.Locate([&](const ContentReader&) { target.node = &below.FindNode(target.key); });
        ApplyNode(target);
    }
}

void TemplateBuilder::DeclareComponent(const Statement& component) {
    component.Locate([&](const ContentReader& reader) {
        SceneObject& node = *component.node;
        const ComponentKey key = ComponentKey::Parse(component.key);
        if (key.type->IsAssignableTo(typeid(Transform))) _withOwnTransform.insert(&node);
        // A component that an include has made is reused. At most one is added, so "Type~3" on a
        // node with a single "Type" adds the second, still finds no third, and fails.
        if (!key.FindOn(node)) node.AddComponent(key.type->Create<Component>());
        if (!key.FindOn(node)) reader.Fail("Components of one type are numbered in order: \"Type\", \"Type~2\".");
    });
    // Queued even if the component was there already: the fields an includer gives are then read
    // after those of its include.
    _components.push_back(component);
}

void TemplateBuilder::ApplySetting(const Statement& setting) {
    setting.Locate([&](const ContentReader& reader) {
        SceneObject& node = *setting.node;
        if (setting.key == "active") {
            node.SetActive(setting.value->AsBool());
        } else if (setting.key == "layer") {
            node.SetLayer(Layers::NameToLayer(setting.value->AsString()));
            _withOwnLayer.insert(&node);
        } else if (setting.key == "siblingIndex") {
            // Takes effect at once, among the siblings made so far.
            node.GetTransform().SetSiblingIndex(Narrow<int>(setting.value->AsInteger()));
        } else {
            reader.Fail(
                "A node has components, by their type names, and: include, children, overrides, active, layer, "
                "siblingIndex, position, rotation, scale.");
        }
    });
}

void TemplateBuilder::InheritFromParents(const SceneObject& parent) {
    const TypeInfo& kind = *TypeRegistry::RefTo(parent.GetTransform()).type;
    for (int i = 0; i < parent.GetTransform().ChildCount(); ++i) {
        SceneObject& child = parent.GetTransform().GetChild(i).GetSceneObject();
        // Works from the top down: a child has its layer before its own children are visited. A
        // layer set on the root thus reaches down to the first node with its own, which passes on
        // that one instead.
        if (!_withOwnLayer.contains(&child)) child.SetLayer(parent.Layer());
        if (!_withOwnTransform.contains(&child) && *kind.id != typeid(Transform)) {
            child.AddComponent(kind.Create<Component>());
        }
        InheritFromParents(child);
    }
}

void TemplateBuilder::Complete(SceneObject& root) const {
    for (const Statement& fields : _components) {
        fields.Locate([&fields](ContentReader& reader) {
            const Component* component = ComponentKey::Parse(fields.key).FindOn(*fields.node);
            reader.Read(TypeRegistry::RefTo(Require(component, fields.key)), *fields.value);
        });
    }
    Lifecycle::Settle(root.GetTransform());
    for (const Statement& placement : _placements) {
        placement.Locate([&placement](ContentReader& reader) {
            Place(placement.node->GetTransform(), placement.key, *placement.value, reader);
        });
    }
    // Comes last, so that the hooks find fields and placements already in place.
    RunLoadHooks(root);
}

}  // namespace Engine::Internal
