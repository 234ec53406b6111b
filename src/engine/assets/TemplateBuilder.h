#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ContentLibrary.h"
#include "engine/assets/ContentReader.h"

namespace Engine::Internal {

/// Builds a template from its file. First the nodes and components are made, through all includes and overrides; then
/// what each file said of them is read, in that order, so the last word holds and every reference finds its target.
class TemplateBuilder {
public:
    [[nodiscard]] static AssetDraft Draft(const ContentFile& file);

private:
    /// One use of a file: that of the template itself, or an include.
    struct Scope {
        ContentFile file;
        NodeQuery nodes;
        const Scope* includer = nullptr;
    };

    /// A value that a file gives for a node, with the path to it.
    struct Statement {
        const Scope* scope = nullptr;
        SceneObject* node = nullptr;
        std::string path;
        std::string key;
        const Json* value = nullptr;

        [[nodiscard]] Statement Member(const Json::Member& member) const;
        /// Runs `step` with a reader that stands here, and blames this place for what it throws.
        void Locate(const std::function<void(ContentReader&)>& step) const;
        /// The members of its value, which must be an object that repeats no name.
        [[nodiscard]] std::vector<Statement> Members() const;
    };

    void ApplyFile(const ContentFile& file, SceneObject& node, const Scope* includer);
    void ApplyNode(const Statement& description);
    void ApplyIncludes(const Statement& includes);
    void ApplyChildren(const Statement& children);
    void ApplyOverrides(const Statement& overrides);
    void DeclareComponent(const Statement& component);
    void ApplySetting(const Statement& setting);
    void InheritFromParents(const SceneObject& parent);

    void Complete(SceneObject& root) const;

    std::deque<Scope> _scopes;
    std::vector<Statement> _components;
    std::vector<Statement> _placements;
    std::set<const SceneObject*> _withOwnTransform;
    std::set<const SceneObject*> _withOwnLayer;
};

}  // namespace Engine::Internal
