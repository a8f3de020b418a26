#include "engine/platform/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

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

/// Feeds the converter with at most `longest` frames. A chained file's later streams must be of the first one's kind,
/// which is a copy: read in order, the library keeps the kind of each stream in the place of the one before.
bool pour(OggVorbis_File& file, const vorbis_info format, ogg_int64_t longest, SDL_AudioStream* converter) {
    char block[8192];
    ogg_int64_t frames = 0;
    int stream = 0;
    while (const long size = ov_read(&file, block, sizeof block, 0, kSampleBytes, 1, &stream)) {
        // Read in order, the library reports a gap where one stream of a chain ends and the next begins. The pages
        // follow each other without one, as the survey found.
        if (size == OV_HOLE) continue;
        const vorbis_info* info = ov_info(&file, stream);
        if (size < 0 || !info || info->channels != format.channels || info->rate != format.rate) return false;
        frames += size / (kSampleBytes * format.channels);
        if (frames > longest || SDL_AudioStreamPut(converter, block, static_cast<int>(size)) != 0) return false;
    }
    return SDL_AudioStreamFlush(converter) == 0;
}

std::size_t readFile(void* bytes, std::size_t size, std::size_t count, void* file) {
    return std::fread(bytes, size, count, static_cast<std::FILE*>(file));
}

/// The library reads the file once from start to end, as the survey did, and so sees the very pages that it checked.
/// It would read them in another order to learn the length of a file that it may seek in.
Samples decodeSurveyed(std::FILE* file, int rate, ogg_int64_t mostFrames) {
    OggVorbis_File vorbis;
    const ov_callbacks inOrder = {readFile, nullptr, nullptr, nullptr};
    if (std::fseek(file, 0, SEEK_SET) != 0 || ov_open_callbacks(file, &vorbis, nullptr, 0, inOrder) != 0) return {};
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&vorbis, ov_clear);

    const vorbis_info* info = ov_info(&vorbis, -1);
    if (!isPlayable(info)) return {};
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter(
        SDL_NewAudioStream(AUDIO_S16LSB, info->channels, static_cast<int>(info->rate), AUDIO_S16SYS, kStereo, rate),
        SDL_FreeAudioStream);
    if (!converter || !pour(vorbis, *info, mostFrames, converter.get())) return {};

    const int available = SDL_AudioStreamAvailable(converter.get());
    if (available <= 0) return {};
    Samples samples(available);
    SDL_AudioStreamGet(converter.get(), samples.data(), available);
    return samples;
}

}  // namespace

Samples decodeOgg(const std::string& path, int rate, std::chrono::seconds longest) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return {};
    const std::optional<vorbis::Survey> survey =
        vorbis::survey([&](char* bytes, std::size_t size) { return std::fread(bytes, 1, size, file.get()); });
    if (!survey) return {};
    const ogg_int64_t mostFrames = longest.count() * survey->rate;
    // What the file says of its length may be wrong, but when it says too much there is no need to decode it.
    if (survey->frames > mostFrames) return {};
    return decodeSurveyed(file.get(), rate, mostFrames);
}

}  // namespace eng
