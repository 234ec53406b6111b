#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/Asset.h"
#include "generic/conditions/BaseCondition.h"

namespace Generic {

/// One authored outcome of a weighted draw. A concrete row stores its item in a field named `generationItem`.
template <class T>
struct GenerationRow {
    float Weight = 0;
    /// None means always.
    Condition UnlockCondition;

    virtual ~GenerationRow() = default;

    [[nodiscard]] virtual const T& GenerationItem() const = 0;

    [[nodiscard]] bool IsUnlocked(const ConditionContext& context) const {
        return !UnlockCondition || UnlockCondition->IsTrue(context);
    }

    REFLECT(GenerationRow, (), Weight, UnlockCondition)
};

/// The base of an asset that lists rows. Their order breaks the ties of a draw.
template <class TRow, class TGenerationItem>
    requires std::derived_from<TRow, GenerationRow<TGenerationItem>>
struct GenerationConfig : Engine::Asset {
    std::vector<TRow> Rows;

    REFLECT(GenerationConfig, (Engine::Asset), Rows)
};

}  // namespace Generic
