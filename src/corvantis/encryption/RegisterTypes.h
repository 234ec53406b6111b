#pragma once

namespace Corvantis {

void RegisterEncryptionTypes();

}  // namespace Corvantis
