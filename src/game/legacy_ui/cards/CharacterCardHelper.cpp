/*
 * Fills a character's card from its context, with a still portrait or else a live avatar. The
 * avatar's texture is set, paused, resumed and released through `TextureCameraHandler`, by the
 * pair of template and image. `_avatarTemplate` remembers which template is in use, so that the
 * release names the same pair, and `_isAvatarPaused` keeps pauses and resumes matched.
 */
#include "game/legacy_ui/cards/CharacterCardHelper.h"

#include "game/config/meta/PlayerCharacterConfig.h"
#include "game/view/avatars/TextureCamera.h"
#include "game/view/avatars/TextureCameraHandler.h"
#include "interop/rules/CharactersModelConfig.h"

using namespace GameLogic;
using GameMeta::PlayerCharacterConfig;

namespace GameUI {

void CharacterCardHelper::Show(CharacterCardInfoContext context, bool forceDisable) {
    _context = context;
    const PlayerCharacterConfig* config = context.MetaConfig();
    const auto* character = context.CharacterModelConfig();
    if (!config || !character || character->hide) return Hide();

    UpdateText();
    if (levelPanelHelper) levelPanelHelper->Show(context);
    if (tinyIcon) tinyIcon->SetSprite(config->tinyIcon);
    if (inSquadMark) inSquadMark->SetActive(context.IsCardSelected());

    // The lock counts only before the purchase: a character already bought looks enabled even if
    // `purchaseLocked` is set, unless the caller forces it.
    const bool isDisabled = forceDisable || (!context.IsCardPurchased() && context.IsPurchaseLocked());
    // Only `ShowAvatar` turns the image on again, so a card reused for a character with a portrait
    // does not show both.
    if (avatarImage) avatarImage->GetSceneObject().SetActive(false);
    if (ShowPortrait(*config, isDisabled)) {
        if (avatarBlock) avatarBlock->SetActive(false);
    } else if (avatarImage) {
        ShowAvatar(*config, isDisabled);
    }

    UpdateSlotSelection();
    GetSceneObject().SetActive(true);
}

void CharacterCardHelper::UpdateText() {
    const PlayerCharacterConfig* config = _context.MetaConfig();
    // Before the first `Show` the context is empty and has no config, so the name is left as it
    // is.
    if (characterName && config) characterName->SetText(config->localizationId.GetTranslation());
}

void CharacterCardHelper::UpdateSlotSelection() const {
    if (selectionHighlight) selectionHighlight->SetActive(_context.IsSlotSelected());
}

void CharacterCardHelper::ReleaseTexture() {
    if (!_avatarTemplate) return;
    // Undoes a pause while the old template is still known, and clears the flag so that the next
    // texture does not count as paused.
    ResumeTexture();
    TextureCameraHandler::ReleaseTexture(*_avatarTemplate, *avatarImage);
    _avatarTemplate = nullptr;
}

void CharacterCardHelper::ResumeTexture() {
    if (std::exchange(_isAvatarPaused, false)) TextureCameraHandler::ResumeTexture(*_avatarTemplate, *avatarImage);
}

void CharacterCardHelper::Awake() {
    if (selectionButton) _selection = selectionButton->OnClickEvent.Subscribe([this] { CardSelectedEvent.Invoke(); });
}

void CharacterCardHelper::OnDisable() {
    TranslatedComponent::OnDisable();
    // The flag is set only with a template in use, and a second disabling without a resume between
    // does not pause twice.
    if (_avatarTemplate && !std::exchange(_isAvatarPaused, true))
        TextureCameraHandler::PauseTexture(*_avatarTemplate, *avatarImage);
}

bool CharacterCardHelper::ShowPortrait(const PlayerCharacterConfig& config, bool isDisabled) const {
    // With either the image or the sprite missing, both images go off and the caller falls back to
    // the avatar.
    const bool hasPortrait = portraitIcon && config.portraitIcon;
    const auto show = [&config](Engine::Image* image, bool isShown) {
        if (!image) return;
        image->SetSprite(config.portraitIcon);
        image->GetSceneObject().SetActive(isShown);
    };
    show(portraitIcon, hasPortrait);
    show(disabledPortraitIcon, hasPortrait && isDisabled);
    return hasPortrait;
}

void CharacterCardHelper::ShowAvatar(const PlayerCharacterConfig& config, bool isDisabled) {
    // Needed even when the template stays the same: that path sets no new texture, and the avatar
    // would stay paused.
    ResumeTexture();
    TextureCamera* wanted = config.avatarView ? config.avatarView.Load().GetComponent<TextureCamera>() : nullptr;
    if (wanted != _avatarTemplate.Get()) {
        // Must come before the assignment, since the release uses the old template.
        ReleaseTexture();
        _avatarTemplate = wanted;
        if (wanted) TextureCameraHandler::SetTexture(*wanted, *avatarImage);
    }
    avatarImage->GetSceneObject().SetActive(wanted != nullptr);
    if (avatarBlock) avatarBlock->SetActive(isDisabled);
}

}  // namespace GameUI
