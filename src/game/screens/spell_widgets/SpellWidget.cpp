/*
 * Fills a spell's card from its model, or resets the card when there is none. The icon and the
 * texts are set once for each showing, while the level, the upgrade marker and the lock are
 * refreshed whenever the spell service reports an update.
 */
#include "game/screens/spell_widgets/SpellWidget.h"

#include "corvantis/services/ServiceLocator.h"
#include "game/client/SpellService.h"
#include "game/config/common/SpellAsset.h"
#include "game/screens/widgets/LocalizationKeys.h"

using namespace Game;
using Corvantis::ServiceLocator;

namespace GameUI {

void SpellWidget::OnInitialized() {
    _service = &ServiceLocator<SpellService>::Get();
}

void SpellWidget::OnLayoutInstalled() {
    // This caption does not depend on the spell, so it is set with the layout and not at each
    // showing.
    if (Layout().levelLabel) _localizationAssigner.SetText(*Layout().levelLabel);
}

void SpellWidget::OnLayoutCleared() {
    _upgrades.Dispose();
    _localizationAssigner.Dispose();
}

void SpellWidget::OnShow(Args& args) {
    if (!args.model) return OnReset();

    UpdateLevel();
    _upgrades = _service->Updated.Subscribe([this](const SpellClientModel&) { UpdateLevel(); });
    Layout().icon->SetSprite(args.model->Config().Icon());
    ShowTexts(*args.model);
}

void SpellWidget::ShowTexts(const SpellClientModel& model) {
    using namespace SpellLocalizationExt;
    const SpellWidgetLayout& layout = Layout();

    // Name and description are independent: a layout may have either, both or neither.
    if (layout.name) _localizationAssigner.SetText(layout.name, GetLocKey(model));
    if (!layout.description) return;
    _localizationAssigner.SetText(
        layout.description, layout.useShorDescription ? GetShortDescriptionLocKey(model) : GetDescriptionLocKey(model));
}

void SpellWidget::UpdateLevel() const {
    const SpellClientModel& model = Require(Model(), "spell");
    Layout().levelValue->SetText(std::to_string(model.Level()));
    Layout().levelUpIndicator->SetActive(model.HasUpgrade());
    if (Layout().lockMarker) Layout().lockMarker->SetActive(!model.IsPurchased());
}

void SpellWidgetExt::Show(SpellWidget& widget, int spellIndex, bool immediate) {
    // The args keep only this pointer, so the model has to outlive its time on the card.
    Show(widget, &ServiceLocator<SpellService>::Get()[spellIndex], immediate);
}

}  // namespace GameUI
