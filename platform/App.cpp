#include "platform/App.h"

#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"

namespace platform {

namespace {

// Held in a never-freed slot so that the exit hook, which may run from
// std::atexit after static objects are gone, still finds a live backend.
std::unique_ptr<Backend>& backendSlot() {
    static auto* slot = new std::unique_ptr<Backend>();
    return *slot;
}

std::function<void()>& exitHook() {
    static auto* hook = new std::function<void()>();
    return *hook;
}

bool hookRan = false;
bool hookRegistered = false;
bool exiting = false;  // inside std::exit's handlers, where std::exit must not be called again

// Set by the quit signals; read where the game polls for a quit request.
volatile sig_atomic_t quitSignal = 0;

void onQuitSignal(int sig) { quitSignal = sig; }

void runExitHook() {
    if (hookRan) return;
    hookRan = true;
    std::function<void()> hook = exitHook();
    if (hook) hook();
}

void runExitHookAtExit() {
    exiting = true;
    runExitHook();
}

}  // namespace

Backend& backend() {
    auto& slot = backendSlot();
    if (!slot) slot = std::make_unique<HeadlessBackend>();
    return *slot;
}

void setBackend(std::unique_ptr<Backend> b) { backendSlot() = std::move(b); }

int32_t millisecs() { return backend().millisecs(); }

void delay(int ms) {
    if (ms > 0) backend().delay(ms);
}

bool appSuspended() { return backend().input.suspended; }

bool appQuitRequested() { return backend().input.quitRequested || quitSignal != 0; }

void catchQuitSignals() {
    struct sigaction sa {};
    sa.sa_handler = onQuitSignal;
    sigemptyset(&sa.sa_mask);
    // A second signal of the same kind ends the process at once, should the
    // game be stuck where it never looks for the first.
    sa.sa_flags = SA_RESETHAND;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &sa, nullptr);
}

void processEvents() {
    Backend& b = backend();
    b.pollEvents();
    b.input.handOverKeys();
}

void setExitHook(std::function<void()> hook) {
    exitHook() = std::move(hook);
    hookRan = false;
    if (!hookRegistered) {
        hookRegistered = true;
        std::atexit(runExitHookAtExit);
    }
}

void endProgram(int status) {
    runExitHook();
    std::fflush(stdout);
    std::fflush(stderr);
    if (exiting) std::_Exit(status);
    std::exit(status);
}

void notice(const std::string& text) { backend().notice(windowTitle(), text); }

bool confirm(const std::string& text, bool serious) { return backend().confirm(windowTitle(), text, serious); }

bool browse(const std::string& url) { return backend().browse(url); }

bool Backend::browse(const std::string& url) { return openUrl(url); }

}  // namespace platform
