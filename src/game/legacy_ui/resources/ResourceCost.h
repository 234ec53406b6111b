#pragma once

#include <span>

#include "corvantis/extensions/EnumMask.h"
#include "engine/ui/graphics/Image.h"
#include "game/config/meta/ResourceConfig.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/highlights/ProgressTextHelper.h"
#include "generic/pools/ContentAllocator.h"
#include "interop/rules/Reward.h"

namespace GameUI {

/// One resource of a price: what the player has of what it takes.
class ResourceCostHelper final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> resourceIcon;
    /// Optional.
    Engine::Handle<Generic::ProgressTextHelper> progressText;

    void UpdateContent(int currentCount, int requiredCount, const GameMeta::ResourceConfig& config) const;
    void Show() const { GetSceneObject().SetActive(true); }
    void Hide() const { GetSceneObject().SetActive(false); }

    REFLECT(ResourceCostHelper, (Engine::Component), resourceIcon, progressText)
};

/// A price, as it stood when it was shown.
class ResourceCostPanelHelper final : public Engine::Component {
public:
    Generic::ContentAllocator<Engine::RectTransform, ResourceCostHelper> resourceCostAllocator;

    /// Shows the part of the cost that is of those types, or hides the panel if none is.
    /// Returns whether the player has enough for that part.
    bool TryShow(const Ostrevan::ComplexResourceCost& cost, Corvantis::EnumMask<GameMeta::ResourceType> types);
    void Show() const { GetSceneObject().SetActive(true); }
    void Hide() const { GetSceneObject().SetActive(false); }

    REFLECT(ResourceCostPanelHelper, (Engine::Component), resourceCostAllocator)
};

/// A button with a price, which cannot be used while that is too high.
class ResourceCostButtonHelper final : public Generic::ButtonHelper {
public:
    Engine::Handle<ResourceCostPanelHelper> resourceCostPanel;

    using ButtonHelper::Show;
    void Show(const Ostrevan::ComplexResourceCost& cost,
              Corvantis::EnumMask<GameMeta::ResourceType> types = Corvantis::EnumMask<GameMeta::ResourceType>::All);
    /// For what gets dearer each time: shows the price after so many purchases, or hides when the prices are used up.
    void ShowNextOf(std::span<const Ostrevan::ComplexResourceCost> costs, int purchaseCount);

    REFLECT(ResourceCostButtonHelper, (Generic::ButtonHelper), resourceCostPanel)
};

}  // namespace GameUI
