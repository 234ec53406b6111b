#include "corvantis/encryption/AesParameters.h"

namespace Corvantis {

AesParameters::AesParameters(const Aes& aes) : Key(Base64::Encode(aes.Key())), Iv(Base64::Encode(aes.Iv())) {}

AesParameters AesParameters::Create() {
    return AesParameters(Aes::Create());
}

Aes AesParameters::CreateAes(std::string_view key) {
    return {Base64::Decode(key), Bytes(Aes::BLOCK_SIZE)};
}

}  // namespace Corvantis
