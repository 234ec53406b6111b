#pragma once

#include <concepts>

#include "game/legacy_ui/cards/CardButtonsPanel.h"

namespace GameUI {

/// Offers what can be done with a card, and does it. After a command that was accepted it refreshes itself, raises that
/// command's event and then `UpdateCardEvent`. A refusal changes nothing, and only that of a replacement is reported.
template <std::derived_from<ICardInfoContext> T>
class CardInfoPanelBase : public CardButtonsPanel {
public:
    Event<T> ApplyCardEvent;
    Event<T> RemoveCardEvent;
    Event<T> ReplaceCardEvent;
    Event<T> SwapCardEvent;
    Event<T> UpgradeCardEvent;
    Event<T> UpdateCardEvent;
    Event<T> ReplaceCardEvent_Failed;

    [[nodiscard]] const T& Context() const { return _context; }
    void SetContext(T context) { _context = context; }
    virtual void UpdateContext(T context) {
        _context = context;
        RefreshButtons(_context);
    }

    void ApplyCard() final { Run(&T::ApplyCard, ApplyCardEvent); }
    void RemoveCard() final { Run(&T::RemoveCard, RemoveCardEvent); }
    void ReplaceCard() final {
        if (!Run(&T::ReplaceCard, ReplaceCardEvent)) ReplaceCardEvent_Failed.Invoke(_context);
    }
    void SwapCard() final { Run(&T::SwapCard, SwapCardEvent); }
    void UpgradeCard() override { Run(&T::UpgradeCard, UpgradeCardEvent); }

private:
    bool Run(bool (T::*command)() const, const Event<T>& accepted) {
        if (!(T(_context).*command)()) return false;
        UpdateContext(_context);
        accepted.Invoke(_context);
        UpdateCardEvent.Invoke(_context);
        return true;
    }

    T _context;
};

/// The compact panel. It buys nothing: its buy and upgrade buttons ask for the full panel, as `info` does.
template <std::derived_from<ICardInfoContext> T>
class ShortCardInfoPanel : public CardInfoPanelBase<T> {
public:
    Event<T> ShowInfoEvent;
    Engine::Handle<Generic::ButtonHelper> info;

    void UpdateContext(T context) override {
        CardInfoPanelBase<T>::UpdateContext(context);
        this->PreferPurchaseTo(*info);
    }
    void UpgradeCard() final { ShowInfo(); }
    void ShowInfo() { ShowInfoEvent.Invoke(this->Context()); }

protected:
    void Initialize() override {
        CardButtonsPanel::Initialize();
        this->Bind(info, {this, &ShortCardInfoPanel::ShowInfo});
    }

    REFLECT(ShortCardInfoPanel, (CardButtonsPanel), info)
};

template <std::derived_from<ICardInfoContext> T>
class FullCardInfoPanel : public CardInfoPanelBase<T> {
public:
    /// It does not hide itself.
    Event<> ClosePanelEvent;
    Engine::Handle<Generic::ButtonHelper> close;

    void UpdateContext(T context) override {
        CardInfoPanelBase<T>::UpdateContext(context);
        close->Show();
    }
    void ClosePanel() { ClosePanelEvent.Invoke(); }

protected:
    void Initialize() override {
        CardButtonsPanel::Initialize();
        this->Bind(close, {this, &FullCardInfoPanel::ClosePanel});
    }

    REFLECT(FullCardInfoPanel, (CardButtonsPanel), close)
};

}  // namespace GameUI
