#include "engine/platform/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <memory>

namespace eng {

namespace {

constexpr int kSampleBytes = 2;
constexpr int kStereo = 2;
/// What the converter takes. Recorded sound lies well within.
constexpr long kLowestRate = 8'000;
constexpr long kHighestRate = 192'000;
constexpr int kMostChannels = 8;

bool isPlayable(const vorbis_info* info) {
    return info && info->channels >= 1 && info->channels <= kMostChannels && info->rate >= kLowestRate &&
           info->rate <= kHighestRate;
}

/// Feeds the converter with at most `longest` frames. A chained file's later streams must be of the first one's kind.
bool pour(OggVorbis_File& file, const vorbis_info& format, ogg_int64_t longest, SDL_AudioStream* converter) {
    char block[8192];
    ogg_int64_t frames = 0;
    int stream = 0;
    while (const long size = ov_read(&file, block, sizeof block, 0, kSampleBytes, 1, &stream)) {
        const vorbis_info* info = ov_info(&file, stream);
        if (size < 0 || !info || info->channels != format.channels || info->rate != format.rate) return false;
        frames += size / (kSampleBytes * format.channels);
        if (frames > longest || SDL_AudioStreamPut(converter, block, static_cast<int>(size)) != 0) return false;
    }
    return SDL_AudioStreamFlush(converter) == 0;
}

}  // namespace

Samples decodeOgg(const std::string& path, int rate, std::chrono::seconds longest) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);

    const vorbis_info* info = ov_info(&file, -1);
    if (!isPlayable(info)) return {};
    const ogg_int64_t mostFrames = longest.count() * info->rate;
    // What the file says of its length may be wrong, but when it says too much there is no need to decode it.
    if (ov_seekable(&file) && ov_pcm_total(&file, -1) > mostFrames) return {};

    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(AUDIO_S16LSB, info->channels, static_cast<int>(info->rate), AUDIO_S16SYS, kStereo, rate),
        SDL_FreeAudioStream);
    if (!converter || !pour(file, *info, mostFrames, converter.get())) return {};

    const int available = SDL_AudioStreamAvailable(converter.get());
    if (available <= 0) return {};
    Samples samples(available);
    SDL_AudioStreamGet(converter.get(), samples.data(), available);
    return samples;
}

}  // namespace eng
