#include "engine/platform/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <ratio>

#include "engine/platform/VorbisHeaders.h"

namespace eng {

namespace {

constexpr int kSampleBytes = 2;
constexpr int kStereo = 2;
/// The format of recordings, against which the cost of a sound is held.
constexpr double kRecordedRate = 48'000;
constexpr double kRecordedChannels = 2;
constexpr std::size_t kBlockBytes = 8192;

/// Takes the converted samples as they come.
using Sink = std::function<void(const std::uint8_t* bytes, std::size_t size)>;

/// The bytes of a file, which the survey reads first and the library then reads again from the start.
class Input {
public:
    virtual ~Input() = default;
    /// Up to `size` further bytes; 0 at the end.
    virtual std::size_t read(char* bytes, std::size_t size) = 0;
    virtual bool rewind() = 0;
};

class FileInput : public Input {
public:
    explicit FileInput(const std::string& path) : file(std::fopen(path.c_str(), "rb"), std::fclose) {}
    bool isOpen() const { return file != nullptr; }
    std::size_t read(char* bytes, std::size_t size) override { return std::fread(bytes, 1, size, file.get()); }
    bool rewind() override { return std::fseek(file.get(), 0, SEEK_SET) == 0; }

private:
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file;
};

class BytesInput : public Input {
public:
    explicit BytesInput(std::string_view bytes) : bytes(bytes) {}
    std::size_t read(char* into, std::size_t size) override {
        const std::size_t given = std::min(size, bytes.size() - at);
        std::copy_n(bytes.data() + at, given, into);
        at += given;
        return given;
    }
    bool rewind() override {
        at = 0;
        return true;
    }

private:
    std::string_view bytes;
    std::size_t at = 0;
};

bool isPlayable(const vorbis_info* info) {
    return info && info->channels >= 1 && info->channels <= vorbis::kMostChannels &&
           info->rate >= vorbis::kLowestRate && info->rate <= vorbis::kHighestRate;
}

using Converter = std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)>;

/// Hands all that the converter has ready to the sink; with `flush`, also what it keeps back for what would follow in
/// the same format.
bool drain(SDL_AudioStream* converter, const Sink& sink, bool flush) {
    if (flush && SDL_AudioStreamFlush(converter) != 0) return false;
    std::array<std::uint8_t, kBlockBytes> block;
    while (const int available = SDL_AudioStreamAvailable(converter)) {
        const int got = SDL_AudioStreamGet(converter, block.data(), std::min<int>(available, block.size()));
        if (got <= 0) return false;
        sink(block.data(), static_cast<std::size_t>(got));
    }
    return true;
}

/// Converts the file to the mixer's format, at most `longest` of it. Each stream of a chain may have channels and a
/// rate of its own, and a stream of another kind than the one before has a converter of its own. Read in order, the
/// library keeps only the kind of the stream that it is decoding.
bool pour(OggVorbis_File& file, int rate, std::chrono::seconds longest, const Sink& sink) {
    char block[kBlockBytes];
    Converter converter(nullptr, SDL_FreeAudioStream);
    int channels = 0;
    long streamRate = 0;
    // Counted in whole frames, each stream at its own rate, so that a sound of exactly the longest length is not
    // pushed past it by the rounding of fractions of a second. Each stream that has ended adds its length rounded
    // down to the nanosecond, far less than a frame.
    const auto most = std::chrono::nanoseconds(longest).count();
    std::int64_t earlier = 0;
    std::int64_t streamFrames = 0;
    const auto lasted = [&] { return earlier + streamFrames * std::nano::den / std::max(streamRate, 1L); };
    int current = -1;
    int stream = 0;
    while (const long size = ov_read(&file, block, sizeof block, 0, kSampleBytes, 1, &stream)) {
        // Read in order, the library reports a gap where one stream of a chain ends and the next begins. The pages
        // follow each other without one, as the survey found.
        if (size == OV_HOLE) continue;
        if (size < 0) return false;
        if (stream != current) {
            const vorbis_info* info = ov_info(&file, stream);
            if (!isPlayable(info)) return false;
            current = stream;
            earlier = lasted();
            streamFrames = 0;
            if (info->channels != channels || info->rate != streamRate) {
                if (converter && !drain(converter.get(), sink, true)) return false;
                converter.reset(SDL_NewAudioStream(AUDIO_S16LSB, info->channels, static_cast<int>(info->rate),
                                                   AUDIO_S16SYS, kStereo, rate));
                if (!converter) return false;
                channels = info->channels;
            }
            streamRate = info->rate;
        }
        streamFrames += size / (kSampleBytes * channels);
        if (lasted() > most || SDL_AudioStreamPut(converter.get(), block, static_cast<int>(size)) != 0 ||
            !drain(converter.get(), sink, false)) {
            return false;
        }
    }
    // A file whose streams hold no sound is silence.
    return !converter || drain(converter.get(), sink, true);
}

std::size_t readInput(void* bytes, std::size_t size, std::size_t count, void* input) {
    return static_cast<Input*>(input)->read(static_cast<char*>(bytes), size * count) / std::max<std::size_t>(size, 1);
}

/// The survey reads the whole file first. The library then reads it once from start to end, as the survey did, and so
/// sees the very pages that it checked: it would read them in another order to learn the length of a file that it may
/// seek in.
bool decode(Input& input, int rate, std::chrono::seconds longest, const Sink& sink) {
    readySampleConversion();
    const std::optional<vorbis::Survey> survey =
        vorbis::survey([&input](char* bytes, std::size_t size) { return input.read(bytes, size); });
    // What the file says of its length may be wrong, but when it says too much there is no need to decode it.
    if (!survey || survey->seconds > static_cast<double>(longest.count()) || survey->work > mostDecodingWork(longest) ||
        !input.rewind()) {
        return false;
    }
    OggVorbis_File vorbis;
    const ov_callbacks inOrder = {readInput, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&input, &vorbis, nullptr, 0, inOrder) != 0) return false;
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&vorbis, ov_clear);
    return pour(vorbis, rate, longest, sink);
}

}  // namespace

