#include "support/VorbisFile.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

namespace vorbisfile {

namespace {

constexpr std::size_t kPageHeaderBytes = 27;
constexpr std::size_t kChecksumAt = 22;
constexpr std::size_t kMostSegments = 255;
constexpr unsigned char kFullSegment = 255;
constexpr int kShortBlockBits = 8;
constexpr int kLongBlockBits = 13;
/// Of the long blocks that are not asked for.
constexpr int kUsualLongBlockBits = 11;

/// Packs values as the format does: each from the lowest bit of a byte upwards.
class BitWriter {
public:
    void put(std::uint64_t value, int bits) {
        for (int bit = 0; bit < bits; ++bit, ++position) {
            if (position % 8 == 0) bytes.push_back('\0');
            const std::uint64_t set = bit < 64 ? value >> bit & 1 : 0;
            bytes.back() = static_cast<char>(bytes.back() | set << position % 8);
        }
    }
    void put(std::string_view text) {
        for (const char character : text) put(static_cast<unsigned char>(character), 8);
    }
    const std::string& packet() const { return bytes; }

private:
    std::string bytes;
    std::size_t position = 0;
};

int bitsFor(std::uint64_t value) {
    int bits = 0;
    for (; value > 0; value >>= 1) ++bits;
    return bits;
}

std::string identification(const Format& format) {
    BitWriter header;
    header.put("\x01vorbis");
    header.put(0, 32);
    header.put(format.channels, 8);
    header.put(format.rate, 32);
    header.put(0, 3 * 32);
    header.put(kShortBlockBits, 4);
    header.put(format.longBlocks ? kLongBlockBits : kUsualLongBlockBits, 4);
    header.put(1, 8);
    return header.packet();
}

/// As long as asked, by the length of its one tag, when that is longer than the header without a tag.
std::string comment(std::size_t length) {
    constexpr std::string_view kVendor = "fixture";
    constexpr std::string_view kTagName = "A=";
    BitWriter header;
    header.put("\x03vorbis");
    header.put(kVendor.size(), 32);
    header.put(kVendor);
    // Past the vendor: the count of tags, each tag's length and text, and the final byte.
    const std::size_t untagged = header.packet().size() + 4 + 1;
    const bool tagged = length >= untagged + 4 + kTagName.size();
    header.put(tagged ? 1 : 0, 32);
    if (tagged) {
        const std::size_t tag = length - untagged - 4;
        header.put(tag, 32);
        header.put(std::string(kTagName) + std::string(tag - kTagName.size(), 'x'));
    }
    header.put(1, 8);
    return length == 0 || length >= untagged ? header.packet() : header.packet().substr(0, length);
}

/// Of a spectral floor: its amplitude is read in one bit, with the one book that it names.
constexpr int kAmplitudeBits = 1;
constexpr int kFloorBookBits = 1;
constexpr int kResiduePartition = 32;

/// The greatest number whose power `dimensions` is at most `entries`: the values of a book's lattice.
std::uint64_t latticeValues(std::uint64_t entries, int dimensions) {
    const auto fits = [&](std::uint64_t base) {
        std::uint64_t power = 1;
        for (int dimension = 0; dimension < dimensions; ++dimension) {
            if (power > entries / base) return false;
            power *= base;
        }
        return true;
    };
    std::uint64_t values = 1;
    while (fits(values + 1)) ++values;
    return values;
}

/// A lattice of zeros, each value in one bit.
void putValues(BitWriter& header, std::uint64_t entries, int dimensions) {
    constexpr int kLattice = 1;
    header.put(kLattice, 4);
    header.put(0, 32 + 32);  // the least value and the step, both 0
    header.put(0, 4);        // one bit a value
    header.put(0, 1);
    for (std::uint64_t value = 0; value < latticeValues(entries, dimensions); ++value) header.put(0, 1);
}

void putFloor(BitWriter& header, const Setup& asked, const Format& format) {
    constexpr int kSpectralFloor = 0;
    constexpr int kPiecewiseFloor = 1;
    constexpr int kRangeBits = 8;
    constexpr int kMostFloorRate = 65'535;
    constexpr int kAmplitudeDecibels = 1;
    header.put(0, 6);
    if (asked.curve) {
        header.put(kSpectralFloor, 16);
        header.put(asked.curve->order, 8);
        header.put(std::min(format.rate, kMostFloorRate), 16);
        header.put(asked.curve->bands, 16);
        header.put(kAmplitudeBits, 6);
        header.put(kAmplitudeDecibels, 8);
        header.put(0, 4);
        header.put(asked.books.size() - 1, 8);
        return;
    }
    header.put(kPiecewiseFloor, 16);
    header.put(0, 5);
    header.put(1, 2);
    header.put(kRangeBits, 4);
}

void putLengths(BitWriter& header, const Setup::Book& book, std::uint64_t entries) {
    if (book.lengths.empty()) {
        header.put(1, 1);  // ordered: every code as long as the first
        header.put(book.entryBits - 1, 5);
        header.put(entries, bitsFor(entries));
        return;
    }
    header.put(book.ordered ? 1 : 0, 1);
    if (!book.ordered) {
        header.put(0, 1);  // not sparse
        for (const int length : book.lengths) header.put(length - 1, 5);
        return;
    }
    int length = book.lengths.front();
    header.put(length - 1, 5);
    for (std::uint64_t entry = 0; entry < entries; ++length) {
        const auto run = static_cast<std::uint64_t>(std::ranges::count(book.lengths, length));
        header.put(run, bitsFor(entries - entry));
        entry += run;
    }
}

/// One floor, one mapping and one mode, and residues that cover nothing: only the codebooks, the residues'
/// classifications and the floor cost the decoder anything.
std::string setup(const Setup& asked, const Format& format) {
    constexpr std::uint32_t kSync = 0x564342;
    BitWriter header;
    header.put("\x05vorbis");
    header.put(asked.books.size() - 1, 8);
    for (const Setup::Book& book : asked.books) {
        const std::uint64_t entries = book.lengths.empty() ? std::uint64_t{1} << book.entryBits : book.lengths.size();
        header.put(kSync, 24);
        header.put(book.dimensions, 16);
        header.put(entries, 24);
        putLengths(header, book, entries);
        if (book.values) {
            putValues(header, entries, book.dimensions);
        } else {
            header.put(0, 4);  // no lookup table
        }
    }
    header.put(0, 6);
    header.put(0, 16);

    putFloor(header, asked, format);

    header.put(asked.residues - 1, 6);
    constexpr int kWholeBlock = 0xFFFFFF;
    const int stages = (1 << asked.stages) - 1;
    for (int residue = 0; residue < asked.residues; ++residue) {
        header.put(0, 16);
        header.put(0, 24);
        header.put(asked.stages > 0 ? kWholeBlock : 0, 24);
        header.put(asked.stages > 0 ? kResiduePartition - 1 : 0, 24);
        header.put(asked.classifications - 1, 6);
        header.put(0, 8);
        for (int classification = 0; classification < asked.classifications; ++classification) {
            header.put(stages & 7, 3);
            header.put(stages > 7 ? 1 : 0, 1);
            if (stages > 7) header.put(stages >> 3, 5);
        }
        for (int book = 0; book < asked.classifications * asked.stages; ++book) header.put(asked.books.size() - 1, 8);
    }

    header.put(0, 6);
    header.put(0, 16 + 1 + 1 + 2 + 8 + 8 + 8);
    header.put(0, 6);
    header.put(format.longBlocks ? 1 : 0, 1);
    header.put(0, 16 + 16 + 8);
    header.put(1, 1);
    return header.packet();
}

/// A packet of sound: silent, or drawing the curve on every channel with coefficients of the last book.
std::string soundPacket(const Setup& asked, const Format& format) {
    if (!asked.curve) return std::string(1, '\0');
    const Setup::Book& book = asked.books.back();
    BitWriter packet;
    packet.put(0, 1);
    if (format.longBlocks) packet.put(0b11, 2);  // long blocks before and after
    for (int channel = 0; channel < format.channels; ++channel) {
        packet.put(1, kAmplitudeBits);
        packet.put(0, kFloorBookBits);
        const int codes = (asked.curve->order + book.dimensions - 1) / book.dimensions;
        for (int code = 0; code < codes; ++code) packet.put(0, book.entryBits);
    }
    std::string bytes = packet.packet();
    if (asked.stages > 0) {
        // A code of the class book for each partition, and one of the last book for each value of each stage.
        const int samples = 1 << ((format.longBlocks ? kLongBlockBits : kShortBlockBits) - 1);
        const int codeBits = samples / kResiduePartition + asked.stages * samples / book.dimensions * book.entryBits;
        bytes.resize(bytes.size() + (format.channels * codeBits + 7) / 8, '\0');
    }
    return bytes;
}

void putLittleEndian(std::string& bytes, std::size_t at, std::uint64_t value, int size) {
    for (int byte = 0; byte < size; ++byte) bytes[at + byte] = static_cast<char>(value >> (8 * byte));
}

std::uint32_t checksumOf(std::string_view page) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < page.size(); ++at) {
        const bool inField = at >= kChecksumAt && at < kChecksumAt + 4;
        sum ^= static_cast<std::uint32_t>(inField ? 0 : static_cast<unsigned char>(page[at])) << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum & 0x80000000U ? sum << 1 ^ 0x04C11DB7U : sum << 1;
    }
    return sum;
}

