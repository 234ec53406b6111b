#pragma once

namespace GameUI {

void RegisterSampleTypes();

}  // namespace GameUI
