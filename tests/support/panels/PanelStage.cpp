/*
 * Gathers panel entries as JSON text and installs them together. AddEntry writes a template and
 * remembers the entry that refers to it, Start joins the remembered entries into one array, and
 * HoldsTemplate looks at the template's reference count. An entry added after Start is not in the
 * array that Start handed over.
 */
#include "support/panels/PanelStage.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/assets/Assets.h"

void PanelStage::AddEntry(std::string_view assetType, const std::string& id, std::string_view component,
                          std::string_view layoutFields) {
    engine.WriteContent(fmt::format("Test_{}.template.json", id),
                        fmt::format(R"({{"Rect": {{}}, {}, "children": {{"Container": {{"Image": {{}}, "children": {{
                            "Close": {{"Rect": {{"size": 80}}, "Image": {{}}, "Button": {{}}}}}}}}}}}})",
                                    component));
    // Empty `layoutFields` drop the comma as well, so the JSON stays valid; `"a": 1` gives
    // `"layoutReference": "Test_x", "a": 1`.
    _entries.push_back(fmt::format(R"({{"$type": "{0}", "entry": {{
                           "id": "{1}", "value": {{"layout": {{"layoutReference": "Test_{1}"{2}{3}}}}}}}}})",
                                   assetType, id, layoutFields.empty() ? "" : ", ", layoutFields));
}

void PanelStage::Start() {
    InstallEntries(fmt::format("[{}]", fmt::join(_entries, ", ")), {"ui/layers/database/Layers"});
}

bool PanelStage::HoldsTemplate(const std::string& id) const {
    return Engine::Assets::ReferenceCount("Test_" + id) > 0;
}
