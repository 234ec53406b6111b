#pragma once

#include <optional>

#include "game/legacy_ui/cards/ICardInfoContext.h"
#include "interop/model/ProgressLineData.h"

namespace GameLogic {
class SpellAsset;
}

namespace GameMeta {
struct SpellMetaUpgradeLineConfig;
}

namespace Ostrevan {
struct LevelUpRequirementsConfig;
struct SpellValueConfig;
}  // namespace Ostrevan

namespace GameUI {

/// A spell, or with the index -1 an empty deck slot. Applying and replacing work on the slot that the registered
/// `ISpellDeck` highlights, and are refused without one.
class SpellCardInfoContext final : public ICardInfoContext {
public:
    SpellCardInfoContext() = default;
    explicit SpellCardInfoContext(int cardIndex) : _cardIndex(cardIndex) {}

    [[nodiscard]] bool IsEmpty() const { return CardIndex() < 0 || !MetaUpgradeLine(); }

    // Without a spell these three are null, the level -1 and the highest level 0.
    [[nodiscard]] const GameMeta::SpellMetaUpgradeLineConfig* MetaUpgradeLine() const;
    [[nodiscard]] const Ostrevan::SpellValueConfig* SpellModelConfig() const;
    [[nodiscard]] const GameLogic::SpellAsset* GetSpellConfig() const;
    [[nodiscard]] int CurrentLevel() const;
    [[nodiscard]] int MaxLevel() const;
    /// Throws unless `HasUpgrade`.
    [[nodiscard]] const Ostrevan::LevelUpRequirementsConfig& GetLevelUpRequirementsConfig() const;

    /// The squad member whose own spell it is, or -1.
    [[nodiscard]] int CharacterIndex() const;
    /// The first character whose deck holds it, or -1. For an empty slot, the first whose deck has one.
    [[nodiscard]] int AttachedToCharacterModelIndex() const;
    [[nodiscard]] bool IsAttachedToCharacter() const { return AttachedToCharacterModelIndex() >= 0; }

    [[nodiscard]] int CardIndex() const override { return _cardIndex.value_or(Ostrevan::NO_INDEX); }
    [[nodiscard]] int SlotIndex() const override;
    [[nodiscard]] bool IsCardSelected() const override { return IsAttachedToCharacter() || CharacterIndex() >= 0; }
    [[nodiscard]] bool CanBeRemoved() const override { return SlotIndex() >= 0; }
    [[nodiscard]] bool CanSwap() const override { return false; }
    [[nodiscard]] bool CanReplace() const override;
    [[nodiscard]] bool CanApplyCard() const override;
    [[nodiscard]] bool IsCardPurchased() const override { return CurrentLevel() > 0; }
    [[nodiscard]] bool IsPurchaseLocked() const override;
    [[nodiscard]] bool HasUpgrade() const override { return CardIndex() >= 0 && CurrentLevel() < MaxLevel(); }
    [[nodiscard]] bool AllowUpgrade() const override;

    bool ApplyCard() const override;
    bool RemoveCard() const override { return PutInMyPlace(Ostrevan::NO_INDEX); }
    bool ReplaceCard() const override;
    bool SwapCard() const override { return false; }
    bool UpgradeCard() const override;

    /// The default value does not equal an empty slot.
    bool operator==(const SpellCardInfoContext& other) const { return _cardIndex == other._cardIndex; }

private:
    bool PutInMyPlace(int spellIndex) const;

    std::optional<int> _cardIndex;
};

/// The panel that shows the squad's decks. It is a service of this type while it is shown.
class ISpellDeck {
public:
    struct Slot {
        SpellCardInfoContext context;
        /// Whose deck it is part of; -1 for a slot that shows a character's own spell.
        int attachedCharIndex = Ostrevan::NO_INDEX;
    };

    virtual ~ISpellDeck() = default;
    [[nodiscard]] virtual std::optional<Slot> HighlightedSlot() const = 0;
};

}  // namespace GameUI
