#include "corvantis/encryption/AesEncryptionExt.h"

#include "runtime/core/Text.h"

namespace Corvantis::AesEncryptionExt {
namespace {

std::string DecodeText(const Bytes& bytes) {
    return std::string(Text::WithoutByteOrderMark(AsText(bytes)));
}

}  // namespace

Bytes EncryptData(const Aes& aes, ByteView data) {
    return aes.Encrypt(data);
}

Bytes EncryptData(const AesParameters& parameters, ByteView data) {
    return EncryptData(parameters.CreateAes(), data);
}

std::string EncryptStringToString(const Aes& aes, std::string_view data) {
    return Base64::Encode(aes.Encrypt(AsBytes(data)));
}

std::string EncryptStringToString(const AesParameters& aesParameters, std::string_view data) {
    return EncryptStringToString(aesParameters.CreateAes(), data);
}

std::string DecryptString(const Aes& aes, std::string_view encryptedString) {
    return DecodeText(aes.Decrypt(Base64::Decode(encryptedString)));
}

std::string AesDecryptString(ByteView encryptedBytes, const Bytes& key, const Bytes& iv) {
    return DecodeText(AesDecryptData(encryptedBytes, key, iv));
}

std::string AesDecryptString(Stream& encryptedBytes, const Bytes& key, const Bytes& iv) {
    return DecodeText(AesDecryptData(encryptedBytes, key, iv));
}

std::string AesDecryptString(Stream& encryptedBytes, const AesParameters& parameters) {
    return DecodeText(AesDecryptData(encryptedBytes, parameters));
}

Bytes AesDecryptData(ByteView encryptedBytes, const Bytes& key, const Bytes& iv) {
    return Aes(key, iv).Decrypt(encryptedBytes);
}

Bytes AesDecryptData(Stream& encryptedBytes, const Bytes& key, const Bytes& iv) {
    return AesDecryptData(encryptedBytes.ReadToEnd(), key, iv);
}

Bytes AesDecryptData(Stream& encryptedBytes, const AesParameters& parameters) {
    return AesDecryptData(encryptedBytes, parameters.GetKeyBytes(), parameters.GetIvBytes());
}

void AesDecryptLines(SimpleList<std::string>& encryptedStrings, const AesParameters& parameters) {
    const Aes aes = parameters.CreateAes();
    for (std::string& line : encryptedStrings) line = DecryptString(aes, line);
}

}  // namespace Corvantis::AesEncryptionExt
