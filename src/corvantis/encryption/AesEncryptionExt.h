#pragma once

#include <string>
#include <string_view>

#include "corvantis/collections/SimpleList.h"
#include "corvantis/encryption/AesParameters.h"
#include "runtime/io/Stream.h"

/// AES over bytes and texts. An encrypted text is the Base64 of its UTF-8 bytes, enciphered as one message; it
/// carries no IV and no tag. A stream is read from its position to its end, and left open.
namespace Corvantis::AesEncryptionExt {

[[nodiscard]] Bytes EncryptData(const Aes& aes, ByteView data);
[[nodiscard]] Bytes EncryptData(const AesParameters& parameters, ByteView data);

[[nodiscard]] std::string EncryptStringToString(const Aes& aes, std::string_view data);
[[nodiscard]] std::string EncryptStringToString(const AesParameters& aesParameters, std::string_view data);
[[nodiscard]] std::string DecryptString(const Aes& aes, std::string_view encryptedString);

[[nodiscard]] std::string AesDecryptString(ByteView encryptedBytes, const Bytes& key, const Bytes& iv);
[[nodiscard]] std::string AesDecryptString(Stream& encryptedBytes, const Bytes& key, const Bytes& iv);
[[nodiscard]] std::string AesDecryptString(Stream& encryptedBytes, const AesParameters& parameters);

[[nodiscard]] Bytes AesDecryptData(ByteView encryptedBytes, const Bytes& key, const Bytes& iv);
[[nodiscard]] Bytes AesDecryptData(Stream& encryptedBytes, const Bytes& key, const Bytes& iv);
[[nodiscard]] Bytes AesDecryptData(Stream& encryptedBytes, const AesParameters& parameters);

/// Decrypts in place. The first line that fails throws, with those before it already replaced.
void AesDecryptLines(SimpleList<std::string>& encryptedStrings, const AesParameters& parameters);

}  // namespace Corvantis::AesEncryptionExt
