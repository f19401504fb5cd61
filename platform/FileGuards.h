// What stands between the game's writes and a per-user folder that misbehaves:
// a folder found unwritable at start is reported once and then refused
// quietly, and the temporary files that an interrupted save leaves behind are
// cleared at the next start.
#pragma once

#include <functional>
#include <string>

namespace platform {

// True when a file can be made in folder; otherwise why not, in plain words.
bool folderWritable(const std::string& folder, std::string& why);

// Writes to any path inside folder fail at once and without a report of
// their own: whoever marked the folder has told the player. "" clears it.
void refuseWritesUnder(const std::string& folder);
bool writesRefused(const std::string& path);

// Every write that fails on its way to the disk (a full disk, a quota, a
// folder that turned unwritable) is passed to the one listener with the
// target and the reason; writes refused under a marked folder are not.
using WriteFailureListener = std::function<void(const std::string& path, const std::string& why)>;
void onWriteFailure(WriteFailureListener listener);  // an empty one clears it
void reportWriteFailure(const std::string& path, const std::string& why);

// The temporary file a write goes through: "<target>.tmp<pid>-<serial>".
std::string tempFileName(const std::string& target, int pid, unsigned serial);
// Removes, in folder and the folders below it, the temporary files of writes
// whose process is no longer running (or is this one: run it before the
// first write). Links are not followed. Returns how many were removed.
int removeStaleTempFiles(const std::string& folder);

}  // namespace platform
