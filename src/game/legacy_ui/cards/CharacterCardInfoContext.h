#pragma once

#include "game/legacy_ui/cards/ICardInfoContext.h"
#include "interop/model/ProgressLineData.h"

namespace GameMeta {
struct PlayerCharacterConfig;
struct PlayerCharacterMetaUpgradeLineConfig;
}  // namespace GameMeta

namespace Ostrevan {
struct CharacterValueConfig;
struct LevelUpRequirementsConfig;
}  // namespace Ostrevan

namespace GameUI {

/// A character. Its slot is the one that it had when the context was made: make a new one after the squad has changed.
/// The commands work on the slot that `LegacyCharacterService` has selected.
class CharacterCardInfoContext final : public ICardInfoContext {
public:
    CharacterCardInfoContext() = default;
    explicit CharacterCardInfoContext(int cardIndex);
    CharacterCardInfoContext(int cardIndex, int slotIndex) : _cardIndex(cardIndex), _slotIndex(slotIndex) {}
    [[nodiscard]] static CharacterCardInfoContext FromSlotIndex(int slotIndex);

    [[nodiscard]] bool IsEmpty() const { return !MetaConfig(); }

    // Without a character these three are null, the level and the experience -1, and the next two 0.
    /// As it is at its level; one that has not been bought, as it will be.
    [[nodiscard]] const GameMeta::PlayerCharacterConfig* MetaConfig() const;
    [[nodiscard]] const GameMeta::PlayerCharacterMetaUpgradeLineConfig* MetaUpgradeLine() const;
    [[nodiscard]] const Ostrevan::CharacterValueConfig* CharacterModelConfig() const;
    [[nodiscard]] int CurrentLevel() const;
    [[nodiscard]] int CurrentExperience() const;
    [[nodiscard]] int MaxLevel() const;
    [[nodiscard]] int RequiredExperience() const;
    /// Throws unless `HasUpgrade`.
    [[nodiscard]] const Ostrevan::LevelUpRequirementsConfig& GetLevelUpRequirementsConfig() const;
    [[nodiscard]] bool IsSlotSelected() const;

    [[nodiscard]] int CardIndex() const override { return _cardIndex; }
    [[nodiscard]] int SlotIndex() const override { return _slotIndex; }
    [[nodiscard]] bool IsCardSelected() const override { return _slotIndex >= 0; }
    [[nodiscard]] bool CanBeRemoved() const override;
    [[nodiscard]] bool CanSwap() const override { return IsCardSelected() && !IsSlotSelected(); }
    [[nodiscard]] bool CanReplace() const override { return true; }
    [[nodiscard]] bool CanApplyCard() const override;
    [[nodiscard]] bool IsCardPurchased() const override { return CurrentLevel() > 0; }
    [[nodiscard]] bool IsPurchaseLocked() const override;
    [[nodiscard]] bool HasUpgrade() const override { return _cardIndex >= 0 && CurrentLevel() < MaxLevel(); }
    [[nodiscard]] bool AllowUpgrade() const override;

    bool ApplyCard() const override;
    bool RemoveCard() const override;
    bool ReplaceCard() const override { return ApplyCard(); }
    bool SwapCard() const override;
    bool UpgradeCard() const override;

private:
    int _cardIndex = Ostrevan::NO_INDEX;
    int _slotIndex = Ostrevan::NO_INDEX;
};

}  // namespace GameUI
