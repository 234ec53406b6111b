#pragma once

#include <memory>

#include "corvantis/world/WorldStatePart.h"
#include "game/battle/tags/TagsConfigData.h"
#include "generic/conditions/ConditionContext.h"

namespace GameLogic {

/// What a condition may know of a battle entity: its tags, its owner and the world's tags.
struct GameConditionContext : Generic::ConditionContext {
    explicit GameConditionContext(Corvantis::Entity target);
};

/// Owns the world's tags, which describe the state of the level and which every tagged entity inherits.
/// It needs the `TagsSettings` service. Its static functions throw outside a battle.
class TagsStatePart final : public Corvantis::WorldStatePart {
public:
    explicit TagsStatePart(TagsConfigData startTags = {});
    ~TagsStatePart() override;

    void Initialize() override;

    [[nodiscard]] static const Generic::Tagged& GetWorldTags();
    [[nodiscard]] static Corvantis::Entity GetWorldTagsEntity();
    /// For conditions about the world itself. It follows every change of the tags.
    [[nodiscard]] static const Generic::ConditionContext& GetWorldContext();

private:
    TagsConfigData _startTags;
    std::unique_ptr<Generic::TagsMapping> _mapping;
    Corvantis::Entity _worldTagsEnt;
    Generic::Tagged _worldTags;
    Generic::ConditionContext _worldContext;
};

namespace TagsExt {

/// Gives the entity an empty set of its own, below the world's or below that of `parent`.
Generic::Tagged& MakeTagged(Corvantis::Entity entity);
Generic::Tagged& MakeTagged(Corvantis::Entity entity, Corvantis::Entity parent);

/// The world's tags entity when its own parent is dead.
[[nodiscard]] Corvantis::Entity GetTaggedParent(Corvantis::Entity entity);

inline void ApplyTagsConfig(Corvantis::Entity entity, const TagsConfigData& config) {
    config.Apply(entity);
}
inline void ApplyTagsConfig(const Generic::Tagged& tagged, const TagsConfigData& config) {
    config.Apply(tagged);
}

}  // namespace TagsExt

}  // namespace GameLogic
