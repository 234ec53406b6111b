#pragma once

#include "game/legacy_ui/base/buttons/ButtonHelper.h"
#include "game/legacy_ui/base/highlights/HighlightHelper.h"

namespace Generic {

/// A button that can be marked as the chosen one, such as a tab.
class HighlightButtonHelper final : public ButtonHelper {
public:
    Engine::Handle<HighlightHelper> onOff;

    void Highlight(bool highlight) const { onOff->Highlight(highlight); }

    REFLECT(HighlightButtonHelper, (ButtonHelper), onOff)
};

}  // namespace Generic
