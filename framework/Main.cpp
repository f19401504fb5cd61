// The program's entry: opens the platform (streams, quit signals, the SDL
// backend) and runs the game as the composition file puts it together.
#include "framework/Startup.h"
#include "framework/Wiring.h"
#include "platform/ProgramStart.h"

int main() {
    if (!platform::startProgram()) return 1;
    return emberwickMain(composeGame);
}
