/*
 * Converts bytes to Base64 text and back. Both directions shift their input into a small bit
 * buffer and take groups off its top, 6 bits for a digit or 8 for a byte.
 */
#include "runtime/core/Bytes.h"

#include "runtime/core/Exception.h"

inline namespace Runtime {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64::Encode(ByteView bytes) {
    std::string text;
    uint32_t pending = 0;
    int bitCount = 0;
    for (const uint8_t byte : bytes) {
        pending = pending << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += ALPHABET[pending >> (bitCount - 6) & 63];
    }
    // One or two bytes left over leave 2 or 4 bits, filled with zeros on the right: "M" (0x4D)
    // gives "T", then 01 becomes 010000, "Q", so the text is "TQ==".
    if (bitCount > 0) text += ALPHABET[pending << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

Bytes Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw FormatException("The length of a Base64 text must be a multiple of 4.");
    // At most two "=" go; a third is no digit and throws below.
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);

    Bytes bytes;
    uint32_t pending = 0;
    int bitCount = 0;
    for (const char character : text) {
        const size_t digit = ALPHABET.find(character);
        if (digit == std::string_view::npos) throw FormatException("The text is not Base64.");
        pending = pending << 6 | static_cast<uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) bytes.push_back(static_cast<uint8_t>(pending >> (bitCount -= 8)));
    }
    return bytes;
}

}  // namespace Runtime
