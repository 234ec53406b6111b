#pragma once

#include "game/battle/spells/patterns/SpellPattern.h"
#include "generic/scene/AdvancedDataAsset.h"

namespace GameLogic {

/// A pattern as an asset of its own, so that several spells can share it, or so that it can spawn itself.
struct SpellPatternConfig final : Generic::AdvancedDataAsset {
    SpellPattern spellPattern;

    void Apply(const SpellApplyContext& context) const { spellPattern.Apply(context); }

    REFLECT(SpellPatternConfig, (Generic::AdvancedDataAsset), spellPattern)
};

/// Stands in a spawner for such an asset.
struct SpellPatternContainer final : ISpellPattern {
    const SpellPatternConfig* spellPatternConfig = nullptr;

    [[nodiscard]] const std::string& Name() const { return Config().Name(); }

    void Apply(const SpellApplyContext& context) const override { Config().Apply(context); }

    REFLECT(SpellPatternContainer, (ISpellPattern), spellPatternConfig)

private:
    [[nodiscard]] const SpellPatternConfig& Config() const {
        return Require(spellPatternConfig, "spell pattern config");
    }
};

}  // namespace GameLogic
