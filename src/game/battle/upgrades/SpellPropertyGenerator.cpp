/*
 * Builds for each spell a pool of the properties that its meta level allows, and later draws
 * offers from it. The meta level is compared once, on building, since it is constant; whether a
 * property is already applied, and whether its condition holds, is asked anew at each draw.
 */
#include "game/battle/upgrades/SpellPropertyGenerator.h"

#include "game/battle/tags/TagsStatePart.h"
#include "game/config/meta/SpellMetaUpgradeLineConfig.h"

using namespace Generic;

namespace GameLogic {

SpellPropertyGenerator::SpellPropertyGenerator(std::span<const std::shared_ptr<SpellUpgradeStatus>> spellsStatus) {
    for (const auto& status : spellsStatus) {
        std::vector<PropertyChecker> checkers;
        for (const GameMeta::SpellPropertyConfig& property : status->SpellProperties()) {
            if (property.unlockOnMetaLevel <= status->metaLevel) checkers.emplace_back(property, *status);
        }
        // The key shares ownership of the status, which keeps the checkers' plain pointers to it
        // valid. A spell without a pool simply gets an empty offer.
        if (!checkers.empty()) _generators.emplace(status, std::move(checkers));
    }
}

std::vector<UpgradePropertySelector> SpellPropertyGenerator::Generate(const std::shared_ptr<SpellUpgradeStatus>& status,
                                                                      int count) {
    const auto found = _generators.find(status);
    if (found == _generators.end()) return {};

    std::vector<UpgradePropertySelector> offer;
    for (const PropertyChecker& checker :
         found->second.Generate(TagsStatePart::GetWorldContext(), count, GenerationType::OnlyUnique)) {
        offer.push_back({status, checker.propertyConfig});
    }
    return offer;
}

float SpellPropertyGenerator::PropertyChecker::Weight() const {
    return propertyConfig->weight;
}

bool SpellPropertyGenerator::PropertyChecker::IsUnlocked(const ConditionContext& context) const {
    const Condition& condition = propertyConfig->unlockCondition;
    // A property without a condition counts as unlocked.
    return !spellStatus->IsApplied(*propertyConfig) && (!condition || condition->IsTrue(context));
}

}  // namespace GameLogic
