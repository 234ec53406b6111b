/*
 * Keeps idle popups for reuse, in one pool for each concrete class. `Get` makes the pool of a
 * class at its first request, and `Release` finds it again by the runtime type of the popup.
 */
#include "infrastructure/ui/popups/PopupsPool.h"

#include "infrastructure/ui/popups/UIPopupFactory.h"
#include "infrastructure/ui/widgets/UILayoutWidget.h"

namespace Infrastructure {
namespace {

class Policy final : public Corvantis::IObjectPoolPolicy<std::shared_ptr<IPopup>> {
public:
    explicit Policy(const WidgetType& type) : _type(type) {}

    std::shared_ptr<IPopup> Create() override { return UIPopupFactory::Create(_type); }
    void OnGet(std::shared_ptr<IPopup>&) override {}
    void OnRelease(std::shared_ptr<IPopup>&) override {}
    // Runs for a popup that the pool does not keep, so its widget is disposed and not merely
    // dropped.
    void OnDispose(std::shared_ptr<IPopup>& popup) override { popup->Widget().Dispose(); }

private:
    WidgetType _type;
};

}  // namespace

PopupPool::PopupPool(const WidgetType& type, int maxSize)
    : ObjectPool(std::make_shared<Policy>(type), /*collectionCheck=*/false, /*capacity=*/0, maxSize) {}

std::shared_ptr<IPopup> PopupsPool::Get(const RootType& type) {
    auto& pool = _pools.GetOrAdd(type.id);
    if (!pool) pool = std::make_unique<PopupPool>(type.widget, _maxSize);
    return pool->Get();
}

void PopupsPool::Release(std::shared_ptr<IPopup> popup) {
    const IPopup& released = Require(popup, "popup");
    // `typeid` on a reference to a polymorphic object gives its concrete class, the same key that
    // `RootType::Of` gave to `Get`.
    if (const auto* pool = _pools.Find(typeid(released))) (*pool)->Release(std::move(popup));
}

void PopupsPool::Dispose() {
    for (const auto& [type, pool] : _pools) pool->Dispose();
}

}  // namespace Infrastructure
