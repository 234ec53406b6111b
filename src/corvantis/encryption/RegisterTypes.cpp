#include "corvantis/encryption/RegisterTypes.h"

#include "corvantis/encryption/AesParameters.h"
#include "corvantis/encryption/RsaEncryptionExt.h"
#include "runtime/reflection/TypeOf.h"

namespace Corvantis {

void RegisterEncryptionTypes() {
    TypeModule("Corvantis").Add<AesParameters, RsaParameters>("Corvantis.Extensions");
}

}  // namespace Corvantis
