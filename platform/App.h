// Application state, the exit hook, the millisecond clock and dialogs.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// Milliseconds since an arbitrary start, 32 bits. The headless backend's clock is
// virtual: each present() advances it by 1000/60 ms.
int32_t millisecs();
void delay(int ms);

bool appSuspended();     // the window lost focus or was minimised
bool appQuitRequested(); // the user closed the window, or a quit signal came
// SIGTERM, SIGINT and SIGHUP become a quit request, which the game answers
// through its normal quit (the exit hook saves) instead of dying unsaved.
void catchQuitSignals();
void processEvents();    // handle pending window events without presenting

// The hook runs once when the program ends through endProgram() or returns from main.
void setExitHook(std::function<void()> hook);
[[noreturn]] void endProgram(int status = 0);

// A modal notice; blocks until closed (the headless backend prints and records it).
void notice(const std::string& text);
// A yes/no confirmation; the headless backend answers with its scripted answer.
bool confirm(const std::string& text, bool serious = false);
// Opens a URL in the default web browser through the backend (the headless one
// only records it). False when it could not be handed on.
bool browse(const std::string& url);

}  // namespace platform
