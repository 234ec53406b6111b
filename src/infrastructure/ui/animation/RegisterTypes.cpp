/*
 * Makes the animation participants known to reflection and reads an AuthoredSequence from content.
 * The reader accepts two forms, a single participant or an array of them, and both end up in the
 * same one pointer, so the code that plays it needs no distinction.
 */
#include "infrastructure/ui/animation/RegisterTypes.h"

#include "engine/render/draw2d/Sprite.h"
#include "engine/ui/core/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RegisterTypes.h"
#include "infrastructure/ui/animation/AnimationTweenCallback.h"
#include "infrastructure/ui/animation/ColorTweens.h"
#include "infrastructure/ui/animation/PlacementTweens.h"
#include "runtime/reflection/TypeOf.h"

void Runtime::Serializer<Infrastructure::AuthoredSequence>::Read(Infrastructure::AuthoredSequence& sequence,
                                                                 const Json& json, JsonReader& reader) {
    // Whatever is not an array is read as the participant itself, with no list around it.
    if (!json.IsArray()) return ReadValue(sequence._participant, json, reader);

    auto list = std::make_unique<Infrastructure::AnimationSequence>();
    ReadValue(list->participants, json, reader);
    // The list replaces the former participant only after it has been read, so an exception on the
    // way leaves the sequence as it was.
    sequence._participant = std::move(list);
}

namespace Infrastructure {

void RegisterUIAnimationTypes() {
    Engine::RegisterUIGraphicsTypes();
    TypeModule("Infrastructure")
        .Add<AnimationSequence, CanvasGroupAlphaAnimationTween, GraphicAlphaAnimationTween, GraphicColorAnimationTween,
             GraphicsAlphaAnimationTween, MoveToTargetAnimationTween, PivotToTargetAnimationTween, RotateAnimationTween,
             ScaleAnimationTween, SceneObjectActivationTweenCallback, SetSpriteTweenCallback>("UI");
}

}  // namespace Infrastructure
