#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests are silent, on any machine.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
