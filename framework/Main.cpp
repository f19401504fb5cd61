// The program's entry: installs the SDL backend and runs the game.
#include "framework/Startup.h"
#include "platform/ProgramStart.h"

int main() {
    if (!platform::startProgram()) return 1;
    return emberwickMain();
}
