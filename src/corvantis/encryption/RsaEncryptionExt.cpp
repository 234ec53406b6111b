#include "corvantis/encryption/RsaEncryptionExt.h"

#include "corvantis/json/JsonExt.h"

namespace Corvantis::RsaEncryptionExt {

std::string GetPublicKey(const Rsa& rsa) {
    const RsaPublicKey key = rsa.PublicKey();
    return JsonExt::ToJson(RsaParameters{.Exponent = key.exponent, .Modulus = key.modulus});
}

Bytes RsaEncryptData(ByteView data, std::string_view publicKey) {
    return RsaEncryptData(data, JsonExt::FromJson<RsaParameters>(publicKey));
}

Bytes RsaEncryptData(ByteView data, const RsaParameters& rsaParameters) {
    return Rsa({.exponent = rsaParameters.Exponent, .modulus = rsaParameters.Modulus}).Encrypt(data);
}

Bytes EncryptData(const Rsa& rsa, ByteView data) {
    return rsa.Encrypt(data);
}

Bytes DecryptData(const Rsa& rsa, ByteView encryptedData) {
    return rsa.Decrypt(encryptedData);
}

}  // namespace Corvantis::RsaEncryptionExt
