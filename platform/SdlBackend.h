// The SDL backend: an SDL2 window with SDL's 2D renderer on OpenGL, and one
// SDL audio device feeding the shared mixer.
#pragma once

namespace platform {

// Initialises SDL video, events and audio (audio failing is not an error: the
// game runs silent) and installs the backend. False when SDL cannot start.
bool useSdlBackend();

// How many frames the SDL backend has drawn and shown; a frame drawn exactly
// like the one on show is left out and not counted.
int sdlFramesRendered();

// Of those, how many were drawn only within the box where they differ from
// the one shown before (the rest of the back buffer still held it).
int sdlFramesDrawnInPart();

// Whether the driver was found to keep the back buffer through a present,
// which drawing frames in part relies on.
bool sdlKeepsBackBuffer();

// How many presents slept for their turn at 60 frames a second.
int sdlFramesWaited();

// How many threads a software OpenGL rasteriser is asked to use on a machine
// with more cores, unless the environment already names a count (set by
// useSdlBackend before any window exists).
constexpr int kSoftwareRasterThreads = 2;
void limitSoftwareRasterThreads(int cores);

// Frame pacing on (the default) or off. Benchmarks switch it off to measure
// the drawing itself; the game never does.
void setSdlFramePacing(bool on);

}  // namespace platform
