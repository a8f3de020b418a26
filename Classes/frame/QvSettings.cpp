/*
 * Loads the settings file into one object shared by the whole program, checking each value as it
 * is read. `load` parses the JSON, opens a section reader for each group and builds a complete new
 * set from them; a reader that meets a bad value throws, so the shared object is replaced only
 * when all values have passed. After that the limits on JSON values and property list tags are
 * handed to the engine. Until a first load succeeds, `get` gives an object whose texts are empty.
 */
#include "frame/QvSettings.h"

#include <stdexcept>

#include "engine/core/Base64.h"
#include "engine/core/Json.h"
#include "engine/platform/Files.h"

using namespace eng;

namespace {

// Made at the first call, so it does not depend on the order in which static objects of other
// sources are set up.
QvSettings& current() {
    static QvSettings settings;
    return settings;
}

/// Reads the settings of one section, each by the rule of its kind.
class Section {
public:
    // The prefix makes a complaint name its place, as in "settings.json: address.api is missing".
    Section(const std::string& path, const Json* document, const std::string& name)
        : prefix(path + ": " + name + "."), object(json::member(document, name)) {}

    // Optional means that the text may be empty, not that the key may be left out:
    // "trustedCertificate" set to "" passes, while its absence throws.
    std::string optionalText(const std::string& key) const {
        const Json* item = json::member(object, key);
        require(item != nullptr, key, "is missing");
        require(item->type == Json::Type::String, key, "must be a text");
        return item->stringValue;
    }

    // Missing keys and wrong types are already refused by `optionalText`; this adds the rule
    // against empty texts.
    std::string text(const std::string& key) const {
        const std::string value = optionalText(key);
        require(!value.empty(), key, "must not be empty");
        return value;
    }

    std::string host(const std::string& key) const {
        const std::string value = text(key);
        const bool hasScheme = value.starts_with("https://") || value.starts_with("http://");
        require(hasScheme && !value.ends_with('/'), key, "must be an address like https://host, without a final slash");
        return value;
    }

    // Upper-case digits are refused too. The key is given back as its 32 characters, not as the 16
    // bytes that they spell.
    std::string hexKey(const std::string& key) const {
        const std::string value = text(key);
        const bool isHex = value.find_first_not_of("0123456789abcdef") == std::string::npos;
        require(isHex && value.size() == 32, key, "must be 32 lower-case hexadecimal digits");
        return value;
    }

    // 12 passes, while 12.5 is refused because no whole number equals it. As 0 and negative
    // numbers are refused as well, `load` can cast the result to `std::uint64_t` without a
    // negative one turning into a huge limit.
    int count(const std::string& key) const {
        const Json* item = json::member(object, key);
        require(item != nullptr, key, "is missing");
        const bool whole = item->type == Json::Type::Number && item->floatValue == static_cast<float>(item->intValue);
        require(whole && item->intValue > 0, key, "must be a whole number above 0");
        return item->intValue;
    }

    // The length is checked after decoding, so 24 Base64 characters with their padding make a
    // valid value. The result is raw bytes and may hold zeros: use its size, not a terminator.
    std::string cipherVector(const std::string& key) const {
        const std::string bytes = base64::decode(text(key));
        require(bytes.size() == 16, key, "must be the Base64 text of 16 bytes");
        return bytes;
    }

private:
    // Has to throw rather than return a result, because the callers use the item straight after
    // the check that it is not null.
    void require(bool holds, const std::string& key, const std::string& complaint) const {
        if (!holds) throw std::runtime_error(prefix + key + " " + complaint);
    }

    std::string prefix;
    // Points into the parsed document, which must therefore outlive the section.
    const Json* object;
};

}  // namespace

