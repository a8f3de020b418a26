#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

/// The first reading of an Ogg Vorbis file, before the decoding library takes any of it.
///
/// The library believes what a sound's setup header says: it makes room for every codebook that the header declares,
/// at once, and while it readies the decoder it keeps a table of a few bytes for each entry of a codebook on the stack
/// of the thread that decodes. A codebook costs the file a few bytes, whatever its size. So every page of the file is
/// read here first, as the library will read it, and the headers of each stream are held against what a real sound
/// needs: the encoders' own headers, for any rate and channels, ask a tenth of these bounds or less.
namespace eng::vorbis {

/// What the mixer's converter takes. Recorded sound lies well within.
inline constexpr std::int64_t kLowestRate = 8'000;
inline constexpr std::int64_t kHighestRate = 192'000;
inline constexpr int kMostChannels = 8;

/// The setup header of one stream.
inline constexpr std::size_t kMostSetupBytes = 64 * 1024;
/// A packet of sound: encoders write a few KiB at most, at the highest rate, channels and quality. The library gathers
/// a packet a page at a time, copying all that it has each time, so that a packet costs the square of its length.
inline constexpr std::size_t kMostAudioPacketBytes = 64 * 1024;
/// The comment header, whose tags are a few hundred bytes as encoders write them.
inline constexpr std::size_t kMostCommentBytes = 1024 * 1024;
/// The entries of one codebook. Readying the decoder takes 12 bytes of stack for each.
inline constexpr std::int64_t kMostEntries = 65'536;
/// The entries of all codebooks of the file, and the classifications of all its residues, each on its own.
inline constexpr std::int64_t kMostEntriesInAll = 262'144;
inline constexpr std::int64_t kMostDimensions = 16;
/// The streams of a chain. Each readies a decoder of its own, which costs the library its setup and transforms anew.
inline constexpr int kMostStreams = 256;

/// What decoding costs, in multiplications of a spectral floor's curve: each sample of each channel costs a transform,
/// a residue as recordings have it and the conversion to the mixer's format, about as much as 20 of them.
inline constexpr double kWorkPerSample = 20;
/// The codes that a recording's residue reads for each sample of each channel, in all its stages: encoders read 2 at
/// most, for noise at their highest quality, and a tone far fewer.
inline constexpr double kResidueCodesPerSample = 3;
/// What a residue costs for each code that its stages read beyond a recording's, in the same units, as books of one
/// dimension cost: each code is found bit by bit in its book's tree, and its values are added to the channel.
inline constexpr double kWorkPerResidueCode = 30;

/// What the decoding thread's stack must hold at least: the tables of the largest codebook that passes, and the
/// library's and the converter's own frames, with room to spare for the sanitizers' larger frames.
inline constexpr std::size_t kDecoderStackBytes = 4 * 1024 * 1024;

struct Survey {
    int channels = 0;       ///< Of the first stream.
    std::int64_t rate = 0;  ///< Of the first stream.
    double seconds = 0;     ///< What the streams claim to last, together; a file may claim too little.
    /// What the library will do to decode every packet of sound that the file holds, whatever the streams claim: the
    /// samples of each block on each channel, the curve of each spectral floor, and the codes that the residues read.
    /// See `kWorkPerSample` and `kWorkPerResidueCode`.
    double work = 0;
};

/// Gives up to `size` further bytes of the file into `bytes`, and 0 at its end.
using Read = std::function<std::size_t(char* bytes, std::size_t size)>;

/// Reads the whole file. Nothing when it is not Ogg Vorbis as encoders make it: every byte in a page whose checksum
/// holds, one stream after another and at most `kMostStreams` of them, each with headers whose every field is sound,
/// and headers and packets that ask no more than the bounds above. Each stream of a chain may have channels and a rate
/// of its own. The memory that it takes is bounded; its time is in proportion to the length of the file.
std::optional<Survey> survey(const Read& read);

}  // namespace eng::vorbis
