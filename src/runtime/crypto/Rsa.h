#pragma once

#include <memory>

#include "runtime/crypto/Crypto.h"

struct evp_pkey_st;

inline namespace Runtime {

/// The two numbers of a public key, unsigned and big-endian.
struct RsaPublicKey {
    Bytes exponent;
    Bytes modulus;
};

/// RSA with OAEP padding over SHA-256.
class Rsa {
public:
    /// A key that can only encrypt.
    explicit Rsa(const RsaPublicKey& key);

    /// A new key pair.
    [[nodiscard]] static Rsa Create(int bits = 2048);

    [[nodiscard]] RsaPublicKey PublicKey() const;

    [[nodiscard]] Bytes Encrypt(ByteView plaintext) const { return Transform(plaintext, true); }
    [[nodiscard]] Bytes Decrypt(ByteView ciphertext) const { return Transform(ciphertext, false); }

private:
    explicit Rsa(evp_pkey_st* key);

    [[nodiscard]] Bytes Transform(ByteView input, bool encrypt) const;

    std::shared_ptr<evp_pkey_st> _key;
};

}  // namespace Runtime
