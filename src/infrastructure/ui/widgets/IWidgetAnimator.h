#pragma once

#include <string>
#include <string_view>

#include "runtime/core/Delegate.h"
#include "runtime/core/Disposable.h"

namespace Infrastructure {

class UIBaseLayout;
class UIWidget;

/// The keys that the standard widgets play. A key is "layer/clip"; those without a "/" share one layer.
namespace WidgetAnimationType {
inline constexpr const char* OPENING = "visibility/opening";
/// Spelled so in content too.
inline constexpr const char* CLOSING = "visibility/closeing";
inline constexpr const char* TOGGLE_ENABLING = "toggle/enabling";
inline constexpr const char* TOGGLE_DISABLING = "toggle/disabling";
inline constexpr const char* PROGRESS_BAR = "progressBar";
inline constexpr const char* SPINNING = "spinning";
}  // namespace WidgetAnimationType

/// One request to an animator. A key converts to one.
struct WidgetAnimationArgs {
    std::string key;
    Action startCallback;
    /// Runs too when another request interrupts it, but not when it is stopped or the animator is disposed.
    Action endCallback;

    WidgetAnimationArgs(std::string key, Action startCallback = {}, Action endCallback = {})
        : key(std::move(key)), startCallback(std::move(startCallback)), endCallback(std::move(endCallback)) {}
    WidgetAnimationArgs(const char* key) : key(key) {}
};

/// Plays animations by key on the layout of one widget, one at a time on each layer.
class IWidgetAnimator : public IDisposable {
public:
    virtual void Setup(UIWidget& widget) = 0;
    /// False for the layout that it has already.
    virtual bool SetupLayout(UIBaseLayout& layout) = 0;

    /// Ends what runs on the key's layer, where it stands. `immediate` jumps to the ONE SECOND mark, not to the end.
    virtual void Play(WidgetAnimationArgs args, bool immediate = false) = 0;

    // These act only if that very clip runs, and refuse the opening and the closing.
    virtual void Stop(std::string_view key, bool complete = false) = 0;
    virtual void Pause(std::string_view key) = 0;
    virtual void Resume(std::string_view key) = 0;
};

}  // namespace Infrastructure
