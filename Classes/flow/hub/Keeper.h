#pragma once

/// Who speaks in the hub's talk box. The id is that of the portrait sheet.
struct Keeper {
    const char* name;
    int id;
};

/// The expressions that the keepers' sheets hold.
enum class Face { Calm = 1, Happy, Troubled, Sly, Wink, Surprised, Angry, Laughing };

/// The teahouse's keeper, who is also the player's guide, and the same girl before she has given her name.
inline constexpr Keeper kTeahouseKeeper{"za", 1};
inline constexpr Keeper kTeahouseStranger{"貓又少女", 1};
