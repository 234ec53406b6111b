#pragma once

#include "game/screens/widgets/ResourceWidget.h"

namespace GameUI {

struct EnoughResourceWidgetLayout final : Infrastructure::UIBaseLayout {
    Engine::Handle<ResourceWidgetLayout> resource;
    bool changeColorIfNotEnoughResource = false;
    /// Whether it is paid from the inventory, or else from what the running level has collected.
    bool isMetaResource = true;
    Color enoughMoneyTextColor{1, 1, 1, 1};
    Color notEnoughMoneyTextColor{1, 0, 0, 1};

    REFLECT(EnoughResourceWidgetLayout, (Infrastructure::UIBaseLayout), resource, changeColorIfNotEnoughResource,
            isMetaResource, enoughMoneyTextColor, notEnoughMoneyTextColor)
};

/// A cost, in a colour that tells whether the player can pay it. One of 0 cannot be paid.
class EnoughResourceWidget final : public Infrastructure::UIWidgetOf<EnoughResourceWidgetLayout, ResourceWidgetArgs> {
    void OnLayoutInstalled() override { CreateWidget(_resourceWidget, Layout().resource); }
    void OnLayoutCleared() override { _resourceChanges.Dispose(); }
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _resourceChanges.Dispose(); }

    [[nodiscard]] bool CanPay() const;
    void UpdateColor();

    std::shared_ptr<ResourceWidget> _resourceWidget;
    Subscription _resourceChanges;
};

}  // namespace GameUI
