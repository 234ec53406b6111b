/*
 * Joins the version and the platform name with a hyphen and inserts the result into each label's
 * current text.
 */
#include "game/legacy_ui/base/helpers/AppVersionTextHelper.h"

#include "engine/platform/Application.h"
#include "generic/text/RichTextExt.h"

namespace Generic {

void AppVersionTextHelper::OnEnable() {
    const std::string version = Engine::Application::Version() + "-" + Engine::Application::PlatformName();
    for (const auto& text : texts) text->SetText(RichTextExt::InsertByLink(text->GetText(), linkId, version));
}

}  // namespace Generic
