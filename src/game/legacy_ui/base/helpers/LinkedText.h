#pragma once

#include <string>

#include "engine/ui/graphics/Label.h"

namespace Generic {

/// A label, or a link within it, as a field of a component. What is set is written at the end of the frame, so it
/// outlasts a translation that the label takes on waking. That needs the engine event hub to be running.
struct LinkedText {
    Engine::Handle<Engine::Label> text;
    bool hasTextLink = false;
    std::string countLinkId;

    void SetText(std::string value) const;
    void SetText(int value) const { SetText(std::to_string(value)); }

    REFLECT(LinkedText, (), text, hasTextLink, countLinkId)
};

}  // namespace Generic
