#pragma once

#include "engine/ui/graphics/Image.h"
#include "game/legacy_ui/base/highlights/HighlightHelper.h"

namespace Generic {

/// A highlight with a small picture, which marks a card with the character that it belongs to.
class IconHighlightHelper final : public HighlightHelper {
public:
    Engine::Handle<Engine::Image> tinyIcon;

    void SetupTinyIcon(const Engine::Sprite* sprite) const { tinyIcon->SetSprite(sprite); }

    REFLECT(IconHighlightHelper, (HighlightHelper), tinyIcon)
};

}  // namespace Generic
