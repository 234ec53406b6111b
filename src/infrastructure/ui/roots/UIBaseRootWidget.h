#pragma once

#include "infrastructure/ui/roots/UISelfConstructedWidget.h"

namespace Infrastructure {

/// A self-constructed widget that stands on the canvas of a layer, and hands the layer's id down to its children.
class UISelfConstructedLayerWidget : public UISelfConstructedWidget {
public:
    /// See `RootLayerType`.
    [[nodiscard]] std::string Layer() const override = 0;

protected:
    [[nodiscard]] Engine::RectTransform* GetRectTransform() const final;
    [[nodiscard]] std::string LayoutPrefixName() const override { return "[" + Layer() + "] "; }
};

/// The base of screens, windows and popups. Each opening puts it above the others of its layer.
class UIBaseRootWidget : public UISelfConstructedLayerWidget {
public:
    /// The id of its content entry.
    [[nodiscard]] virtual std::string GetEntryId() const = 0;

    /// Throws: a root widget is initialized with its entry, and then calls `UILayoutWidget::Initialize`.
    void Initialize() override;

protected:
    [[nodiscard]] bool UseSetAsLastSibling() const override { return true; }
};

/// A root widget that can ask its manager to close it.
class UIClosableRootWidget : public UIBaseRootWidget {
public:
    virtual void RequestClose() = 0;

protected:
    /// Cancelled when it begins closing.
    [[nodiscard]] CancellationToken ClosableCancellationToken();

    /// Asks after a delay in game time: `Tasks().Run(RequestCloseAsync())`. It ends cancelled if the widget begins
    /// closing or is disposed first, and asks nothing of an inactive one.
    Task<> RequestCloseAsync(int delayMs = 500);

    void OnBeganClosingInternal() override;

private:
    Task<> RequestCloseAfter(int delayMs);

    std::optional<CancellationTokenSource> _closableCts;
};

}  // namespace Infrastructure
