#pragma once

#include <memory>
#include <vector>

#include "infrastructure/assets/AssetManagementSystem.h"
#include "infrastructure/ui/widgets/UIWidgetOf.h"
#include "support/core/LogCapture.h"
#include "support/ui/UIDriver.h"

/// All that a widget expects around it: the engine, a canvas, the asset loader and the texts.
/// The widgets that it makes are disposed when it goes.
class WidgetStage {
public:
    WidgetStage();
    ~WidgetStage();

    /// Puts a template that is given as JSON on the canvas. It is a rect without saying so.
    Engine::SceneObject& Build(std::string_view json);

    /// An initialized widget without a layout.
    template <class T>
    std::shared_ptr<T> Make() {
        const auto widget = Infrastructure::UIFactory::CreateWidget<T>();
        _widgets.push_back(widget);
        return widget;
    }

    /// An inactive widget on such a template.
    template <class T>
    std::shared_ptr<T> Make(std::string_view json) {
        const auto widget = Make<T>();
        widget->SetupLayout(Build(json).GetComponent<typename T::LayoutType>());
        return widget;
    }

    /// Installs a content manager that holds just these entry assets, a JSON list, and the layers. The game's own
    /// databases count only when their keys are given.
    void InstallEntries(std::string_view assetsJson, std::vector<std::string> databaseKeys = {});

    LogCapture log;
    EngineHarness engine;
    UIDriver ui{engine};
    std::shared_ptr<Infrastructure::AssetManagementSystem> assets;

private:
    Engine::Handle<Engine::SceneObject> _canvas;
    std::vector<std::shared_ptr<Infrastructure::UIWidget>> _widgets;
    int _buildCount = 0;
};
