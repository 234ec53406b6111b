#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/Label.h"

namespace Generic {

/// Writes the version and the platform into a link of each text, whenever it is enabled.
class AppVersionTextHelper final : public Engine::Component {
public:
    std::string linkId = "app_version";
    std::vector<Engine::Handle<Engine::Label>> texts;

private:
    void OnEnable() override;

    REFLECT(AppVersionTextHelper, (Engine::Component), linkId, texts)
};

}  // namespace Generic
