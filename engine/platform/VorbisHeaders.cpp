#include "engine/platform/VorbisHeaders.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::vorbis {

namespace {

// The pages.

constexpr std::size_t kPageHeaderBytes = 27;
constexpr std::size_t kSegmentCountAt = 26;
constexpr std::size_t kChecksumAt = 22;
constexpr std::string_view kCapture = "OggS";
constexpr unsigned kContinued = 1;
constexpr unsigned kFirstPage = 2;
constexpr unsigned kLastPage = 4;
constexpr unsigned kLongestLacing = 255;
/// A page on which no packet ends has no position.
constexpr std::int64_t kNoPosition = -1;

constexpr std::array<std::uint32_t, 256> makeChecksumTable() {
    constexpr std::uint32_t kPolynomial = 0x04C11DB7;
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t sum = byte << 24;
        for (int bit = 0; bit < 8; ++bit) sum = sum & 0x80000000U ? sum << 1 ^ kPolynomial : sum << 1;
        table[byte] = sum;
    }
    return table;
}

/// The page's checksum, which is taken with the checksum's own field as zeros.
std::uint32_t checksumOf(std::string_view page) {
    static constexpr std::array<std::uint32_t, 256> kTable = makeChecksumTable();
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < page.size(); ++at) {
        const bool inField = at >= kChecksumAt && at < kChecksumAt + 4;
        const auto byte = inField ? 0U : static_cast<unsigned char>(page[at]);
        sum = sum << 8 ^ kTable[(sum >> 24 ^ byte) & 0xFF];
    }
    return sum;
}

std::uint64_t littleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t at = bytes.size(); at-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at]);
    return value;
}

// The headers.

/// Reads a packet as the format packs it: each value from the lowest bit of a byte upwards. Past the end it gives
/// zeros and remembers that it ran out.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes(bytes) {}

    std::uint32_t take(int count) {
        std::uint32_t value = 0;
        for (int bit = 0; bit < count; ++bit, ++position) {
            if (position >= bytes.size() * 8) {
                overran = true;
                return 0;
            }
            const auto byte = static_cast<unsigned char>(bytes[position / 8]);
            value |= static_cast<std::uint32_t>(byte >> position % 8 & 1) << bit;
        }
        return value;
    }
    bool flag() { return take(1) != 0; }
    void skip(std::uint64_t count) {
        overran = overran || count > bytes.size() * 8 - position;
        position = std::min<std::uint64_t>(position + count, bytes.size() * 8);
    }
    bool isWhole() const { return !overran; }

private:
    std::string_view bytes;
    std::uint64_t position = 0;
    bool overran = false;
};

/// The number of bits that a value below or at `value` takes.
int bitsFor(std::int64_t value) {
    int bits = 0;
    for (; value > 0; value >>= 1) ++bits;
    return bits;
}

/// The greatest number whose power `dimensions` is at most `entries`: the values of a codebook's lattice.
std::int64_t latticeValues(std::int64_t entries, std::int64_t dimensions) {
    const auto powerFits = [&](std::int64_t base) {
        std::int64_t power = 1;
        for (std::int64_t dimension = 0; dimension < dimensions; ++dimension) {
            if (power > entries / base) return false;
            power *= base;
        }
        return true;
    };
    std::int64_t values = 1;
    while (powerFits(values + 1)) ++values;
    return values;
}

/// What the library will make of the headers of the whole file, against the bounds that hold for all of it.
struct Budget {
    std::int64_t entries = kMostEntriesInAll;
    std::int64_t classifications = kMostEntriesInAll;
};

/// The sizes of a stream's short and long blocks, as powers of 2.
using BlockBits = std::array<int, 2>;

/// The setup header, read field by field as the library reads it.
class SetupReader {
public:
    SetupReader(std::string_view packet, int channels, BlockBits blockBits, Budget& budget)
        : bits(packet), channels(channels), blockBits(blockBits), budget(budget) {}

