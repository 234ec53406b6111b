#pragma once

#include <vector>

#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/screens/BaseScreen.h"

namespace Generic {

/// Listens to its buttons from its waking on. This is the base to name in a subclass's `REFLECT`.
class OpenScreenHelperBase : public Engine::Component {
public:
    std::vector<Engine::Handle<ButtonHelper>> buttons;

protected:
    void Awake() override;
    void OnDestroy() override { _clicks.Clear(); }

    virtual void OnClick() = 0;

private:
    Subscriptions _clicks;

    REFLECT(OpenScreenHelperBase, (Engine::Component), buttons)
};

/// Shows the screen `T` when one of its buttons is clicked. The click throws if there is no such screen.
template <class T>
class OpenScreenHelper : public OpenScreenHelperBase {
protected:
    void OnClick() override { Corvantis::ServiceLocator<T>::Require().Show(); }
};

}  // namespace Generic
