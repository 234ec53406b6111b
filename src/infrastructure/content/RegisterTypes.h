#pragma once

namespace Infrastructure {

void RegisterContentTypes();

}  // namespace Infrastructure