/// Lays packets out in pages of one stream, as an encoder does.
class PageWriter {
public:
    explicit PageWriter(std::uint32_t serial) : serial(serial) {}

    void add(std::string_view packet, std::int64_t position, bool flush) {
        for (bool begun = false;; begun = true) {
            if (current.lacing.size() == kMostSegments) emit(begun);
            const std::size_t size = std::min<std::size_t>(packet.size(), kFullSegment);
            current.lacing.push_back(static_cast<char>(size));
            current.body += packet.substr(0, size);
            packet.remove_prefix(size);
            if (size < kFullSegment) break;
        }
        current.position = position;
        if (flush) emit(false);
    }

    std::string finish() {
        if (!current.lacing.empty()) emit(false);
        std::string file;
        for (std::size_t number = 0; number < pages.size(); ++number) {
            const Page& page = pages[number];
            const unsigned flags =
                (page.continued ? 1 : 0) | (number == 0 ? 2 : 0) | (number + 1 == pages.size() ? 4 : 0);
            std::string bytes = "OggS" + std::string(kPageHeaderBytes - 4, '\0') + page.lacing + page.body;
            bytes[5] = static_cast<char>(flags);
            putLittleEndian(bytes, 6, static_cast<std::uint64_t>(page.position), 8);
            putLittleEndian(bytes, 14, serial, 4);
            putLittleEndian(bytes, 18, number, 4);
            bytes[kPageHeaderBytes - 1] = static_cast<char>(page.lacing.size());
            putLittleEndian(bytes, kChecksumAt, checksumOf(bytes), 4);
            file += bytes;
        }
        return file;
    }

private:
    struct Page {
        std::string lacing;
        std::string body;
        std::int64_t position = -1;
        bool continued = false;
    };

