#pragma once

#include <string>
#include <unordered_map>

#include "corvantis/services/StaticWrapper.h"
#include "infrastructure/content/ContentAsset.h"
#include "infrastructure/ui/layouts/UILayerLayout.h"

namespace Infrastructure {

/// One layer of the interface, under the layer's id.
struct UILayerEntry {
    /// Higher is drawn over lower.
    int sortOrder = 0;

    /// Of its canvas.
    [[nodiscard]] const UILayerLayout& GetTemplate() const { return *_template; }

private:
    Handle<UILayerLayout> _template;

    REFLECT(UILayerEntry, (), sortOrder, _template)
};

struct UILayerAsset final : ContentEntryAsset<UILayerEntry> {
    REFLECT(UILayerAsset, (ContentEntryAsset<UILayerEntry>))
};

/// The canvases of the layers. Each is made when it is first asked for, and lives as long as the interface's scene.
class UILayersManagement {
public:
    static constexpr const char* NAME_FORMAT = "[Canvas] {0}";

    /// Throws for an id without an entry.
    UILayerLayout& operator[](const std::string& id);
    /// Null unless it has been made.
    [[nodiscard]] UILayerLayout* TryGet(const std::string& id) const;

    /// Forgets the canvases, and leaves them standing.
    void Dispose() { _layers.clear(); }

private:
    std::unordered_map<std::string, Handle<UILayerLayout>> _layers;
};

/// Forwards to the one `UILayersManagement`, and throws until start-up has installed it.
class UILayers : public Corvantis::StaticWrapper<UILayersManagement> {
public:
    static UILayerLayout& Get(const std::string& id) { return Instance()[id]; }
    [[nodiscard]] static UILayerLayout* TryGet(const std::string& id) { return Instance().TryGet(id); }
};

}  // namespace Infrastructure
