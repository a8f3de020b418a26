#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Ogg Vorbis files written field by field, for what an encoder would never make.
namespace vorbisfile {

/// The fields of a setup header that may be asked for.
struct Setup {
    /// A codebook of 2 to the power of `entryBits` entries, each with a code of that many bits, or of as many entries
    /// as `lengths` has, whose codes are as long as it says: in runs of one length after another when `ordered`, and
    /// otherwise entry by entry.
    struct Book {
        int entryBits;
        int dimensions = 1;
        /// With a table of values, as the coefficients of a spectral floor are read.
        bool values = false;
        std::vector<int> lengths = {};
        bool ordered = false;
    };
    /// The first is the residues' class book.
    std::vector<Book> books = {{1}};
    int residues = 1;
    /// Of each residue.
    int classifications = 1;
    /// The stages of each residue, up to 8, each with the last book for every classification. With any, a residue
    /// covers the whole block in partitions of 32 values, and each packet that draws the curve holds the zeros that its
    /// stages read; without, it covers nothing.
    int stages = 0;
    /// A spectral floor of that order over so many bands, whose coefficients the last book gives, and which every
    /// packet of sound then draws on every channel. Without it the floor is piecewise, and no packet uses it.
    struct Curve {
        int order;
        int bands;
    };
    std::optional<Curve> curve = std::nullopt;
};

/// What the identification header says of the stream, and the serial number of its pages.
struct Format {
    int channels = 1;
    int rate = 22050;
    /// Every packet of sound is a long block of 8192 samples, and not a short one of 256.
    bool longBlocks = false;
    std::uint32_t serial = 7;
};

/// The lengths of packets that may be asked for, in bytes.
struct Lengths {
    /// Of the comment header, whose one tag is as long as it takes. 0 is the header without a tag, and a length below
    /// that one's cuts it.
    std::size_t comment = 0;
    /// Of the first packet of sound, whose bytes past the first are zeros.
    std::size_t firstSound = 1;
};

/// A sound whose packets are all silent, unless they draw a curve, in pages of one stream.
std::string write(const Setup& setup, int audioPackets = 200, const Lengths& lengths = {}, const Format& format = {});

/// So many such streams one after another, each with a serial number of its own.
std::string chain(const Setup& setup, int links, int audioPackets, Format format = {});

/// The file with the checksum of each page made right, so that a changed page is read and not merely refused. What
/// follows the last whole page stays as it is.
std::string withChecksums(std::string file);

}  // namespace vorbisfile
