#pragma once

#include <string>
#include <string_view>

#include "support/core/LogCapture.h"
#include "support/ui/UIDriver.h"

/// What screens, windows, popups and tabs need in order to run: the engine, the asset and content services, and the
/// game's own layers. The rest of the game's content is left out.
class PanelStage {
public:
    PanelStage();
    ~PanelStage();

    /// Adds an entry and the template "Test_<id>": a root with `component`, and a "Container" with a button "Close".
    /// `layoutFields` are further members of the entry's `layout`.
    void AddEntry(std::string_view assetType, const std::string& id, std::string_view component,
                  std::string_view layoutFields = {});
    /// Loads the entries, and installs the services.
    void Start();

    /// Runs until every load and animation has ended.
    void Settle() { engine.Run(1); }
    /// Whether anybody holds the template of that entry.
    [[nodiscard]] bool HoldsTemplate(const std::string& id) const;

    LogCapture log;
    EngineHarness engine;
    UIDriver ui{engine};

private:
    TempDirectory _root;
};
