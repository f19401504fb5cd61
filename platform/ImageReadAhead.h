// Decoding of pictures ahead of their loads, on worker threads.
//
// A program that knows which picture files it is about to load, and in which
// order, hands the list over; workers read and decode them in that order while
// the program goes on, and each load of a listed file then takes the decoded
// picture instead of decoding it itself (waiting for it if a worker is still
// at it). Everything else about a load stays on the loading thread: masking,
// cutting strips into cells, making the image. A load gives exactly what it
// gives without the read-ahead, failures included: the worker runs the same
// read and decode, and a missing or damaged file fails the load as before.
// Where the backend holds pictures on its own side, loads keep no pixels
// (ImageDecode.h), and the workers keep only the sizes of what they decode.
//
// The list is only a hint. A load of a file not on it decodes as always; a
// listed file loaded out of its turn passes over the ones listed before it,
// whose work is dropped (a later load of them decodes as always). Workers hold
// at most a bounded amount of decoded pixels not yet taken, so the program's
// memory never runs far ahead of what it has loaded.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/Graphics.h"

namespace platform {

// What the loads did while a read-ahead ran, in their order.
struct ReadAheadLoad {
    std::string path;
    bool listed = false;  // it took the next listed entry of its path
    bool ok = false;      // the file decoded
    int w = 0, h = 0;     // of the whole picture
};
struct ReadAheadReport {
    std::vector<ReadAheadLoad> loads;
    std::vector<std::string> unused;  // listed, never taken
};

// Starts decoding `paths` in their order on `workers` threads (0: one fewer
// than the processors this program may run on, at least 1 and at most 4),
// holding at most `aheadBytes` of pixels not yet taken. Ends a read-ahead
// already running first.
void startImageReadAhead(std::vector<std::string> paths, int workers = 0, size_t aheadBytes = 64u << 20);
// Ends the read-ahead: pixels not taken are dropped and the workers leave
// (those in the middle of a picture finish it first). Returns what the loads
// did since the start; an empty report when none was running.
ReadAheadReport stopImageReadAhead();

// The image loader's read and decode of a file (decodeFile): the read-ahead's
// result when one runs and lists the path, the loader's own work otherwise.
// The pixels are kept only when the backend does not hold pictures on its
// own side (Backend::holdsPixels); else `out` gets the sizes alone. Every
// call while a read-ahead runs is recorded for its report.
bool readAheadDecode(const std::string& path, Pixmap& out, bool& hadAlpha);

}  // namespace platform
