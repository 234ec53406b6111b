/*
 * Registers the tag types first, then the conditions, one of which reflects a list of tags.
 */
#include "generic/conditions/RegisterTypes.h"

#include "generic/conditions/ComplexCondition.h"
#include "generic/conditions/TagCheckCondition.h"
#include "generic/tags/RegisterTypes.h"
#include "runtime/reflection/TypeOf.h"

namespace Generic {

void RegisterConditionsTypes() {
    RegisterTagsTypes();
    TypeModule("Game").Add<ComplexCondition, TagCheckCondition, TrueCondition, FalseCondition>("Generic.Conditions");
}

}  // namespace Generic
