#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/widgets/WidgetStage.h"

/// A stage with the game's own layers, and with entries for screens, windows, popups and tabs.
class PanelStage : public WidgetStage {
public:
    /// Adds an entry and the template "Test_<id>": a root with `component`, and a "Container" with a button "Close".
    /// `layoutFields` are further members of the entry's `layout`.
    void AddEntry(std::string_view assetType, const std::string& id, std::string_view component,
                  std::string_view layoutFields = {});
    /// Installs the entries.
    void Start();

    /// Runs until every load and animation has ended.
    void Settle() { engine.Run(1); }
    /// Whether anybody holds the template of that entry.
    [[nodiscard]] bool HoldsTemplate(const std::string& id) const;

private:
    std::vector<std::string> _entries;
};