void QvSettings::load(const std::string& path) {
    const std::optional<std::string> text = files::read(path);
    // A file that cannot be read ends the load before anything has changed.
    if (!text) throw std::runtime_error("cannot read the settings " + path);
    // The limits of settings read before are not those of this file, which is ours.
    json::setMostValues(json::kDefaultMostValues);
    const JsonDocument document = json::parse(*text);
    // Must come before the sections, which take their objects from the parsed document.
    if (!document) throw std::runtime_error(path + " is not valid JSON");

    const Section address(path, document.get(), "address");
    const Section link(path, document.get(), "link");
    const Section request(path, document.get(), "request");
    const Section localFile(path, document.get(), "localFile");
    const Section asset(path, document.get(), "asset");
    const Section limits(path, document.get(), "limits");
    // The right side is built in full before the assignment, so an exception in it leaves the old
    // settings whole. Values are read in the order written, and the first bad one is the one
    // reported. The names must keep the order of the members in the struct, as designated
    // initializers require; a member left out here would be silently empty or zero, not reported.
    current() = {
        .address = {.api = address.host("api"),
                    .resource = address.host("resource"),
                    .publisher = address.host("publisher"),
                    .trustedCertificate = address.optionalText("trustedCertificate")},
        .link = {.appStore = link.text("appStore"),
                 .community = link.text("community"),
                 .discord = link.text("discord"),
                 .rescue = link.text("rescue")},
        .request = {.tokenWord = request.text("tokenWord"),
                    .signatureSalt = request.text("signatureSalt"),
                    .nonceSeparator = request.text("nonceSeparator"),
                    .pathSeparator = request.text("pathSeparator"),
                    .saltSeparator = request.text("saltSeparator"),
                    .keyFirstPart = request.text("keyFirstPart"),
                    .keySeparator = request.text("keySeparator"),
                    .keySecondPart = request.text("keySecondPart"),
                    .iv = request.cipherVector("iv"),
                    .responseKey = request.text("responseKey"),
                    .responseSalt = request.text("responseSalt"),
                    .fileSalt = request.text("fileSalt"),
                    .accessKeySalt = request.text("accessKeySalt")},
        .localFile = {.passphrasePrefix = localFile.text("passphrasePrefix"),
                      .passphrasePart = localFile.text("passphrasePart"),
                      .iv = localFile.cipherVector("iv"),
                      .keyInfix = localFile.text("keyInfix"),
                      .scramblerSuffix = localFile.text("scramblerSuffix")},
        .asset = {.textureKey = asset.hexKey("textureKey"),
                  .layoutKey = asset.hexKey("layoutKey"),
                  .talkKey = asset.hexKey("talkKey"),
                  .roomKey = asset.hexKey("roomKey"),
                  .textTableSalt = asset.text("textTableSalt")},
        .limits = {.answerMiB = static_cast<std::uint64_t>(limits.count("answerMiB")),
                   .packageMiB = static_cast<std::uint64_t>(limits.count("packageMiB")),
                   .packageEntryMiB = static_cast<std::uint64_t>(limits.count("packageEntryMiB")),
                   .packageEntries = static_cast<std::uint64_t>(limits.count("packageEntries")),
                   .packageDecodedMiB = static_cast<std::uint64_t>(limits.count("packageDecodedMiB")),
                   .soundSeconds = limits.count("soundSeconds"),
                   .jsonValues = limits.count("jsonValues"),
                   .plistTags = limits.count("plistTags"),
                   .roomChips = limits.count("roomChips"),
                   .patternChips = limits.count("patternChips"),
                   .layoutGlyphPixels = limits.count("layoutGlyphPixels"),
                   .talkGlyphPixels = limits.count("talkGlyphPixels"),
                   .page = {.bytes = limits.count("pageBytes"),
                            .elements = limits.count("pageElements"),
                            .attributes = limits.count("pageAttributes"),
                            .words = limits.count("pageWords"),
                            .depth = limits.count("pageDepth"),
                            .span = limits.count("pageSpan"),
                            .tableCells = limits.count("pageTableCells"),
                            .layoutPasses = limits.count("pageLayoutPasses"),
                            .floats = limits.count("pageFloats"),
                            .styleChecks = limits.count("pageStyleChecks"),
                            .glyphPixels = limits.count("pageGlyphPixels")}},
    };
    // The engine reads documents before the game has a say in each, so the limits hold for all of them from here on.
    json::setMostValues(current().limits.jsonValues);
    // Both limits are taken from the shared object, so these calls have to follow the assignment.
    files::setMostPropertyListTags(current().limits.plistTags);
}

// The reference stays valid over a later `load`, but then shows the new values.
const QvSettings& QvSettings::get() { return current(); }