    /// The packet's type and name are already known.
    bool read() {
        bits.skip(8 * (1 + kSignature.size()));
        return readAll(bits.take(8) + 1, &SetupReader::readCodebook) && readTimeDomain() &&
               readAll(bits.take(6) + 1, &SetupReader::readFloor) &&
               readAll(bits.take(6) + 1, &SetupReader::readResidue) &&
               readAll(bits.take(6) + 1, &SetupReader::readMapping) &&
               readAll(bits.take(6) + 1, &SetupReader::readMode) && bits.flag() && bits.isWhole();
    }

    /// The packet begins with its type and "vorbis".
    static constexpr std::string_view kSignature = "vorbis";

    /// What the library does for a packet of sound in each mode, once the header has been read: a transform of the
    /// block on each channel, and the floor's curve, which a spectral floor works out band by band, one multiplication
    /// for each of its coefficients; and the residue, whose every stage reads codes over the part of the block that it
    /// covers, as far as they are more than a recording's.
    std::vector<double> workOfModes() const {
        std::vector<double> work;
        for (const Mode& mode : modes) {
            const std::int64_t samples = std::int64_t{1} << (blockBits[mode.longBlock ? 1 : 0] - 1);
            const Mapping& mapping = mappings[mode.mapping];
            double each = 0;
            for (const std::uint32_t floor : mapping.floorOf) {
                const Floor& curve = floors[floor];
                each += kWorkPerSample * static_cast<double>(samples) +
                        static_cast<double>(curve.order) * static_cast<double>(std::min(samples, curve.bands));
            }
            // What a recording reads is in the cost of its samples already.
            for (std::size_t submap = 0; submap < mapping.residueOf.size(); ++submap) {
                const auto channelsOf = std::ranges::count(mapping.submapOf, submap);
                const double codes = codesOf(residues[mapping.residueOf[submap]], samples, channelsOf);
                const double recorded = kResidueCodesPerSample * static_cast<double>(samples * channelsOf);
                each += kWorkPerResidueCode * std::max(0.0, codes - recorded);
            }
            work.push_back(each);
        }
        return work;
    }

private:
    struct Codebook {
        std::int64_t entries;
        std::int64_t dimensions;
    };
    /// A piecewise floor has neither order nor bands.
    struct Floor {
        std::int64_t order = 0;
        std::int64_t bands = 0;
    };
    struct Mode {
        bool longBlock;
        std::uint32_t mapping;
    };
    struct Residue {
        /// Of the three: 2 reads the channels as one vector, interleaved, and the others each channel on its own.
        std::uint32_t kind = 0;
        std::int64_t begin = 0;
        std::int64_t end = 0;
        std::int64_t partition = 1;
        /// The partitions that one code of the class book classifies.
        std::int64_t classified = 1;
        /// The fewest dimensions of the books of each stage that has one. Without any, nothing of it is read.
        std::vector<std::int64_t> stageDimensions;
    };
    struct Mapping {
        std::vector<std::uint32_t> floorOf;    ///< Of each channel.
        std::vector<std::uint32_t> submapOf;   ///< Of each channel.
        std::vector<std::uint32_t> residueOf;  ///< Of each submap.
    };

    /// The codes that a residue reads at most for one block of `samples` on each of `channels`: each stage a code for
    /// every few values of the partitions that it covers, and before them one code of the class book for every few
    /// partitions.
    static double codesOf(const Residue& residue, std::int64_t samples, std::int64_t channels) {
        if (residue.stageDimensions.empty() || channels == 0) return 0;
        const bool interleaved = residue.kind == 2;
        const std::int64_t length = interleaved ? samples * channels : samples;
        const std::int64_t covered = std::max<std::int64_t>(0, std::min(residue.end, length) - residue.begin);
        const std::int64_t partitions = covered / residue.partition;
        double codes = static_cast<double>((partitions + residue.classified - 1) / residue.classified);
        for (const std::int64_t dimensions : residue.stageDimensions) {
            codes += static_cast<double>(partitions * residue.partition) / static_cast<double>(dimensions);
        }
        return interleaved ? codes : codes * static_cast<double>(channels);
    }

    bool readAll(std::uint32_t count, bool (SetupReader::*readOne)()) {
        for (std::uint32_t index = 0; index < count; ++index) {
            if (!(this->*readOne)() || !bits.isWhole()) return false;
        }
        return true;
    }

    bool isBook(std::uint32_t number) const { return number < books.size(); }

