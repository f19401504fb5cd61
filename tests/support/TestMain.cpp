#include <gtest/gtest.h>

#include "platform/Headless.h"

// Every test program starts on a fresh headless backend; a test that needs the
// SDL backend installs it itself.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    platform::useHeadlessBackend();
    return RUN_ALL_TESTS();
}
