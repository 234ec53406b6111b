/*
 * Builds an RSA key from its public numbers or generates a pair, and encrypts or decrypts with it.
 * Library objects pass through one helper that refuses null and frees them at the end of their
 * scope. Key making leans on this: a failed import or generation yields null, which the private
 * constructor turns into an exception.
 */
#include "runtime/crypto/Rsa.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "runtime/core/Convert.h"

inline namespace Runtime {
namespace {

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* object, void (*release)(T*)) {
    Detail::CheckCrypto(object != nullptr, "The RSA key is not usable.");
    return {object, release};
}

auto ToNumber(const Bytes& bytes) {
    Detail::CheckCrypto(!bytes.empty(), "An RSA key needs both its exponent and its modulus.");
    return Own(BN_bin2bn(bytes.data(), Narrow<int>(bytes.size()), nullptr), BN_free);
}

Bytes NumberOf(const EVP_PKEY* key, const char* name) {
    BIGNUM* found = nullptr;
    // With a null target the library allocates the number, which is then ours to free. If it finds
    // none, the pointer stays null and is refused below.
    EVP_PKEY_get_bn_param(key, name, &found);
    const auto number = Own(found, BN_free);
    // The size counts no leading zero bytes, so an exponent of 65537 takes 3 bytes.
    Bytes bytes(BN_num_bytes(number.get()));
    BN_bn2bin(number.get(), bytes.data());
    return bytes;
}

// The caller owns the returned key, which is null if the library could not build it.
EVP_PKEY* Import(const RsaPublicKey& key) {
    const auto modulus = ToNumber(key.modulus);
    const auto exponent = ToNumber(key.exponent);
    const auto builder = Own(OSSL_PARAM_BLD_new(), OSSL_PARAM_BLD_free);
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get());
    OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get());
    // The builder only refers to the numbers pushed into it, so both must live until this call.
    const auto parameters = Own(OSSL_PARAM_BLD_to_param(builder.get()), OSSL_PARAM_free);

    const auto context = Own(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr), EVP_PKEY_CTX_free);
    EVP_PKEY* imported = nullptr;
    EVP_PKEY_fromdata_init(context.get());
    EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parameters.get());
    return imported;
}

}  // namespace

Rsa::Rsa(const RsaPublicKey& key) : Rsa(Import(key)) {}

// Copies of the object share this one key, and the last of them frees it.
Rsa::Rsa(evp_pkey_st* key) : _key(Own(key, EVP_PKEY_free)) {}

Rsa Rsa::Create(int bits) {
    return Rsa(EVP_RSA_gen(bits));
}

RsaPublicKey Rsa::PublicKey() const {
    return {NumberOf(_key.get(), OSSL_PKEY_PARAM_RSA_E), NumberOf(_key.get(), OSSL_PKEY_PARAM_RSA_N)};
}

Bytes Rsa::Transform(ByteView input, bool encrypt) const {
    const auto begin = encrypt ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init;
    const auto transform = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
    const auto context = Own(EVP_PKEY_CTX_new(_key.get(), nullptr), EVP_PKEY_CTX_free);

    // The size is that of the modulus, 256 bytes for 2048 bits, and the most that either direction
    // writes. OAEP with SHA-256 takes 66 of them, leaving 190 for the plaintext.
    Bytes output(EVP_PKEY_get_size(_key.get()));
    size_t length = output.size();
    // The padding can be set only after the direction is, and its digests only after the padding.
    const bool succeeded = begin(context.get()) > 0 &&
                           EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_OAEP_PADDING) > 0 &&
                           EVP_PKEY_CTX_set_rsa_oaep_md(context.get(), EVP_sha256()) > 0 &&
                           EVP_PKEY_CTX_set_rsa_mgf1_md(context.get(), EVP_sha256()) > 0 &&
                           transform(context.get(), output.data(), &length, input.data(), input.size()) > 0;
    Detail::CheckCrypto(succeeded, encrypt ? "The data is too long for the RSA key."
                                           : "The ciphertext is damaged, or the private key is wrong or missing.");
    // A decrypted text is shorter than the modulus, so the unused end is dropped.
    output.resize(length);
    return output;
}

}  // namespace Runtime
