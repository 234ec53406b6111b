#pragma once

#include "corvantis/extensions/EnumMask.h"
#include "game/config/meta/ResourceConfig.h"
#include "game/legacy_ui/resources/CountIconHelper.h"
#include "generic/pools/ContentAllocator.h"

namespace GameUI {

using CountIconAllocator = Generic::ContentAllocator<Engine::RectTransform, CountIconHelper>;

/// What the player owns, kept up to date. With nothing to list it switches itself off.
class ResourcePanelHelper final : public Engine::Component {
public:
    Corvantis::EnumMask<GameMeta::ResourceType> resourceType;
    CountIconAllocator resourceAllocator;

    void Show() const { GetSceneObject().SetActive(true); }
    void Hide() const { GetSceneObject().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override { _inventoryChanges.Dispose(); }
    void Fill();

    Subscription _inventoryChanges;

    REFLECT(ResourcePanelHelper, (Engine::Component), resourceType, resourceAllocator)
};

/// What the run has collected by the time that it is enabled. A single piece is not worth a place.
class GameCollectedResourcesPanelHelper final : public Engine::Component {
public:
    /// Shows what a defeat would leave.
    bool applyPenalty = false;
    /// Otherwise, shows what a defeat would take.
    bool showPenaltyCount = false;
    Corvantis::EnumMask<GameMeta::ResourceType> resourceType;
    CountIconAllocator resourceAllocator;

    static constexpr int MIN_SHOWN_COUNT = 2;

    /// The largest count that it has for any resource that it lists, whether or not that count is worth a place.
    [[nodiscard]] int LargestCount() const;

private:
    void OnEnable() override;
    [[nodiscard]] int ShownCount(int collected) const;

    REFLECT(GameCollectedResourcesPanelHelper, (Engine::Component), applyPenalty, showPenaltyCount, resourceType,
            resourceAllocator)
};

}  // namespace GameUI
