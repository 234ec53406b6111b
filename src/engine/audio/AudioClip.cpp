/*
 * Decodes WAV and Ogg Vorbis bytes into 16-bit samples. The WAV reader consumes a span from the
 * front: `Take` checks the length and advances, and `Read` and `FindChunk` build on it, so input
 * that is cut short throws there. Both formats end in the constructor, which checks the result.
 */
#include "engine/audio/AudioClip.h"

#define STB_VORBIS_HEADER_ONLY
#include <bit>
#include <cstring>
#include <string_view>

#include <stb_vorbis.h>

#include "runtime/core/Convert.h"
#include "runtime/core/Disposable.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV fields are read in place.");

using ByteSpan = std::span<const uint8_t>;

struct ChunkHeader {
    char id[4];
    uint32_t size;

    [[nodiscard]] bool Is(std::string_view name) const { return std::string_view(id, sizeof(id)) == name; }
};

// Filled by copying raw bytes, so the order and widths of the members must stay as they are: 16
// bytes without padding.
struct WavFormat {
    static constexpr uint16_t PCM = 1;

    uint16_t encoding;
    uint16_t channelCount;
    int32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample;
};

ByteSpan Take(ByteSpan& bytes, size_t count) {
    if (count > bytes.size()) throw FormatException("The WAV file is cut short.");
    // Yields the front and leaves the rest in `bytes`: taking 4 of 10 returns the first 4 and
    // leaves 6.
    return std::exchange(bytes, bytes.subspan(count)).first(count);
}

template <class T>
T Read(ByteSpan& bytes) {
    T value;
    std::memcpy(&value, Take(bytes, sizeof(T)).data(), sizeof(T));
    return value;
}

// The span is a copy, so each search starts from the same place and the order of the chunks does
// not matter. A missing chunk ends in the exception from `Take`.
ByteSpan FindChunk(ByteSpan chunks, std::string_view name) {
    for (;;) {
        const auto header = Read<ChunkHeader>(chunks);
        const ByteSpan body = Take(chunks, header.size);
        if (header.Is(name)) return body;
        // Chunks start at even offsets.
        Take(chunks, header.size % 2);
    }
}

}  // namespace

AudioClip::AudioClip(Samples samples, int channelCount, int sampleRate)
    : _samples(std::make_shared<const Samples>(std::move(samples))),
      _channelCount(channelCount),
      _sampleRate(sampleRate) {
    // Checked first, as the remainder below would otherwise divide by zero for no channels.
    if (channelCount != 1 && channelCount != 2) throw FormatException("A sound must be mono or stereo.");
    if (sampleRate <= 0) throw FormatException("A sound needs a sample rate.");
    if (_samples->empty() || Narrow<int>(_samples->size()) % channelCount != 0) {
        throw FormatException("A sound needs samples, as many for each channel.");
    }
}

std::shared_ptr<AudioClip> AudioClip::FromWav(ByteSpan file) {
    const bool isRiff = Read<ChunkHeader>(file).Is("RIFF");
    if (!isRiff || std::memcmp(Take(file, 4).data(), "WAVE", 4) != 0) throw FormatException("This is no WAV file.");

    ByteSpan formatChunk = FindChunk(file, "fmt ");
    const auto format = Read<WavFormat>(formatChunk);
    if (format.encoding != WavFormat::PCM || format.bitsPerSample != 16) {
        throw FormatException("A WAV file must hold 16-bit PCM.");
    }

    const ByteSpan data = FindChunk(file, "data");
    // Rounds down to whole samples: 7 bytes give 3.
    Samples samples(data.size() / sizeof(int16_t));
    if (!samples.empty()) std::memcpy(samples.data(), data.data(), samples.size() * sizeof(int16_t));
    return std::make_shared<AudioClip>(std::move(samples), format.channelCount, format.sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::FromOgg(ByteSpan file) {
    int channelCount = 0;
    int sampleRate = 0;
    short* decoded = nullptr;
    // Captured by reference, because the decoder sets the pointer only later; it is then freed on
    // every way out, exceptions included.
    const ScopeExit release([&decoded] { std::free(decoded); });
    const int count =
        stb_vorbis_decode_memory(file.data(), Narrow<int>(file.size()), &channelCount, &sampleRate, &decoded);
    if (count < 0) throw FormatException("This is no Ogg Vorbis file.");
    // The count is per channel: 1000 in stereo means 2000 values.
    return std::make_shared<AudioClip>(Samples(decoded, decoded + ptrdiff_t{count} * channelCount), channelCount,
                                       sampleRate);
}

}  // namespace Engine
