#include "engine/platform/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <memory>

namespace eng {

namespace {

constexpr int kSampleBytes = 2;
constexpr int kStereo = 2;

bool pour(OggVorbis_File& file, SDL_AudioStream* converter) {
    char block[8192];
    while (const long size = ov_read(&file, block, sizeof block, 0, kSampleBytes, 1, nullptr)) {
        if (size < 0 || SDL_AudioStreamPut(converter, block, static_cast<int>(size)) != 0) return false;
    }
    return SDL_AudioStreamFlush(converter) == 0;
}

}  // namespace

Samples decodeOgg(const std::string& path, int rate) {
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0) return {};
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);

    const vorbis_info* info = ov_info(&file, -1);
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(AUDIO_S16LSB, info->channels, static_cast<int>(info->rate), AUDIO_S16SYS, kStereo, rate),
        SDL_FreeAudioStream);
    if (!converter || !pour(file, converter.get())) return {};

    Samples samples(SDL_AudioStreamAvailable(converter.get()));
    SDL_AudioStreamGet(converter.get(), samples.data(), static_cast<int>(samples.size()));
    return samples;
}

}  // namespace eng
