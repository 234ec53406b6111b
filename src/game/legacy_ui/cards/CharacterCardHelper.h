#pragma once

#include "engine/ui/graphics/RawImage.h"
#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/cards/CharacterLevelPanelHelper.h"
#include "game/legacy_ui/resources/TranslatedComponent.h"

namespace GameLogic {
class TextureCamera;
}

namespace GameUI {

/// A character's card. Every part may be left out. It shows the portrait if there is one, and else the live avatar.
class CharacterCardHelper final : public TranslatedComponent {
public:
    Event<> CardSelectedEvent;

    Engine::Handle<Engine::Image> tinyIcon;
    Engine::Handle<Engine::Image> portraitIcon;
    /// Drawn over the portrait while the card is disabled.
    Engine::Handle<Engine::Image> disabledPortraitIcon;
    Engine::Handle<Engine::SceneObject> inSquadMark;
    /// Shown while the character is in the selected slot.
    Engine::Handle<Engine::SceneObject> selectionHighlight;
    Engine::Handle<Generic::ButtonHelper> selectionButton;
    Engine::Handle<Engine::Label> characterName;
    Engine::Handle<CharacterLevelPanelHelper> levelPanelHelper;
    Engine::Handle<Engine::RawImage> avatarImage;
    /// Covers the avatar while the card is disabled.
    Engine::Handle<Engine::SceneObject> avatarBlock;

    [[nodiscard]] const CharacterCardInfoContext& Context() const { return _context; }

    /// A character that is locked looks disabled anyway; for none, or a hidden one, the card hides.
    void Show(CharacterCardInfoContext context, bool forceDisable = false);
    void ShowHide(CharacterCardInfoContext context, bool show) { show ? Show(context) : Hide(); }
    void Hide() const { GetSceneObject().SetActive(false); }

    void UpdateText() override;
    void UpdateSlotSelection() const;

    void ReleaseTexture();
    /// Disabling the card stops its avatar until this, or the next `Show`.
    void ResumeTexture();

private:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override { ReleaseTexture(); }

    /// False when there is none to show.
    bool ShowPortrait(const GameMeta::PlayerCharacterConfig& config, bool isDisabled) const;
    void ShowAvatar(const GameMeta::PlayerCharacterConfig& config, bool isDisabled);

    CharacterCardInfoContext _context;
    Engine::Handle<GameLogic::TextureCamera> _avatarTemplate;
    bool _isAvatarPaused = false;
    Subscription _selection;

    REFLECT(CharacterCardHelper, (TranslatedComponent), tinyIcon, portraitIcon, disabledPortraitIcon, inSquadMark,
            selectionHighlight, selectionButton, characterName, levelPanelHelper, avatarImage, avatarBlock)
};

}  // namespace GameUI
