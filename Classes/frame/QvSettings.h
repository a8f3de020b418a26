#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/PageLimits.h"

/// The addresses, links, salts, keys and limits of the settings file, under the file's own names.
struct QvSettings {
    /// Replaces the settings in force. Throws `std::runtime_error`, naming the setting, when one is missing or
    /// malformed; the old ones then stay.
    static void load(const std::string& path);
    static const QvSettings& get();

    /// Scheme and host, without a final slash.
    struct {
        std::string api, resource, publisher;
        std::string trustedCertificate;  ///< The path of a PEM file; empty for the system's certificates.
    } address;

    struct {
        std::string appStore, community, discord, rescue;
    } link;

    struct {
        std::string tokenWord;
        std::string signatureSalt, nonceSeparator, pathSeparator, saltSeparator;
        std::string keyFirstPart, keySeparator, keySecondPart;
        std::string iv;  ///< The 16 bytes, already decoded.
        std::string responseKey, responseSalt;
        std::string fileSalt, accessKeySalt;
    } request;

    struct {
        std::string passphrasePrefix, passphrasePart;
        std::string iv;  ///< The 16 bytes, already decoded.
        std::string keyInfix, scramblerSuffix;
    } localFile;

    struct {
        std::string textureKey, layoutKey, talkKey, roomKey;
        std::string textTableSalt;
    } asset;

    static constexpr std::uint64_t kBytesInMiB = 1024 * 1024;

    /// The most that a reader of outside bytes takes; what passes a limit is refused like a damaged file.
    struct {
        std::uint64_t answerMiB;                    ///< The body of one answer of the game server or publisher.
        std::uint64_t packageMiB, packageEntryMiB;  ///< What the entries of one package write, all and each.
        std::uint64_t packageEntries;               ///< The entries of one package, folders and skipped ones included.
        std::uint64_t packageDecodedMiB;            ///< What the pictures of one package decode to, all together.
        int soundSeconds;                           ///< The length of one decoded sound, music included.
        int jsonValues;                             ///< The values of one JSON document, arrays and objects included.
        int plistTags;                              ///< The tags of one property list.
        int roomChips, patternChips;                ///< The chips of one room pattern, and of all in one file.
        int layoutGlyphPixels;                      ///< What the texts of one layout ask of the glyph cache.
        int talkGlyphPixels;                        ///< What the texts of one page of a talk ask of the glyph cache.
        eng::PageLimits page;                       ///< What one web page holds.
    } limits;
};
