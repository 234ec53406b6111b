#pragma once

#include <string>
#include <vector>

#include "engine/ui/core/UIBehaviour.h"
#include "infrastructure/ui/animation/SequenceParticipant.h"
#include "runtime/core/Event.h"

namespace Infrastructure {

/// An animation under a key of the form "layer/clip".
struct SequenceParticipantByKey {
    std::string key;
    AuthoredSequence sequence;

    REFLECT(SequenceParticipantByKey, (), key, sequence)
};

/// The visible half of a widget: a component on a template's root that holds references and animations, and has no
/// behaviour. A new kind is its handles and their list, and is registered like any component:
///
///     struct PriceLayout : UIBaseLayout {
///         Handle<Engine::Label> amount;
///         REFLECT(PriceLayout, (UIBaseLayout), amount)
///     };
class UIBaseLayout : public Engine::UIBehaviour {
public:
    /// The widget's root; its own rect unless set.
    Handle<Engine::RectTransform> rectTransform;
    /// When off, the three below are ignored. Off unless the kind turns it on for its own; every kind has this field:
    /// don't declare it again.
    bool useAnimations = false;
    AuthoredSequence openingSequence;
    AuthoredSequence closingSequence;
    /// In content `{"state/passed": […]}`. An override adds to them, and of two with one key the later plays.
    std::vector<SequenceParticipantByKey> customSequences;

    Event<> RectTransformDimensionsChanged;
    Event<> BeforeTransformParentChanged;
    Event<> TransformParentChanged;
    Event<> CanvasGroupChanged;

    [[nodiscard]] virtual bool UseAnimations() const { return useAnimations; }
    /// Whether it has anything for an animator to play.
    [[nodiscard]] bool HasAnimations() const;

    void ResetRectTransform() { rectTransform = GetRectTransform(); }

    /// Fills in its rect and the targets of its animations. An override calls this first.
    void OnContentLoaded() override;

    void OnRectSizeChanged() override { RectTransformDimensionsChanged.Invoke(); }
    void OnTransformParentChanging() override { BeforeTransformParentChanged.Invoke(); }
    void OnTransformParentChanged() override { TransformParentChanged.Invoke(); }
    void OnCanvasGroupChanged() override { CanvasGroupChanged.Invoke(); }

    static void Describe(TypeBuilder<UIBaseLayout>& type);

protected:
    void Awake() override;

    /// Fills a reference that content left out with the first `T` on its object or below, active or not.
    template <class T>
    void FindFirst(Handle<T>& part) const {
        if (!part) part = GetComponentInChildren<T>(/*includeInactive=*/true);
    }

private:
    REFLECT(UIBaseLayout, (Engine::UIBehaviour), rectTransform, useAnimations, openingSequence, closingSequence,
            customSequences)
};

}  // namespace Infrastructure
