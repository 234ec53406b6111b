#pragma once

namespace Infrastructure {

void RegisterUIAnimationTypes();

}  // namespace Infrastructure
