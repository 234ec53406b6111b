/*
 * Lays the squad's decks out as one strip and shows how many slots are used. A rebuild of the
 * decks redraws the strip and the label, while a change of one slot refreshes only the label,
 * since the item on show follows its own slot model. Selection by spell ranks the slots and then
 * takes the same path as selection by index.
 */
#include "game/screens/spell_widgets/SpellDeckWidget.h"

#include <fmt/format.h>

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SpellDeckService.h"

using namespace Game;
using namespace Infrastructure;

namespace GameUI {
namespace {

constexpr float MOVE_SECONDS = 0.15f;

/// How well a slot suits a spell; the best comes first.
enum class Fit { HoldsIt, Free, Replaceable, Fixed };

Fit FitOf(const SpellDeckSlotClientModel& slot, const SpellClientModel& spell) {
    // Tested before IsDefault, so a default slot that already holds the spell counts as HoldsIt
    // and not as Fixed.
    if (slot.Spell() == &spell) return Fit::HoldsIt;
    if (slot.IsDefault()) return Fit::Fixed;
    return slot.IsEmpty() ? Fit::Free : Fit::Replaceable;
}

}  // namespace

bool SpellDeckWidget::TrySelect(int index, bool immediate) {
    // A slot that is selected already is not scrolled to again.
    if (!_scroll->Select(index, immediate)) return false;
    _scroll->MoveTo(index, immediate ? ScrollMove{} : ScrollMove{ScrollTweenType::easeOutQuad, MOVE_SECONDS});
    return true;
}

bool SpellDeckWidget::TrySelectBySpell(const SpellClientModel& spell, bool immediate) {
    const auto& items = _scroll->Items();
    // The enum's order is the ranking, and the first of equals wins: Fixed, Replaceable, Free,
    // Free gives index 2. If all are Fixed, the first is still chosen. Each item needs a model
    // here.
    const auto best = std::ranges::min_element(items, {}, [&](const auto& item) { return FitOf(*item.model, spell); });
    return best != items.end() && TrySelect(best->Index, immediate);
}

void SpellDeckWidget::OnInitialized() {
    _service = &Corvantis::ServiceLocator<SpellDeckService>::Get();
}

void SpellDeckWidget::OnLayoutInstalled() {
    _localizationAssigner.SetText(*Layout().label);
    _scroll = CreateWidget<SpellDeckScroll>(Layout().scroll);
    KeepWithLayout(_scroll->Clicked.Subscribe(
        [this](SpellDeckScroll& scroll, SpellDeckScrollItem& item) { Clicked.Invoke(*this, scroll, item); }));
}

void SpellDeckWidget::OnLayoutCleared() {
    _deckChanges.Clear();
    _localizationAssigner.Dispose();
}

void SpellDeckWidget::OnShow(Args& args) {
    Redraw();
    _deckChanges += _service->Updated.Subscribe(this, &SpellDeckWidget::Redraw);
    _deckChanges += _service->SlotUpdated.Subscribe([this](SpellDeckSlotClientModel&) { UpdateLabel(); });

    // The slots have to be in the list before one can be selected, hence after Redraw.
    if (args.selectedIndex) TrySelect(*args.selectedIndex, /*immediate=*/true);
    if (args.scrollPosition) SetScrollPosition(*args.scrollPosition);
}

void SpellDeckWidget::Redraw() {
    UpdateLabel();
    _scroll->Show(CollectSlots(), /*preservePosition=*/true);
}

void SpellDeckWidget::UpdateLabel() const {
    Layout().value->SetText(fmt::format("{}/{}", _service->CalculateUsedDeckSlots(/*useDefault=*/false),
                                        _service->CalculateAllDeckSlots(/*useDefault=*/false)));
}

SharedArray<SpellDeckScrollItemArgs> SpellDeckWidget::CollectSlots() const {
    std::vector<SpellDeckScrollItemArgs> items;
    for (const SpellDeckService::Deck& deck : _service->SquadSlotToDeckSlots()) {
        // The index runs on across decks: with two decks of three, the second gets 3 to 5.
        for (const auto& slot : deck) items.push_back({.Index = CountOf(items), .model = slot});
    }
    return SharedArray<SpellDeckScrollItemArgs>::From(items);
}

}  // namespace GameUI
