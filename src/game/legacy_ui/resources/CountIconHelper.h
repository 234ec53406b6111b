#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/legacy_ui/base/helpers/LinkedText.h"
#include "runtime/core/Event.h"

namespace GameMeta {
struct ResourceConfig;
}

namespace GameUI {

/// An icon and a count. It follows `resourceConfig` while it is enabled; without one it shows what `Show` gives it.
class CountIconHelper final : public Engine::Component {
public:
    const GameMeta::ResourceConfig* resourceConfig = nullptr;
    /// Follows what the run has collected, not what the player owns.
    bool showCollectedResources = false;
    Engine::Handle<Engine::Image> icon;
    Generic::LinkedText countText;

    void Show(const Engine::Sprite* iconSprite, int count);
    void SetTextColor(Color color) const { countText.text->SetColor(color); }
    void SetIconColor(Color color) const { icon->SetColor(color); }

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    [[nodiscard]] int ReadCount() const;
    void UpdateCount();
    void UpdateText() const { countText.SetText(_count); }

    int _count = 0;
    Subscriptions _subscriptions;

    REFLECT(CountIconHelper, (Engine::Component), resourceConfig, showCollectedResources, icon, countText)
};

}  // namespace GameUI
