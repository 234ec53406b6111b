#pragma once

#include <string>
#include <string_view>

#include "runtime/crypto/Rsa.h"
#include "runtime/reflection/Reflect.h"

namespace Corvantis {

/// A public key as it travels in JSON: two unsigned big-endian numbers.
struct RsaParameters {
    Bytes Exponent;
    Bytes Modulus;

    REFLECT(RsaParameters, (), Exponent, Modulus)
};

/// RSA with OAEP padding over SHA-256. The private part of a key is never written.
namespace RsaEncryptionExt {

/// The JSON text of the key's `RsaParameters`.
[[nodiscard]] std::string GetPublicKey(const Rsa& rsa);

[[nodiscard]] Bytes RsaEncryptData(ByteView data, std::string_view publicKey);
[[nodiscard]] Bytes RsaEncryptData(ByteView data, const RsaParameters& rsaParameters);

[[nodiscard]] Bytes EncryptData(const Rsa& rsa, ByteView data);
[[nodiscard]] Bytes DecryptData(const Rsa& rsa, ByteView encryptedData);

}  // namespace RsaEncryptionExt
}  // namespace Corvantis
