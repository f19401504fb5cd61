// The level editor's entry: the game's start-up, then the editor in place of
// the main menu. Run from the bundle: Emberwick.app/Contents/MacOS/emberwick-editor
#include "framework/Startup.h"
#include "framework/Wiring.h"
#include "platform/ProgramStart.h"
#include "tools/EditorWiring.h"

int main() {
    if (!platform::startProgram()) return 1;
    return emberwickMain([] {
        composeGame();
        composeEditor();
    });
}
