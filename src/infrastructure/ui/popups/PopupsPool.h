#pragma once

#include <memory>

#include "corvantis/pooling/ObjectPool.h"
#include "infrastructure/ui/panels/RootType.h"
#include "infrastructure/ui/popups/IPopup.h"
#include "runtime/core/OrderedMap.h"

namespace Infrastructure {

/// The idle popups of one class.
class PopupPool final : public Corvantis::ObjectPool<std::shared_ptr<IPopup>> {
public:
    PopupPool(const WidgetType& type, int maxSize);
};

/// A pool for each class of popup. One that is full disposes what it is given back.
class PopupsPool {
public:
    /// `maxSize` popups of each class may be idle.
    explicit PopupsPool(int maxSize) : _maxSize(maxSize) {}

    /// The one that has been idle longest, or else a new one.
    [[nodiscard]] std::shared_ptr<IPopup> Get(const RootType& type);
    /// Does nothing for a class that was never asked for.
    void Release(std::shared_ptr<IPopup> popup);

    /// Disposes the idle popups.
    void Dispose();

private:
    OrderedMap<std::type_index, std::unique_ptr<PopupPool>> _pools;
    int _maxSize;
};

}  // namespace Infrastructure
