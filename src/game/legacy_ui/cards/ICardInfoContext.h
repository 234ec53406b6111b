#pragma once

namespace GameUI {

/// What a card knows of its character or spell, and what the player can do with it. A context is a small value that
/// reads the model anew for every answer.
class ICardInfoContext {
public:
    /// Its place in the rules; -1 for none.
    [[nodiscard]] virtual int CardIndex() const = 0;
    /// Its place in the squad or in a deck; -1 for none.
    [[nodiscard]] virtual int SlotIndex() const = 0;

    /// Whether it is in use.
    [[nodiscard]] virtual bool IsCardSelected() const = 0;
    [[nodiscard]] virtual bool CanBeRemoved() const = 0;
    [[nodiscard]] virtual bool CanSwap() const = 0;
    [[nodiscard]] virtual bool CanReplace() const = 0;
    [[nodiscard]] virtual bool CanApplyCard() const = 0;
    [[nodiscard]] virtual bool IsCardPurchased() const = 0;
    [[nodiscard]] virtual bool IsPurchaseLocked() const = 0;
    /// Whether there is a next level, and whether it can be bought now.
    [[nodiscard]] virtual bool HasUpgrade() const = 0;
    [[nodiscard]] virtual bool AllowUpgrade() const = 0;

    // Each sends a change event, and tells whether it was accepted.
    virtual bool ApplyCard() const = 0;
    virtual bool RemoveCard() const = 0;
    virtual bool ReplaceCard() const = 0;
    virtual bool SwapCard() const = 0;
    virtual bool UpgradeCard() const = 0;

protected:
    ~ICardInfoContext() = default;
};

}  // namespace GameUI