    bool readCodebook() {
        constexpr std::uint32_t kSync = 0x564342;
        constexpr int kLongestCode = 32;
        if (bits.take(24) != kSync) return false;
        const std::int64_t dimensions = bits.take(16);
        const std::int64_t entries = bits.take(24);
        budget.entries -= entries;
        if (dimensions < 1 || dimensions > kMostDimensions || entries < 1 || entries > kMostEntries ||
            budget.entries < 0) {
            return false;
        }
        if (bits.flag()) {
            // Ordered: runs of entries whose codes grow one bit longer each.
            std::int64_t entry = 0;
            for (int length = static_cast<int>(bits.take(5)) + 1; entry < entries; ++length) {
                if (length > kLongestCode || !bits.isWhole()) return false;
                entry += bits.take(bitsFor(entries - entry));
            }
            if (entry > entries) return false;
        } else {
            const bool sparse = bits.flag();
            for (std::int64_t entry = 0; entry < entries && bits.isWhole(); ++entry) {
                if (!sparse || bits.flag()) bits.take(5);
            }
        }
        books.push_back({entries, dimensions});
        return readLookup(entries, dimensions);
    }

    bool readLookup(std::int64_t entries, std::int64_t dimensions) {
        enum Lookup { kNone, kLattice, kEachValue };
        const std::uint32_t lookup = bits.take(4);
        if (lookup == kNone) return true;
        if (lookup != kLattice && lookup != kEachValue) return false;
        bits.skip(32 + 32);
        const std::uint32_t valueBits = bits.take(4) + 1;
        bits.skip(1);
        const std::int64_t values = lookup == kLattice ? latticeValues(entries, dimensions) : entries * dimensions;
        bits.skip(static_cast<std::uint64_t>(values) * valueBits);
        return true;
    }

    bool readTimeDomain() {
        const std::uint32_t count = bits.take(6) + 1;
        for (std::uint32_t index = 0; index < count; ++index) {
            if (bits.take(16) != 0) return false;
        }
        return true;
    }

    bool readFloor() {
        enum Kind { kSpectral, kPiecewise };
        Floor& floor = floors.emplace_back();
        switch (bits.take(16)) {
            case kSpectral: {
                floor.order = bits.take(8);
                bits.skip(16);
                floor.bands = bits.take(16);
                bits.skip(6 + 8);
                const std::uint32_t count = bits.take(4) + 1;
                for (std::uint32_t index = 0; index < count; ++index) {
                    if (!isBook(bits.take(8))) return false;
                }
                return true;
            }
            case kPiecewise: return readPiecewiseFloor();
            default: return false;
        }
    }

    bool readPiecewiseFloor() {
        const std::uint32_t partitions = bits.take(5);
        std::vector<std::uint32_t> classOf(partitions);
        for (std::uint32_t& partitionClass : classOf) partitionClass = bits.take(4);
        const std::uint32_t classes = classOf.empty() ? 0 : *std::ranges::max_element(classOf) + 1;
        std::vector<std::uint32_t> dimensionsOf(classes);
        for (std::uint32_t& dimensions : dimensionsOf) {
            dimensions = bits.take(3) + 1;
            const std::uint32_t subclasses = bits.take(2);
            if (subclasses != 0 && !isBook(bits.take(8))) return false;
            for (std::uint32_t subclass = 0; subclass < 1U << subclasses; ++subclass) {
                // Each is a book's number plus one; 0 is none.
                const std::uint32_t book = bits.take(8);
                if (book != 0 && !isBook(book - 1)) return false;
            }
        }
        bits.skip(2);
        const std::uint32_t rangeBits = bits.take(4);
        for (const std::uint32_t partitionClass : classOf)
            bits.skip(std::uint64_t{dimensionsOf[partitionClass]} * rangeBits);
        return true;
    }

