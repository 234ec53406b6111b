#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "infrastructure/ui/widgets/IWidget.h"
#include "infrastructure/ui/widgets/UIFactory.h"
#include "runtime/tasks/TaskScope.h"

namespace Infrastructure {

class UILayoutWidget;

/// How a new child starts out.
struct ChildOptions {
    bool autoActivation = true;
    bool autoInitialization = true;
    bool immediateActivation = true;
};

/// A plain object that drives one piece of the interface, and a node of the widget tree. Concrete widgets derive from
/// `UIWidgetOf`. A widget shows only while it is `Active` and its parent lets it; a parent never changes that flag.
///
/// Its owner, a parent or a manager, holds it by `shared_ptr` and must `Dispose` it: the destructor runs no hook.
/// A widget may be disposed inside its own callback, since it is kept until the frame ends. From then on it ignores
/// activation, its tasks are stopped, and the delegates bound to it are silent.
class UIWidget : public IWidget, public Guarded, public std::enable_shared_from_this<UIWidget> {
public:
    UIWidget(const UIWidget&) = delete;
    UIWidget& operator=(const UIWidget&) = delete;
    ~UIWidget() override;

    [[nodiscard]] bool Active() const override { return _active; }
    [[nodiscard]] bool Visible() const override { return _active; }
    [[nodiscard]] bool Open() const override { return _active; }
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }

    /// The id of its layer, which it got from its parent when it was registered.
    [[nodiscard]] virtual std::string Layer() const { return _layer; }
    /// Where the layouts of its children go; null without a layout.
    [[nodiscard]] virtual Engine::RectTransform* Root() const = 0;
    /// The name of its class, for messages.
    [[nodiscard]] std::string_view WidgetTypeName() const { return _typeName; }

    void SetActive(bool active, bool immediate = false) override;
    /// The back key, for what lies open within it: the innermost shown widget that answers it goes back a step, and
    /// among siblings the one made last, which lies on top. False when none does.
    bool GoBackWithin();
    /// Disposes its children, depth first. It does not hide it, and runs no closing hook.
    void Dispose() final;

    /// Takes over a child until the layout is cleared. Registering one twice is logged.
    void RegisterChildWidget(std::shared_ptr<UIWidget> widget, bool autoActivation = false,
                             bool immediateActivation = true);

protected:
    static constexpr const char* INITIALIZE_OVERRIDE_EXCEPTION_MESSAGE_FORMAT =
        "Initialization override for widget by type [ {0} ]";

    UIWidget() = default;

    /// Owns tasks until it is disposed: `Tasks().Run(Blink())`.
    [[nodiscard]] TaskScope& Tasks() { return _tasks; }
    [[nodiscard]] CancellationToken DisposeCancellationToken();

    /// A child on a layout that lies inside this widget's. It is ACTIVATED, with its default record, unless told not
    /// to.
    template <class T>
    std::shared_ptr<T> CreateWidget(typename T::LayoutType* layout, ChildOptions options = {}) {
        auto widget = UIFactory::CreateWidget<T>(options.autoInitialization);
        Adopt(widget, layout, options);
        return widget;
    }

    /// The same into a member, but left INACTIVE, to be shown later: `CreateWidget(_price, Layout().price)`.
    template <class T>
    void CreateWidget(std::shared_ptr<T>& widget, typename T::LayoutType* layout,
                      ChildOptions options = {.autoActivation = false}) {
        widget = CreateWidget<T>(layout, options);
    }

    /// An activated child on a new copy of a template, below `parent` or else `Root`.
    template <class T>
    std::shared_ptr<T> CreateWidgetByTemplate(const typename T::LayoutType* source, Engine::Transform* parent = nullptr,
                                              ChildOptions options = {}) {
        return CreateWidget<T>(&CreateLayoutByTemplate(source, parent), options);
    }

    /// A widget without a layout.
    template <class T>
    std::shared_ptr<T> CreateRawWidget(bool autoRegister = true, bool autoInitialization = false) {
        auto widget = UIFactory::CreateWidget<T>(autoInitialization);
        if (autoRegister) RegisterChildWidget(widget);
        return widget;
    }

    template <class TLayout>
    TLayout& CreateLayoutByTemplate(const TLayout* source, Engine::Transform* parent = nullptr) const {
        return UIFactory::CreateLayout(Require(source, "template"), parent ? parent : Root());
    }

    virtual void OnShow() {}
    virtual void OnHide() {}
    /// Closes what it alone holds open, a menu say, as the player's own way of closing it would, and says whether it
    /// did. Its shown children have been asked first.
    virtual bool OnBackKey() { return false; }
    virtual void OnChildWidgetRegistered(UIWidget& child) { child._layer = Layer(); }
    /// Just before it disposes that child.
    virtual void OnChildDispose([[maybe_unused]] UIWidget& child) {}

    virtual void SetActiveInternal(bool active, bool immediate);
    /// An override calls this last.
    virtual void OnDisposeInternal();

    /// Closes the active children at once, or opens them again.
    void SetActiveInHierarchyForChildren(bool value);
    void DisposeAndClearChildren();

private:
    friend std::shared_ptr<UIWidget> UIFactory::CreateWidget(const WidgetType&, bool);

    void Adopt(const std::shared_ptr<UILayoutWidget>& widget, UIBaseLayout* layout, ChildOptions options);
    void SetActiveInHierarchy(bool value);

    std::string_view _typeName = "UIWidget";
    std::string _layer;
    std::vector<std::shared_ptr<UIWidget>> _children;
    std::optional<CancellationTokenSource> _disposeCts;
    bool _active = false;
    bool _activeInHierarchy = true;
    bool _isDisposed = false;
    TaskScope _tasks;
};

}  // namespace Infrastructure
