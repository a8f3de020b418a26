#include "engine/platform/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/platform/VorbisHeaders.h"

namespace eng {

namespace {

constexpr int kSampleBytes = 2;
constexpr int kStereo = 2;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

bool isPlayable(const vorbis_info* info) {
    return info && info->channels >= 1 && info->channels <= vorbis::kMostChannels &&
           info->rate >= vorbis::kLowestRate && info->rate <= vorbis::kHighestRate;
}

using Converter = std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)>;

/// Adds all that the converter holds to the samples.
bool drain(SDL_AudioStream* converter, Samples& samples) {
    if (SDL_AudioStreamFlush(converter) != 0) return false;
    const int available = SDL_AudioStreamAvailable(converter);
    const std::size_t at = samples.size();
    samples.resize(at + static_cast<std::size_t>(std::max(available, 0)));
    return available <= 0 || SDL_AudioStreamGet(converter, samples.data() + at, available) == available;
}

/// Converts the file to the mixer's format, at most `longest` of it. Each stream of a chain may have channels and a
/// rate of its own, and a stream of another kind than the one before has a converter of its own. Read in order, the
/// library keeps only the kind of the stream that it is decoding.
Samples pour(OggVorbis_File& file, int rate, std::chrono::seconds longest) {
    char block[8192];
    Samples samples;
    Converter converter(nullptr, SDL_FreeAudioStream);
    int channels = 0;
    double streamRate = 0;
    double seconds = 0;
    int current = -1;
    int stream = 0;
    while (const long size = ov_read(&file, block, sizeof block, 0, kSampleBytes, 1, &stream)) {
        // Read in order, the library reports a gap where one stream of a chain ends and the next begins. The pages
        // follow each other without one, as the survey found.
        if (size == OV_HOLE) continue;
        if (size < 0) return {};
        if (stream != current) {
            const vorbis_info* info = ov_info(&file, stream);
            if (!isPlayable(info)) return {};
            current = stream;
            if (info->channels != channels || static_cast<double>(info->rate) != streamRate) {
                if (converter && !drain(converter.get(), samples)) return {};
                converter.reset(SDL_NewAudioStream(AUDIO_S16LSB, info->channels, static_cast<int>(info->rate),
                                                   AUDIO_S16SYS, kStereo, rate));
                if (!converter) return {};
                channels = info->channels;
                streamRate = static_cast<double>(info->rate);
            }
        }
        seconds += static_cast<double>(size / (kSampleBytes * channels)) / streamRate;
        if (seconds > static_cast<double>(longest.count()) ||
            SDL_AudioStreamPut(converter.get(), block, static_cast<int>(size)) != 0) {
            return {};
        }
    }
    if (!converter || !drain(converter.get(), samples)) return {};
    return samples;
}

std::size_t readFile(void* bytes, std::size_t size, std::size_t count, void* file) {
    return std::fread(bytes, size, count, static_cast<std::FILE*>(file));
}

/// The library reads the file once from start to end, as the survey did, and so sees the very pages that it checked.
/// It would read them in another order to learn the length of a file that it may seek in.
Samples decodeSurveyed(std::FILE* file, int rate, std::chrono::seconds longest) {
    OggVorbis_File vorbis;
    const ov_callbacks inOrder = {readFile, nullptr, nullptr, nullptr};
    if (std::fseek(file, 0, SEEK_SET) != 0 || ov_open_callbacks(file, &vorbis, nullptr, 0, inOrder) != 0) return {};
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&vorbis, ov_clear);
    return pour(vorbis, rate, longest);
}

}  // namespace

Samples decodeOgg(const std::string& path, int rate, std::chrono::seconds longest) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return {};
    const std::optional<vorbis::Survey> survey =
        vorbis::survey([&](char* bytes, std::size_t size) { return std::fread(bytes, 1, size, file.get()); });
    // What the file says of its length may be wrong, but when it says too much there is no need to decode it.
    if (!survey || survey->seconds > static_cast<double>(longest.count())) return {};
    return decodeSurveyed(file.get(), rate, longest);
}

}  // namespace eng