    bool readResidue() {
        constexpr std::uint32_t kLastKind = 2;
        constexpr int kCascadeBits = 8;
        Residue& residue = residues.emplace_back();
        residue.kind = bits.take(16);
        if (residue.kind > kLastKind) return false;
        residue.begin = bits.take(24);
        residue.end = bits.take(24);
        residue.partition = std::int64_t{bits.take(24)} + 1;
        const std::uint32_t classifications = bits.take(6) + 1;
        const std::uint32_t classBook = bits.take(8);
        if (!isBook(classBook)) return false;
        std::vector<std::uint32_t> cascades(classifications);
        for (std::uint32_t& cascade : cascades) {
            const std::uint32_t low = bits.take(3);
            const std::uint32_t high = bits.flag() ? bits.take(5) : 0;
            cascade = high << 3 | low;
        }
        // The library goes through the stages up to the last that any classification has a book for.
        std::array<std::int64_t, kCascadeBits> fewestDimensions{};
        for (const std::uint32_t cascade : cascades) {
            for (int stage = 0; stage < kCascadeBits; ++stage) {
                if ((cascade >> stage & 1) == 0) continue;
                const std::uint32_t book = bits.take(8);
                if (!isBook(book)) return false;
                std::int64_t& fewest = fewestDimensions[stage];
                fewest = fewest == 0 ? books[book].dimensions : std::min(fewest, books[book].dimensions);
            }
        }
        for (const std::int64_t dimensions : fewestDimensions) {
            if (dimensions != 0) residue.stageDimensions.push_back(dimensions);
        }
        // The library keeps a row for each way of classifying the partitions that one entry of the class book covers.
        const Codebook& book = books[classBook];
        residue.classified = book.dimensions;
        std::int64_t ways = 1;
        for (std::int64_t dimension = 0; dimension < book.dimensions; ++dimension) {
            ways *= classifications;
            if (ways > book.entries) return false;
        }
        budget.classifications -= ways;
        return budget.classifications >= 0;
    }

    bool readMapping() {
        constexpr std::uint32_t kMostSubmaps = 16;
        if (bits.take(16) != 0) return false;
        const std::uint32_t submaps = bits.flag() ? bits.take(4) + 1 : 1;
        if (bits.flag()) {
            const std::uint32_t steps = bits.take(8) + 1;
            const int channelBits = bitsFor(channels - 1);
            for (std::uint32_t step = 0; step < steps; ++step) {
                const std::uint32_t magnitude = bits.take(channelBits);
                const std::uint32_t angle = bits.take(channelBits);
                if (magnitude == angle || std::max(magnitude, angle) >= static_cast<std::uint32_t>(channels)) {
                    return false;
                }
            }
        }
        if (bits.take(2) != 0 || submaps > kMostSubmaps) return false;
        std::vector<std::uint32_t> submapOf(channels);
        if (submaps > 1) {
            for (std::uint32_t& submap : submapOf) {
                submap = bits.take(4);
                if (submap >= submaps) return false;
            }
        }
        Mapping& mapping = mappings.emplace_back();
        std::vector<std::uint32_t> floorOf(submaps);
        for (std::uint32_t& floor : floorOf) {
            bits.skip(8);
            floor = bits.take(8);
            const std::uint32_t residue = bits.take(8);
            if (floor >= floors.size() || residue >= residues.size()) return false;
            mapping.residueOf.push_back(residue);
        }
        for (const std::uint32_t submap : submapOf) mapping.floorOf.push_back(floorOf[submap]);
        mapping.submapOf = std::move(submapOf);
        return true;
    }

    bool readMode() {
        const bool longBlock = bits.flag();
        if (bits.take(16) != 0 || bits.take(16) != 0) return false;
        modes.push_back({longBlock, bits.take(8)});
        return modes.back().mapping < mappings.size();
    }

    BitReader bits;
    int channels;
    BlockBits blockBits;
    Budget& budget;
    std::vector<Codebook> books;
    std::vector<Floor> floors;
    std::vector<Residue> residues;
    std::vector<Mapping> mappings;
    std::vector<Mode> modes;
};

constexpr char kIdentificationType = 1;
constexpr char kCommentType = 3;
constexpr char kSetupType = 5;

bool isHeader(std::string_view packet, char type) {
    return packet.size() > SetupReader::kSignature.size() && packet[0] == type &&
           packet.substr(1, SetupReader::kSignature.size()) == SetupReader::kSignature;
}

struct Identification {
    Survey format;
    BlockBits blockBits;
};