    /// Ends the page; the next may go on with a packet that this one cuts.
    void emit(bool cut) {
        pages.push_back(std::exchange(current, {}));
        current.continued = cut;
    }

    std::uint32_t serial;
    std::vector<Page> pages;
    Page current;
};

}  // namespace

std::string write(const Setup& asked, int audioPackets, const Lengths& lengths, const Format& format) {
    constexpr int kPacketsPerPage = 50;
    // Each block after the first adds half of its samples.
    const std::int64_t samplesPerPacket = std::int64_t{1}
                                          << ((format.longBlocks ? kLongBlockBits : kShortBlockBits) - 1);
    const std::string sound = soundPacket(asked, format);
    PageWriter pages(format.serial);
    pages.add(identification(format), 0, true);
    pages.add(comment(lengths.comment), 0, false);
    pages.add(setup(asked, format), 0, true);
    for (int packet = 0; packet < audioPackets; ++packet) {
        std::string bytes = sound;
        if (packet == 0) bytes.resize(std::max(bytes.size(), lengths.firstSound), '\0');
        pages.add(bytes, packet * samplesPerPacket, (packet + 1) % kPacketsPerPage == 0);
    }
    return pages.finish();
}

std::string chain(const Setup& asked, int links, int audioPackets, Format format) {
    std::string file;
    for (int link = 0; link < links; ++link, ++format.serial) file += write(asked, audioPackets, {}, format);
    return file;
}

std::string withChecksums(std::string file) {
    for (std::size_t page = 0; page + kPageHeaderBytes <= file.size() && file.compare(page, 4, "OggS") == 0;) {
        const auto segments = static_cast<unsigned char>(file[page + kPageHeaderBytes - 1]);
        std::size_t size = kPageHeaderBytes + segments;
        if (page + size > file.size()) break;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            size += static_cast<unsigned char>(file[page + kPageHeaderBytes + segment]);
        }
        if (page + size > file.size()) break;
        putLittleEndian(file, page + kChecksumAt, checksumOf(std::string_view(file).substr(page, size)), 4);
        page += size;
    }
    return file;
}

}  // namespace vorbisfile
