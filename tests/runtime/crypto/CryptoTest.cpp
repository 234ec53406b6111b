/*
 * Checks the cryptographic wrappers against known results and by reading back what they wrote.
 * Input of a wrong length, or a key that lacks the needed half, must end in a
 * CryptographicException. Binary results are compared as Base64 text.
 */
#include <gtest/gtest.h>

#include "runtime/crypto/Aes.h"
#include "runtime/crypto/Crypto.h"
#include "runtime/crypto/Rsa.h"

namespace {

TEST(Aes, MatchesAKnownCiphertextAndRefusesBadInput) {
    const Aes aes(Bytes(16), Bytes(16));
    const Bytes ciphertext = aes.Encrypt(Bytes(16));
    // Input that fills its block exactly still gains a whole block of padding, so 16 bytes become
    // 32.
    ASSERT_EQ(ciphertext.size(), 32u);
    // 66e94bd4ef8a2c3b884cfa59ca342b2e: the zero block under the zero key.
    EXPECT_EQ(Base64::Encode(ByteView(ciphertext).first(16)), "ZulL1O+KLDuITPpZyjQrLg==");
    EXPECT_EQ(aes.Decrypt(ciphertext), Bytes(16));
    // 20 bytes are not a whole number of 16-byte blocks.
    EXPECT_THROW(std::ignore = aes.Decrypt(ByteView(ciphertext).first(20)), CryptographicException);
    EXPECT_THROW(Aes(Bytes(15), Bytes(16)), CryptographicException);
}

TEST(Sha256, MatchesKnownDigests) {
    EXPECT_EQ(Base64::Encode(Sha256(AsBytes("abc"))), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
    // Empty input has a digest of its own and must not be refused.
    EXPECT_EQ(Base64::Encode(Sha256({})), "47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU=");
}

// The second case of RFC 4231.
TEST(HmacSha256, MatchesAKnownDigest) {
    EXPECT_EQ(Base64::Encode(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
}

TEST(Rsa, OnlyTheKeyPairReadsWhatItsPublicHalfWrote) {
    const Rsa pair = Rsa::Create();
    // Built from the public key alone, so it can encrypt but has nothing to decrypt with.
    const Rsa publicHalf(pair.PublicKey());
    const Bytes ciphertext = publicHalf.Encrypt(AsBytes("hello"));
    EXPECT_EQ(AsText(pair.Decrypt(ciphertext)), "hello");
    EXPECT_THROW(std::ignore = publicHalf.Decrypt(ciphertext), CryptographicException);
    // RSA takes one message of limited length, so a longer one must throw rather than be cut.
    EXPECT_THROW(std::ignore = publicHalf.Encrypt(Bytes(191)), CryptographicException);
}

}  // namespace
