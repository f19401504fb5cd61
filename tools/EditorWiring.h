// Composition of the editor program: the game as composed for play, with the
// level editor in place of its first screen.
#pragma once

void composeEditor();
