// The program's entry: installs the SDL backend and runs the game.
#include "framework/Startup.h"
#include "platform/SdlBackend.h"
#include "tools/PlayLog.h"

int main() {
    if (!platform::useSdlBackend()) return 1;
    playLogHooks = {startPlayLog, savePlayLog};
    return emberwickMain();
}
