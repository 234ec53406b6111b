#pragma once

#include <string>
#include <string_view>

#include "runtime/crypto/Aes.h"
#include "runtime/reflection/Reflect.h"

namespace Corvantis {

/// An AES key and IV as Base64, so that they can travel as JSON. They are checked only where they are used.
struct AesParameters {
    std::string Key;
    std::string Iv;

    AesParameters() = default;
    explicit AesParameters(const Aes& aes);

    /// A random 256-bit key and a random IV.
    [[nodiscard]] static AesParameters Create();
    /// A cipher with this Base64 key and an all-zero IV: equal texts give equal ciphertexts.
    [[nodiscard]] static Aes CreateAes(std::string_view key);

    [[nodiscard]] Bytes GetKeyBytes() const { return Base64::Decode(Key); }
    [[nodiscard]] Bytes GetIvBytes() const { return Base64::Decode(Iv); }
    [[nodiscard]] Aes CreateAes() const { return {GetKeyBytes(), GetIvBytes()}; }

    bool operator==(const AesParameters&) const = default;

    REFLECT(AesParameters, (), Key, Iv)
};

}  // namespace Corvantis
