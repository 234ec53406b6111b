#pragma once

#include <memory>
#include <string_view>

#include "infrastructure/ui/layouts/UIBaseLayout.h"
#include "runtime/core/TypeName.h"

namespace Generic {
class SceneHolder;
}

namespace Infrastructure {

class UIWidget;

/// A class of widget, as a value.
struct WidgetType {
    std::string_view name;
    /// Null for a class that cannot be made without arguments.
    std::shared_ptr<UIWidget> (*create)() = nullptr;

    template <class T>
    [[nodiscard]] static WidgetType Of() {
        if constexpr (std::is_default_constructible_v<T>) {
            return {TypeName<T>(), [] { return std::shared_ptr<UIWidget>(static_cast<UIWidget*>(new T())); }};
        } else {
            return {TypeName<T>()};
        }
    }
};

/// Makes widgets and layouts.
namespace UIFactory {

inline constexpr const char* SCENE_NAME = "UI";
inline constexpr std::string_view ENGINE_CLONE_POSTFIX = "(Clone)";
inline constexpr char NAME_SEPARATOR = '_';

/// Holds the layers' canvases and the interface's cameras.
[[nodiscard]] Generic::SceneHolder& Scene();
/// Unloads that scene.
void Dispose();

/// Throws when the widget cannot be made.
std::shared_ptr<UIWidget> CreateWidget(const WidgetType& type, bool autoInitialization = true);

template <class T>
std::shared_ptr<T> CreateWidget(bool autoInitialization = true) {
    return std::static_pointer_cast<T>(CreateWidget(WidgetType::Of<T>(), autoInitialization));
}

/// Copies a template. The copy's name is `prefix` and the last "_" part of the template's.
UIBaseLayout& CreateLayout(const UIBaseLayout& source, Engine::Transform* parent = nullptr,
                           std::string_view prefix = {});

template <std::derived_from<UIBaseLayout> TLayout>
TLayout& CreateLayout(const TLayout& source, Engine::Transform* parent = nullptr, std::string_view prefix = {}) {
    return static_cast<TLayout&>(CreateLayout(static_cast<const UIBaseLayout&>(source), parent, prefix));
}

/// Switches the layout's object off now, and destroys it at the end of the frame.
void Destroy(const UIBaseLayout& layout);

/// Keeps an object alive until the frame ends: widgets and animators are let go inside their own callbacks.
void KeepUntilEndOfFrame(std::shared_ptr<const void> object);

}  // namespace UIFactory

}  // namespace Infrastructure
