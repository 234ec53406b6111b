#pragma once

#include "runtime/core/Bytes.h"
#include "runtime/core/Exception.h"

inline namespace Runtime {

/// A cipher refused its key or its input. The message never holds either.
class CryptographicException : public Exception {
public:
    using Exception::Exception;
};

/// Bytes fit for a key.
[[nodiscard]] Bytes SecureRandomBytes(size_t count);

/// The SHA-256 digest: 32 bytes from which nobody can tell the input.
[[nodiscard]] Bytes Sha256(ByteView bytes);
/// The HMAC-SHA256 of `message` under `key`: 32 bytes from which nobody who lacks the key can tell either.
[[nodiscard]] Bytes HmacSha256(ByteView key, ByteView message);

namespace Detail {

/// Throws `failure` unless a call into the cipher library went well.
void CheckCrypto(bool succeeded, const char* failure);

}  // namespace Detail
}  // namespace Runtime
