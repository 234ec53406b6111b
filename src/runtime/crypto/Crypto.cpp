#include "runtime/crypto/Crypto.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include "runtime/core/Convert.h"

inline namespace Runtime {

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    Detail::CheckCrypto(RAND_bytes(bytes.data(), Narrow<int>(count)) == 1, "The system has no entropy to give.");
    return bytes;
}

void Detail::CheckCrypto(bool succeeded, const char* failure) {
    if (succeeded) return;
    ERR_clear_error();
    throw CryptographicException(failure);
}

}  // namespace Runtime
