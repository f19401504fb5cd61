// The program's entry: installs the SDL backend and runs the game as the
// composition file puts it together.
#include "framework/Startup.h"
#include "framework/Wiring.h"
#include "platform/SdlBackend.h"

int main() {
    if (!platform::useSdlBackend()) return 1;
    return emberwickMain(composeGame);
}
