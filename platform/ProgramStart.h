// The real program's start: standard streams, quit signals and a display.
#pragma once

namespace platform {

// Standard input, output and error that are closed at start are opened on
// /dev/null, so nothing printed lands in a file the program opens later (the
// window system's connection among them).
void openClosedStandardStreams();

// Whether the video driver SDL chose may run the game: the drivers that draw
// into memory (offscreen, dummy) only when SDL_VIDEODRIVER (asked) names them.
bool displayDriverAllowed(const char* current, const char* asked);

// Everything above, quit signals caught (catchQuitSignals) and the SDL
// backend installed on a display that answers within a few seconds. False,
// after a message on standard error, when there is no display to show the
// game on; the caller exits with a failure status.
bool startProgram();

}  // namespace platform
