#pragma once

#include <map>
#include <unordered_map>

#include "infrastructure/ui/layouts/UIBaseLayout.h"
#include "infrastructure/ui/widgets/IWidgetAnimator.h"
#include "infrastructure/ui/widgets/UIWidget.h"
#include "runtime/core/TypeName.h"

namespace Infrastructure {

namespace WidgetAnimatorExt {

[[nodiscard]] bool IsVisibleKey(std::string_view key);
/// The layer and the clip. A key without a "/" is a clip of the nameless layer.
[[nodiscard]] std::pair<std::string, std::string> Split(std::string_view key);

}  // namespace WidgetAnimatorExt

/// What runs on one layer of an animator.
struct AnimationLayer {
    static constexpr char SEPARATOR = '/';
    static constexpr std::string_view VISIBILITY_NAME = "visibility";

    std::string clipName;
    Engine::Tween tween;
    /// Empty once it has run.
    Action endCallback;
    /// Counts the requests, so that one can tell that its own callback has started another.
    uint32_t request = 0;
};

/// Builds a fresh sequence for each request: from its hooks first, then from what the layout has authored.
/// On the "visibility" layer it also shows and hides the widget at the right moment.
/// A sequence hook gets an empty handle; to add something, it starts with `EnsureSequence(sequence)`.
class BaseWidgetAnimator : public IWidgetAnimator, public Guarded {
public:
    /// Each makes a sequence, or an empty handle when there is nothing to play.
    using SequenceCreators = std::unordered_map<std::string, Delegate<Engine::Sequence()>>;

    void Setup(UIWidget& widget) final;
    bool SetupLayout(UIBaseLayout& layout) final;

    void Play(WidgetAnimationArgs args, bool immediate = false) final;
    void Stop(std::string_view key, bool complete = false) final;
    void Pause(std::string_view key) final;
    void Resume(std::string_view key) final;

    void Dispose() final;

protected:
    BaseWidgetAnimator() = default;

    [[nodiscard]] UIBaseLayout& BaseLayout() const { return *_layout; }
    [[nodiscard]] UIWidget& BaseWidget() const { return Require(_widget, "widget"); }

    /// Adds or replaces creators, for each new layout.
    virtual void OnFill([[maybe_unused]] SequenceCreators& keyToSequenceCreator) {}
    virtual void OnCreateOpeningSequence([[maybe_unused]] Engine::Sequence& sequence) {}
    virtual void OnCreateClosingSequence([[maybe_unused]] Engine::Sequence& sequence) {}
    virtual void OnCreateCustomSequence([[maybe_unused]] const std::string& key,
                                        [[maybe_unused]] Engine::Sequence& sequence) {}
    /// When it is attached, before it knows its widget.
    virtual void OnInitialized() {}
    virtual void OnDispose() {}

    /// These throw for a kind that it cannot animate.
    virtual void CheckWidget(const UIWidget&) const {}
    virtual void CheckLayout(const UIBaseLayout&) const {}

private:
    void FillCreators();
    [[nodiscard]] Engine::Sequence CreateOpeningSequence();
    [[nodiscard]] Engine::Sequence CreateClosingSequence();
    [[nodiscard]] Engine::Sequence CreateSequence(const std::string& key);

    void Animate(AnimationLayer& layer, const Engine::Sequence& sequence, WidgetAnimationArgs args);
    void SetWidgetVisible(bool visible) const;
    /// The tween of that clip, if it may be controlled; `verb` names the attempt in the complaint.
    [[nodiscard]] Engine::Tween FindTween(std::string_view key, std::string_view verb) const;

    UIWidget* _widget = nullptr;
    Handle<UIBaseLayout> _layout;
    /// Never shrinks, so a layer stays put across callbacks.
    std::map<std::string, AnimationLayer> _layers;
    SequenceCreators _keyToSequenceCreator;
    bool _isDisposed = false;
};

/// The base of an animator that needs a certain kind of layout, or of widget, which may be an interface.
template <class TLayout, class TWidget = UIWidget>
class BaseWidgetAnimatorOf : public BaseWidgetAnimator {
protected:
    [[nodiscard]] TLayout& Layout() const { return static_cast<TLayout&>(BaseLayout()); }
    [[nodiscard]] TWidget& Widget() const { return dynamic_cast<TWidget&>(BaseWidget()); }

private:
    void CheckWidget(const UIWidget& widget) const final {
        if (!dynamic_cast<const TWidget*>(&widget))
            throw Exception("Invalid widget type [ " + TypeName<TWidget>() + " ]");
    }

    void CheckLayout(const UIBaseLayout& layout) const final {
        if (!dynamic_cast<const TLayout*>(&layout))
            throw Exception("Invalid layout type [ " + TypeName<TLayout>() + " ]");
    }
};

/// Plays just what the layout has authored. A widget takes one by itself when it has none and there is any.
class DefaultWidgetAnimator final : public BaseWidgetAnimator {};

}  // namespace Infrastructure
