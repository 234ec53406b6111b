#pragma once

namespace Infrastructure {

void RegisterUIPopupsTypes();

}  // namespace Infrastructure
