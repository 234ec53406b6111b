#pragma once

#include "engine/ui/graphics/Label.h"
#include "runtime/core/Event.h"

namespace Engine {

/// A label that shows the translation of a key, from when it first wakes and after every change of language.
/// A key without a translation shows as itself; with an empty key the text is left alone.
class LocalizedLabel final : public Label {
public:
    [[nodiscard]] const std::string& GetKey() const { return _key; }
    void SetKey(std::string key);

private:
    void Awake() override;
    void Translate();

    std::string _key;
    Subscription _languageChanges;

    REFLECT(LocalizedLabel, (Label), _key)
};

}  // namespace Engine
