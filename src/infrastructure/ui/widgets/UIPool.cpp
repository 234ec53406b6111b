/*
 * Builds the policy by which a pool makes, lends and retires widgets that are children of one
 * root. Each new widget gets its own copy of the template; `Get` and `Release` then only open it,
 * or close and reset it, when `autoActivation` is set.
 */
#include "infrastructure/ui/widgets/UIPool.h"

namespace Infrastructure {
namespace {

using PooledWidget = std::shared_ptr<UILayoutWidget>;

class Policy final : public Corvantis::IObjectPoolPolicy<PooledWidget> {
public:
    Policy(const WidgetType& type, const UIPoolArgs& args) : _type(type), _args(args) {
        // Looked up once, when the pool is made: `Root` is null for a root that has no layout by
        // then.
        if (!_args.parent) _args.parent = args.root.Root();
    }

    PooledWidget Create() override {
        const auto widget = std::static_pointer_cast<UILayoutWidget>(UIFactory::CreateWidget(_type));
        UIBaseLayout& layout = UIFactory::CreateLayout(*_args.template_, _args.parent);
        // Registered before its layout goes in, so the layout hooks already see the layer passed
        // on by the root.
        _args.root.RegisterChildWidget(widget);
        widget->SetupLayout(&layout);
        return widget;
    }

    void OnGet(PooledWidget& widget) override {
        if (_args.autoActivation) widget->SetActive(true, /*immediate=*/true);
    }

    void OnRelease(PooledWidget& widget) override {
        if (!_args.autoActivation) return;
        widget->SetActive(false, /*immediate=*/true);
        widget->ResetWidget();
    }

    void OnDispose(PooledWidget& widget) override { widget->Dispose(); }

private:
    WidgetType _type;
    UIPoolArgs _args;
};

}  // namespace

UIBasePool::UIBasePool(const WidgetType& type, const UIPoolArgs& args)
    : ObjectPool(std::make_shared<Policy>(type, args), /*collectionCheck=*/false, args.capacity, args.maxSize) {}

}  // namespace Infrastructure
