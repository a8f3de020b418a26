#pragma once

/// Who speaks in the hub's talk box. The id is that of the portrait sheet.
struct Keeper {
    const char* name;
    int id;
};

/// The expressions that the keepers' sheets hold.
enum class Face { Calm = 1, Happy, Troubled, Sly, Wink, Surprised, Angry, Laughing };
