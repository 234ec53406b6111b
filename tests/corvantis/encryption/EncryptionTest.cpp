/*
 * Runs AES and RSA helpers through round trips: what is encrypted with a key or parameter set must
 * decrypt to the same content. One fixed ciphertext also pins the AES output, which a round trip
 * alone could not do. The tests share no state.
 */
#include <gtest/gtest.h>

#include "corvantis/encryption/AesEncryptionExt.h"
#include "corvantis/encryption/RsaEncryptionExt.h"

namespace {

using namespace Corvantis;
using namespace AesEncryptionExt;

TEST(AesEncryption, MatchesAKnownCiphertextUnderTheZeroIv) {
    const Aes aes = AesParameters::CreateAes("MDEyMzQ1Njc4OWFiY2RlZg==");
    EXPECT_EQ(EncryptStringToString(aes, "привет"), "edntgOClRA+5EHdyTFmRyw==");
    EXPECT_EQ(DecryptString(aes, EncryptStringToString(aes, "")), "");
}

TEST(AesEncryption, AStreamIsReadFromItsPosition) {
    const AesParameters parameters = AesParameters::Create();
    MemoryStream stream;
    stream.Write(AsBytes("head"));
    stream.Write(EncryptData(parameters, AsBytes("\xEF\xBB\xBFtext")));
    // Position 4 is the end of "head", where the ciphertext begins. The three marker bytes EF BB
    // BF in front of the plain text are dropped from the decrypted string.
    stream.SetPosition(4);
    EXPECT_EQ(AesDecryptString(stream, parameters), "text");
}

TEST(AesEncryption, LinesAreReplacedUpToTheFirstBadOne) {
    const AesParameters parameters = AesParameters::Create();
    const std::string encrypted = EncryptStringToString(parameters, "line");
    SimpleList<std::string> lines(std::vector<std::string>{encrypted, "torn", encrypted});
    // Lines are replaced in place one after another, so a failure at index 1 leaves index 0
    // decrypted and index 2 untouched.
    EXPECT_THROW(AesDecryptLines(lines, parameters), CryptographicException);
    EXPECT_EQ(lines[0], "line");
    EXPECT_EQ(lines[2], encrypted);
}

TEST(RsaEncryption, ThePublicKeyTextEncryptsForItsOwner) {
    const Rsa rsa = Rsa::Create(1024);
    const std::string publicKey = RsaEncryptionExt::GetPublicKey(rsa);
    // Just the start is compared, because the modulus differs for each generated key.
    EXPECT_TRUE(publicKey.starts_with(R"({"Exponent":"AQAB","Modulus":")"));
    const Bytes data{1, 2, 3};
    EXPECT_EQ(RsaEncryptionExt::DecryptData(rsa, RsaEncryptionExt::RsaEncryptData(data, publicKey)), data);
}

}  // namespace
