#pragma once

#include <string>
#include <vector>

/// Ogg Vorbis files written field by field, for what an encoder would never make.
namespace vorbisfile {

/// The fields of a setup header of one channel that may be asked for.
struct Setup {
    /// A codebook of 2 to the power of `entryBits` entries, each with a code of that many bits, and no lookup table.
    struct Book {
        int entryBits;
        int dimensions = 1;
    };
    /// The first is the residues' class book.
    std::vector<Book> books = {{1}};
    int residues = 1;
    /// Of each residue.
    int classifications = 1;
};

/// The lengths of packets that may be asked for, in bytes.
struct Lengths {
    /// Of the comment header, whose one tag is as long as it takes; the shortest is without a tag.
    std::size_t comment = 0;
    /// Of the first packet of sound, whose bytes past the first are zeros.
    std::size_t firstSound = 1;
};

/// A sound of one channel at 22050 Hz, whose packets are all silent, in pages of one stream.
std::string write(const Setup& setup, int audioPackets = 200, const Lengths& lengths = {});

/// The file with the checksum of each page made right, so that a changed page is read and not merely refused. What
/// follows the last whole page stays as it is.
std::string withChecksums(std::string file);

}  // namespace vorbisfile
