/*
 * Wraps the library's random bytes, digest and keyed digest, and turns a failure of any of them
 * into an exception through one shared check.
 */
#include "runtime/crypto/Crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "runtime/core/Convert.h"

inline namespace Runtime {

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    // Only 1 means success; a failure may be 0 or negative.
    Detail::CheckCrypto(RAND_bytes(bytes.data(), Narrow<int>(count)) == 1, "The system has no entropy to give.");
    return bytes;
}

Bytes Sha256(ByteView bytes) {
    // Room for the longest digest the library makes, cut afterwards to the length it reports.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    Detail::CheckCrypto(EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) == 1,
                        "The digest could not be made.");
    digest.resize(length);
    return digest;
}

Bytes HmacSha256(ByteView key, ByteView message) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    Detail::CheckCrypto(HMAC(EVP_sha256(), key.data(), Narrow<int>(key.size()), message.data(), message.size(),
                             digest.data(), &length) != nullptr,
                        "The digest could not be made.");
    digest.resize(length);
    return digest;
}

void Detail::CheckCrypto(bool succeeded, const char* failure) {
    if (succeeded) return;
    // The library queues errors per thread, and one left here could be taken for a later call's.
    ERR_clear_error();
    throw CryptographicException(failure);
}

}  // namespace Runtime