/// The identification header: version 0, channels and rate within the mixer's range, and block sizes from 64 to 8192
/// samples, the short one not longer than the long one.
std::optional<Identification> readIdentification(std::string_view packet) {
    constexpr std::size_t kSize = 30;
    constexpr int kShortestBlock = 6;
    constexpr int kLongestBlock = 13;
    if (!isHeader(packet, kIdentificationType) || packet.size() < kSize) return std::nullopt;
    const auto channels = static_cast<int>(static_cast<unsigned char>(packet[11]));
    const auto rate = static_cast<std::int64_t>(littleEndian(packet.substr(12, 4)));
    const auto blocks = static_cast<unsigned char>(packet[28]);
    const int shortBlock = blocks & 0x0F;
    const int longBlock = blocks >> 4;
    const bool sound = littleEndian(packet.substr(7, 4)) == 0 && channels >= 1 && channels <= kMostChannels &&
                       rate >= kLowestRate && rate <= kHighestRate && shortBlock >= kShortestBlock &&
                       shortBlock <= longBlock && longBlock <= kLongestBlock && (packet[29] & 1) != 0;
    if (!sound) return std::nullopt;
    return Identification{{.channels = channels, .rate = rate}, {shortBlock, longBlock}};
}

/// One logical stream, of which a file holds one after another.
struct Stream {
    std::uint32_t serial = 0;
    std::uint32_t nextPage = 0;
    bool ended = false;
    bool inPacket = false;        ///< The last page ended inside a packet.
    int packets = 0;              ///< Whole ones so far.
    std::string packet;           ///< The one being gathered, while it is a header.
    std::size_t packetBytes = 0;  ///< Of the one being gathered, so far.
    Survey format;
    BlockBits blockBits{};
    /// What a packet of sound costs in each mode of the setup header.
    std::vector<double> workOfModes;
    std::int64_t position = 0;
};

/// Reads the pages one after another, and the header packets of each stream.
class PageReader {
public:
    explicit PageReader(const Read& read) : read(read) {}

    std::optional<Survey> readAll() {
        for (;;) {
            const std::size_t got = fill(0, kPageHeaderBytes);
            if (got == 0) break;
            if (got < kPageHeaderBytes || !readPage()) return std::nullopt;
        }
        if (!stream || stream->packets < 3) return std::nullopt;
        addLength(*stream);
        return total;
    }

private:
    static constexpr int kHeaderPackets = 3;

    /// The position of a stream's last page is the number of its frames, at its own rate.
    void addLength(const Stream& ended) {
        total.seconds += static_cast<double>(ended.position) / static_cast<double>(ended.format.rate);
    }

    /// Reads bytes into the page from `at` up to `end`; gives how many it got.
    std::size_t fill(std::size_t at, std::size_t end) {
        page.resize(end);
        std::size_t got = 0;
        while (at + got < end) {
            const std::size_t piece = read(page.data() + at + got, end - at - got);
            if (piece == 0) break;
            got += piece;
        }
        page.resize(at + got);
        return got;
    }

    bool readPage() {
        const auto flags = static_cast<unsigned char>(page[5]);
        if (std::string_view(page).substr(0, 4) != kCapture || page[4] != 0 || (flags & ~7U) != 0) return false;
        const auto segments = static_cast<unsigned char>(page[kSegmentCountAt]);
        if (fill(kPageHeaderBytes, kPageHeaderBytes + segments) < segments) return false;
        std::size_t bodySize = 0;
        for (std::size_t segment = 0; segment < segments; ++segment) {
            bodySize += static_cast<unsigned char>(page[kPageHeaderBytes + segment]);
        }
        const std::size_t bodyAt = kPageHeaderBytes + segments;
        if (fill(bodyAt, bodyAt + bodySize) < bodySize) return false;
        if (checksumOf(page) != littleEndian(std::string_view(page).substr(kChecksumAt, 4))) return false;

        const auto position = static_cast<std::int64_t>(littleEndian(std::string_view(page).substr(6, 8)));
        const auto serial = static_cast<std::uint32_t>(littleEndian(std::string_view(page).substr(14, 4)));
        const auto number = static_cast<std::uint32_t>(littleEndian(std::string_view(page).substr(18, 4)));
        if (!enterStream(flags, serial, number) || bool(flags & kContinued) != stream->inPacket) return false;

        std::string_view body = std::string_view(page).substr(bodyAt);
        for (std::size_t segment = 0; segment < segments; ++segment) {
            const auto lacing = static_cast<unsigned char>(page[kPageHeaderBytes + segment]);
            if (!gather(body.substr(0, lacing))) return false;
            body.remove_prefix(lacing);
            stream->inPacket = lacing == kLongestLacing;
            if (!stream->inPacket && !endPacket()) return false;
        }
        if (position < kNoPosition) return false;
        if (position != kNoPosition) stream->position = position;
        stream->ended = (flags & kLastPage) != 0;
        // A packet cut by the end of its stream is dropped by the library.
        return !(stream->ended && stream->inPacket);
    }

