#pragma once

#include "engine/ui/graphics/Image.h"
#include "infrastructure/ui/widgets/BaseWidgetAnimator.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"

namespace Infrastructure {

class UIProgressBarLayout : public UIBaseLayout {
public:
    /// Its fill amount is the progress. Unless set, that of its part "Fill", or else the first on its object or below.
    Handle<Engine::Image> image;

    /// A bar opens and closes at once: its one animation is the fill's, which its own animator plays.
    [[nodiscard]] bool UseAnimations() const override { return false; }

    void OnContentLoaded() override;

    REFLECT(UIProgressBarLayout, (UIBaseLayout), image)
};

/// Shows a value from 0 to 1, and glides to each new one.
class UIProgressBar : public UIWidgetOf<UIProgressBarLayout, float> {
public:
    /// Opens it if need be. Given with the value that it shows, `immediate` waits for the next one.
    void SetProgress(float normalizedValue, bool immediate = false);

protected:
    void OnSetupDefaultAnimator() override;
    void OnShow(float& value) override;

private:
    bool _immediate = false;
};

class DefaultProgressBarAnimator : public BaseWidgetAnimatorOf<UIProgressBarLayout, UIProgressBar> {
public:
    static constexpr float DURATION = 0.75f;

protected:
    void OnFill(SequenceCreators& keyToSequenceCreator) override;
};

}  // namespace Infrastructure
