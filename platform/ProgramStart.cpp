// What the real program makes sure of before the game starts, so that a
// broken environment gives a clear stop instead of a hang or an invisible game.
#include "platform/ProgramStart.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/App.h"
#include "platform/SdlBackend.h"
#include "platform/Report.h"

namespace platform {

namespace {

// A display that refuses the connection, or has nothing listening, fails
// SDL's start at once. One that took the connection gets this long to answer:
// a display that is merely busy (a loaded machine) answers late, not never.
constexpr int kDisplayAnswerSeconds = 30;

void onDisplaySilent(int) {
    static const char text[] = "No display could be opened: the display did not answer within 30 s.\n";
    ssize_t ignored = ::write(2, text, sizeof text - 1);
    (void)ignored;
    ::_exit(1);
}

// SDL's drivers that draw into memory, for tests; never a fallback for a
// player, who would get a game nobody can see.
bool headlessDriver(const char* name) {
    return name && (::strcasecmp(name, "offscreen") == 0 || ::strcasecmp(name, "dummy") == 0);
}

}  // namespace

void openClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int n = ::open("/dev/null", O_RDWR);
        if (n < 0) continue;
        if (n != fd) {
            ::dup2(n, fd);
            ::close(n);
        }
    }
}

bool displayDriverAllowed(const char* current, const char* asked) {
    if (!headlessDriver(current)) return true;
    if (!asked) return false;
    // SDL takes a comma-separated list of drivers to try.
    const std::string list = asked;
    size_t start = 0;
    for (;;) {
        const size_t comma = list.find(',', start);
        const std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (::strcasecmp(name.c_str(), current) == 0) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

bool startProgram() {
    openClosedStandardStreams();
    catchQuitSignals();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the quit signals are the game's
    // Connecting to a display that accepts but never answers blocks inside
    // SDL; the alarm turns that into the same clear stop as no display.
    struct sigaction sa {}, old {};
    sa.sa_handler = onDisplaySilent;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, &old);
    ::alarm(kDisplayAnswerSeconds);
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    ::alarm(0);
    sigaction(SIGALRM, &old, nullptr);
    if (!video) {
        warn(std::string("No display could be opened: ") + SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!displayDriverAllowed(driver, std::getenv("SDL_VIDEODRIVER"))) {
        const char* display = std::getenv("DISPLAY");
        warn(std::string("No display could be opened (") + (display ? "DISPLAY is " : "DISPLAY is not set") +
             (display ? display : "") + "); the game needs a desktop to show its window.");
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    return useSdlBackend();
}

}  // namespace platform
