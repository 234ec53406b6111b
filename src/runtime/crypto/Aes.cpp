/*
 * Encrypts and decrypts whole buffers through one routine, with a flag for the direction. The
 * constructor refuses a bad key or IV size, so the cipher chosen again at each call is there.
 */
#include "runtime/crypto/Aes.h"

#include <memory>

#include <openssl/evp.h>

#include "runtime/core/Convert.h"

inline namespace Runtime {
namespace {

const EVP_CIPHER* CipherFor(const Bytes& key) {
    switch (key.size()) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

}  // namespace

Aes::Aes(Bytes key, Bytes iv) : _key(std::move(key)), _iv(std::move(iv)) {
    Detail::CheckCrypto(CipherFor(_key) != nullptr, "An AES key has 16, 24 or 32 bytes.");
    Detail::CheckCrypto(_iv.size() == BLOCK_SIZE, "An AES IV has 16 bytes.");
}

Aes Aes::Create() {
    return {SecureRandomBytes(32), SecureRandomBytes(BLOCK_SIZE)};
}

// Each call sets up its own context from the stored key and IV, so no call depends on one before
// it.
Bytes Aes::Transform(ByteView input, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // The fill adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    Bytes output(input.size() + BLOCK_SIZE);
    int bodyLength = 0;
    int tailLength = 0;
    const bool succeeded =
        context && EVP_CipherInit_ex(context.get(), CipherFor(_key), nullptr, _key.data(), _iv.data(), encrypt) &&
        EVP_CipherUpdate(context.get(), output.data(), &bodyLength, input.data(), Narrow<int>(input.size())) &&
        EVP_CipherFinal_ex(context.get(), output.data() + bodyLength, &tailLength);
    Detail::CheckCrypto(succeeded, encrypt ? "Could not encrypt." : "The ciphertext is damaged, or the key is wrong.");
    // Only the final step knows how much fill there was, so the size is settled here.
    output.resize(bodyLength + tailLength);
    return output;
}

}  // namespace Runtime
