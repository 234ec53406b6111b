/*
 * Declares a sample popup with its layout and arguments. Its four buttons share one handler and
 * differ only in the Way they are bound with, while the tap detector lives as long as the
 * installed layout.
 */
#pragma once

#include <optional>

#include "engine/ui/controls/Button.h"
#include "game/screens/common/EntryIds.h"
#include "game/screens/samples/ExampleWidget.h"
#include "game/screens/widgets/UIRectTapDetector.h"
#include "infrastructure/ui/popups/UIPopup.h"

namespace GameUI {

struct ExamplePopupLayout final : Infrastructure::UIBasePopupLayout {
    Engine::Handle<ExampleWidgetLayout> example;
    Engine::Handle<Engine::Button> buttonForceWithClose;
    Engine::Handle<Engine::Button> buttonForceWithoutClose;
    Engine::Handle<Engine::Button> buttonWithClose;
    Engine::Handle<Engine::Button> buttonWithoutClose;

    REFLECT(ExamplePopupLayout, (Infrastructure::UIBasePopupLayout), example, buttonForceWithClose,
            buttonForceWithoutClose, buttonWithClose, buttonWithoutClose)
};

// Compared by value, so two requests with the same text count as equal.
struct ExamplePopupArgs {
    std::string test;

    bool operator==(const ExamplePopupArgs&) const = default;
};

/// Opens another of its kind in each of the four ways, and closes when the player touches something else.
class ExamplePopup final : public Infrastructure::UIPopup<ExamplePopupLayout, ExamplePopupArgs> {
public:
    [[nodiscard]] std::string GetEntryId() const override { return PopupType::EXAMPLE; }

private:
    // The flags are independent: `force` picks the forced or the queued show, `close` says whether
    // this popup closes afterwards. An empty `{}` therefore means queued and left open.
    struct Way {
        bool force = false;
        bool close = false;
    };

    void OnLayoutInstalled() override;
    void OnLayoutCleared() override { _tapDetector.reset(); }
    void OnShow(Args& args) override;
    void OnHide(Args&) override { _tapDetector->SetActive(false); }

    void Bind(Engine::Button& button, Way way);
    void ShowAnother(Way way);

    std::shared_ptr<ExampleWidget> _widget;
    // Optional because it needs the container of an installed layout. OnShow and OnHide
    // dereference it unchecked, so they must run between OnLayoutInstalled and OnLayoutCleared.
    std::optional<UIRectTapDetector> _tapDetector;
};

}  // namespace GameUI