void readySampleConversion() {
    static std::once_flag ready;
    // A change of rate and of channels, which asks for every kind of converter that the decodes ask for.
    std::call_once(
        ready, [] { SDL_FreeAudioStream(SDL_NewAudioStream(AUDIO_S16LSB, 1, 22'050, AUDIO_S16SYS, kStereo, 44'100)); });
}

double mostDecodingWork(std::chrono::seconds longest) {
    // The blocks at the ends of a recording reach a little past its length.
    constexpr double kEdgeSeconds = 1;
    const double seconds = static_cast<double>(longest.count()) + kEdgeSeconds;
    return seconds * kRecordedRate * kRecordedChannels * vorbis::kWorkPerSample;
}

std::optional<Samples> decodeOgg(const std::string& path, int rate, std::chrono::seconds longest) {
    FileInput input(path);
    Samples samples;
    // The samples grow as they come, but never to hold much more than the longest sound.
    const auto most =
        static_cast<std::size_t>(longest.count()) * static_cast<std::size_t>(rate) * kStereo * kSampleBytes;
    const auto keep = [&samples, most](const std::uint8_t* bytes, std::size_t size) {
        if (samples.size() + size > samples.capacity()) {
            samples.reserve(std::max(samples.size() + size, std::min(2 * samples.capacity(), most)));
        }
        samples.insert(samples.end(), bytes, bytes + size);
    };
    if (!input.isOpen() || !decode(input, rate, longest, keep)) return std::nullopt;
    return samples;
}

bool decodesOgg(std::string_view bytes, int rate, std::chrono::seconds longest) {
    BytesInput input(bytes);
    return decode(input, rate, longest, [](const std::uint8_t*, std::size_t) {});
}

}  // namespace eng
