/*
 * Gives every popup its layer, its default animator and its start from a content entry.
 */
#include "infrastructure/ui/popups/UIPopup.h"

#include "infrastructure/ui/layouts/UILayerLayout.h"
#include "infrastructure/ui/popups/DefaultPopupAnimator.h"
#include "infrastructure/ui/popups/UIPopupEntry.h"

namespace Infrastructure {

void UIBasePopup::Initialize(const UIPopupEntry& entry) {
    // The panel keeps a pointer to this layout inside the entry, not a copy.
    InitializeWith(entry.layout);
}

std::string UIBasePopup::Layer() const {
    return RootLayerType::POPUPS;
}

void UIBasePopup::OnSetupDefaultAnimator() {
    SetAnimator<DefaultPopupAnimator>();
}

}  // namespace Infrastructure
