/*
 * Supplies what windows share whatever their types: the layout from their entry, their layer and a
 * default animator.
 */
#include "infrastructure/ui/windows/UIWindow.h"

#include "infrastructure/ui/layouts/UILayerLayout.h"
#include "infrastructure/ui/windows/DefaultWindowAnimator.h"
#include "infrastructure/ui/windows/UIWindowEntry.h"

namespace Infrastructure {

void UIBaseWindow::Initialize(const UIWindowEntry& entry) {
    InitializeWith(entry.layout);
}

// `UIWidget` passes this on to children when they are registered.
std::string UIBaseWindow::Layer() const {
    return RootLayerType::WINDOWS;
}

void UIBaseWindow::OnSetupDefaultAnimator() {
    SetAnimator<DefaultWindowAnimator>();
}

}  // namespace Infrastructure
