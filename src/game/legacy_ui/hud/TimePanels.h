#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "generic/pools/ContentAllocator.h"
#include "runtime/core/Event.h"

namespace GameUI {

/// Fills as the level's time runs; on a level without a length it is full.
class TimeBarPanel final : public Engine::Component {
public:
    Engine::Handle<Engine::Image> barImage;

    void OnTimeChanged(float currentTime) const;

private:
    void OnEnable() override;
    void OnDisable() override { _time.Dispose(); }

    Subscription _time;

    REFLECT(TimeBarPanel, (Engine::Component), barImage)
};

/// The level's time as "mm:ss". After enabling it reads "00:00" until the next whole second.
class TimeTextPanel final : public Engine::Component {
public:
    Engine::Handle<Engine::Label> timeText;

    void OnTimeChanged(float currentTime);

private:
    void OnEnable() override;
    void OnDisable() override { _time.Dispose(); }
    void Write(int seconds) const;

    int _currentSeconds = 0;
    Subscription _time;

    REFLECT(TimeTextPanel, (Engine::Component), timeText)
};

/// Marks the turns of the level along the time bar, over which the allocator's root lies.
class TimeBarEventPanel final : public Engine::Component {
public:
    /// The root's height at which the icons have the template's size.
    float basePanelHeight = 1;
    Generic::ContentAllocator<Engine::RectTransform, Engine::Image> eventIconAllocator;

    void Initialize();

private:
    void OnEnable() override;
    void OnDisable() override { _subscriptions.Clear(); }

    Subscriptions _subscriptions;

    REFLECT(TimeBarEventPanel, (Engine::Component), basePanelHeight, eventIconAllocator)
};

}  // namespace GameUI
