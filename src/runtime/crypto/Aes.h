#pragma once

#include "runtime/crypto/Crypto.h"

inline namespace Runtime {

/// AES in CBC mode with PKCS#7 fill. A ciphertext carries no IV and no tag.
class Aes {
public:
    static constexpr size_t BLOCK_SIZE = 16;

    /// The key has 16, 24 or 32 bytes, the IV one block.
    Aes(Bytes key, Bytes iv);

    /// A random 256-bit key and a random IV.
    [[nodiscard]] static Aes Create();

    [[nodiscard]] const Bytes& Key() const { return _key; }
    [[nodiscard]] const Bytes& Iv() const { return _iv; }

    [[nodiscard]] Bytes Encrypt(ByteView plaintext) const { return Transform(plaintext, true); }
    /// Throws for a torn ciphertext and, nearly always, for a wrong key.
    [[nodiscard]] Bytes Decrypt(ByteView ciphertext) const { return Transform(ciphertext, false); }

private:
    [[nodiscard]] Bytes Transform(ByteView input, bool encrypt) const;

    Bytes _key;
    Bytes _iv;
};

}  // namespace Runtime
