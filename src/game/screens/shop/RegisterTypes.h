#pragma once

namespace GameUI {

void RegisterShopTypes();

}  // namespace GameUI
