#pragma once

#include "engine/ui/core/UIBehaviour.h"

namespace Generic {

/// What a `ReservedPlacePanel` shows in one cell. Places are reused, so `OnShow` must set all that can differ.
class ReservedPlace : public Engine::UIBehaviour {
public:
    int elementIndex = 0;

    /// The places of the neighbouring elements as they were last linked; one may since have gone to another element.
    [[nodiscard]] ReservedPlace* Previous() const { return _previous; }
    [[nodiscard]] ReservedPlace* Next() const { return _next; }
    virtual void SetupNext(ReservedPlace* next) { _next = next; }
    virtual void SetupPrevious(ReservedPlace* previous) { _previous = previous; }

    void Show(int index) {
        elementIndex = index;
        GetSceneObject().SetActive(true);
        OnShow();
    }
    void Hide() const { GetSceneObject().SetActive(false); }

protected:
    virtual void OnShow() {}

private:
    Engine::Handle<ReservedPlace> _previous;
    Engine::Handle<ReservedPlace> _next;

    REFLECT(ReservedPlace, (Engine::UIBehaviour), elementIndex)
};

}  // namespace Generic
