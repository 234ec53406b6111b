/*
 * Looks up the icon of the entity's interaction and gives the particle the material kept for that
 * texture.
 */
#include "game/view/entities/ItemView.h"

#include "corvantis/world/ArchetypesState.h"
#include "engine/render/draw2d/Sprite.h"
#include "game/battle/objects/Interaction.h"
#include "game/battle/objects/InteractionStateParts.h"

using namespace Engine;

namespace GameLogic {

void ItemView::OnInitialize() {
    using Materials = std::unordered_map<const Texture*, Material>;
    const auto& item = Corvantis::ArchetypesStateExt::Read<InteractionObjectHandler>(GetEntity());
    const Texture* icon = Require(item.interaction, "interaction of an item").icon;

    // The map is shared by all item views and keyed by the texture's address. The source material
    // is copied only for a new icon.
    const auto [entry, isNew] = Static<Materials, ItemView>().try_emplace(icon, sourceMaterial);
    if (isNew) entry->second.SetMainTexture(icon);
    itemParticle->material = entry->second;
}

}  // namespace GameLogic
