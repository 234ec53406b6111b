/*
 * Creates widgets from a type value and layouts from templates, and owns the scene holder that
 * they share. Destruction is put off to the end of the frame, so that code still running inside a
 * widget or a layout does not lose it.
 */
#include "infrastructure/ui/widgets/UIFactory.h"

#include <fmt/format.h>

#include "engine/scene/Instantiate.h"
#include "generic/scene/SceneHolder.h"
#include "infrastructure/ui/widgets/UIWidget.h"
#include "runtime/core/Log.h"
#include "runtime/core/Static.h"
#include "runtime/core/Text.h"
#include "runtime/tasks/Scheduler.h"

namespace Infrastructure::UIFactory {
namespace {

struct UIScene {
    Generic::SceneHolder holder{SCENE_NAME};
};

Task<> HoldUntilEndOfFrame([[maybe_unused]] std::shared_ptr<const void> object) {
    co_await EndOfFrame();
}

}  // namespace

Generic::SceneHolder& Scene() {
    return Static<UIScene>().holder;
}

void Dispose() {
    // A fresh holder is in place before the old one is disposed, so a later Scene() starts anew.
    std::exchange(Static<UIScene>(), {}).holder.Dispose();
}

std::shared_ptr<UIWidget> CreateWidget(const WidgetType& type, bool autoInitialization) {
    std::shared_ptr<UIWidget> widget;
    if (type.create) Log::Catching([&] { widget = type.create(); });
    if (!widget) throw Exception(fmt::format("[UI] Error create widget by type [ {} ]", type.name));

    // Set before Initialize, so that initialization can already read the name.
    widget->_typeName = type.name;
    if (autoInitialization) widget->Initialize();
    return widget;
}

UIBaseLayout& CreateLayout(const UIBaseLayout& source, Engine::Transform* parent, std::string_view prefix) {
    UIBaseLayout& layout = Engine::Instantiate(source, parent);
    const std::string name = Text::Replace(layout.Name(), ENGINE_CLONE_POSTFIX, "");
    // With the prefix "My", a copy named "Menu_Shop_Tab(Clone)" becomes "MyTab".
    layout.GetSceneObject().SetName(std::string(prefix) + Text::Split(name, NAME_SEPARATOR).back());
    return layout;
}

void Destroy(const UIBaseLayout& layout) {
    layout.GetSceneObject().SetActive(false);
    Engine::Destroy(layout.GetSceneObject());
}

void KeepUntilEndOfFrame(std::shared_ptr<const void> object) {
    // The coroutine's own parameter holds the reference until it resumes and finishes.
    if (object) Detach(HoldUntilEndOfFrame(std::move(object)));
}

}  // namespace Infrastructure::UIFactory