    /// Streams follow each other: each begins after the last has ended, with a serial number of its own, and numbers
    /// its pages without a gap.
    bool enterStream(unsigned flags, std::uint32_t serial, std::uint32_t number) {
        if ((flags & kFirstPage) == 0) {
            if (!stream || stream->ended || stream->serial != serial || stream->nextPage != number) return false;
            ++stream->nextPage;
            return true;
        }
        if (stream) {
            if (!stream->ended || stream->serial == serial || stream->packets < kHeaderPackets) return false;
            addLength(*stream);
        }
        if (++streams > kMostStreams) return false;
        stream = Stream{.serial = serial, .nextPage = number + 1};
        return true;
    }

    /// The most bytes that the packet at this place of a stream may take.
    static std::size_t mostBytesOf(int packet) {
        constexpr int kComment = 1;
        if (packet == kComment) return kMostCommentBytes;
        return packet < kHeaderPackets ? kMostSetupBytes : kMostAudioPacketBytes;
    }

    /// Keeps what the headers need: the whole of the first and the third, and the type and name of the second.
    bool gather(std::string_view bytes) {
        constexpr int kComment = 1;
        if (stream->packets >= kHeaderPackets && stream->packetBytes == 0 && !bytes.empty()) chargeSound(bytes[0]);
        // The library would gather the whole packet before anything could refuse it.
        stream->packetBytes += bytes.size();
        if (stream->packetBytes > mostBytesOf(stream->packets)) return false;
        if (stream->packets >= kHeaderPackets) return true;
        const std::size_t room = stream->packets == kComment ? 1 + SetupReader::kSignature.size() : kMostSetupBytes;
        stream->packet += bytes.substr(0, room - std::min(room, stream->packet.size()));
        return true;
    }

    /// The packet's first bits say whether it is sound and in which mode; the library passes over any other.
    void chargeSound(char first) {
        const auto bits = static_cast<unsigned char>(first);
        constexpr unsigned kNotSound = 1;
        if ((bits & kNotSound) != 0) return;
        const std::vector<double>& work = stream->workOfModes;
        const auto mode = static_cast<std::size_t>(bits >> 1 & ((1U << bitsFor(std::ssize(work) - 1)) - 1));
        if (mode < work.size()) total.work += work[mode];
    }

    bool endPacket() {
        const std::string packet = std::exchange(stream->packet, {});
        stream->packetBytes = 0;
        switch (stream->packets++) {
            case 0:
                if (const std::optional<Identification> identification = readIdentification(packet)) {
                    stream->format = identification->format;
                    stream->blockBits = identification->blockBits;
                    if (total.channels == 0) total = stream->format;
                    return true;
                }
                return false;
            case 1: return isHeader(packet, kCommentType);
            case 2: {
                SetupReader setup(packet, stream->format.channels, stream->blockBits, budget);
                if (!isHeader(packet, kSetupType) || !setup.read()) return false;
                stream->workOfModes = setup.workOfModes();
                return true;
            }
            default: return true;
        }
    }

    const Read& read;
    std::string page;
    std::optional<Stream> stream;
    int streams = 0;
    Budget budget;
    Survey total;
};

}  // namespace

std::optional<Survey> survey(const Read& read) { return PageReader(read).readAll(); }

}  // namespace eng::vorbis
