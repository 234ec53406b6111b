#pragma once

#include "runtime/reflection/Reflect.h"

namespace GameLogic {

struct SpellApplyContext;

/// Turns a new entity, which has been placed already, into a running spell.
class ISpellPattern {
public:
    virtual ~ISpellPattern() = default;

    virtual void Apply(const SpellApplyContext& context) const = 0;

    REFLECT(ISpellPattern, ())
};

}  // namespace GameLogic
