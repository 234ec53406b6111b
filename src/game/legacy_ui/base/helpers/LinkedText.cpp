/*
 * Queues the write for later. The lambda holds copies of the struct and the value, so it does not
 * depend on the component that owns them, and it checks the label only when it runs.
 */
#include "game/legacy_ui/base/helpers/LinkedText.h"

#include "generic/events/EngineEventHandler.h"
#include "generic/text/RichTextExt.h"

namespace Generic {

void LinkedText::SetText(std::string value) const {
    EngineEventHandler::LateExecuteOnceEvent().Add([target = *this, value = std::move(value)] {
        Engine::Label* label = target.text;
        if (!label) return;
        label->SetText(target.hasTextLink ? RichTextExt::InsertByLink(label->GetText(), target.countLinkId, value)
                                          : value);
    });
}

}  // namespace Generic
