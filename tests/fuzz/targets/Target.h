#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Inputs = std::vector<std::string>;

/// One reader of outside bytes. An input is the plain text behind any cipher or signature; where a target reads several
/// kinds of thing, its first byte picks the kind.
struct Target {
    const char* name;
    /// Sound inputs, from the packed content and the local server.
    Inputs (*makeSeeds)();
    /// Reads the input and uses the result as the game would. False when the reader refused it.
    bool (*read)(std::string_view input);
};

Inputs answerSeeds();
bool readAnswer(std::string_view input);
Inputs localFileSeeds();
bool readLocalFile(std::string_view input);
Inputs packageSeeds();
bool readPackage(std::string_view input);
Inputs textureSeeds();
bool readTexture(std::string_view input);
Inputs atlasSeeds();
bool readAtlas(std::string_view input);
Inputs layoutSeeds();
bool readLayout(std::string_view input);
Inputs talkSeeds();
bool readTalk(std::string_view input);
Inputs roomSeeds();
bool readRooms(std::string_view input);
Inputs animationSeeds();
bool readAnimation(std::string_view input);
Inputs soundSeeds();
bool readSound(std::string_view input);
Inputs pageSeeds();
bool readPage(std::string_view input);

inline constexpr Target kTargets[] = {
    {"answers", answerSeeds, readAnswer},
    {"files", localFileSeeds, readLocalFile},
    {"packages", packageSeeds, readPackage},
    {"textures", textureSeeds, readTexture},
    {"atlases", atlasSeeds, readAtlas},
    {"layouts", layoutSeeds, readLayout},
    {"talks", talkSeeds, readTalk},
    {"rooms", roomSeeds, readRooms},
    {"animations", animationSeeds, readAnimation},
    {"sounds", soundSeeds, readSound},
    {"pages", pageSeeds, readPage},
};

/// Ends the program, naming the targets, when there is no such one.
const Target& targetNamed(std::string_view name);

/// Takes the first byte off the input, as a number below `count`.
std::size_t takeKind(std::string_view& input, std::size_t count);
std::string withKind(std::size_t kind, std::string_view text);
/// Some of the packed files below the folder whose names end so, evenly spread, as paths.
std::vector<std::string> sampleFiles(const std::string& folder, std::string_view ending);
enum class Keep { Spread, First };
/// The JSON with every long list of objects cut to a few: a short seed runs faster, and its changes count for more.
std::string thinned(std::string_view text, Keep keep = Keep::Spread);
/// A JSON array of `count` copies of the element, or a text of copies of it with no brackets when `bare`. Seeds of
/// large structures, within the limits of their readers: what a large input costs is seen only on one that gets past
/// the reader's envelope, and the fuzzer's inputs grow from the seeds' lengths.
std::string repeated(std::string_view element, std::size_t count, bool bare = false);
/// Reports a finding that no sanitizer would see.
void require(bool condition, const char* complaint);

}  // namespace fuzz
