// Temporary entry until start-up lands: opens the window and idles.
#include "platform/App.h"
#include "platform/Graphics.h"
#include "platform/SdlBackend.h"

int main() {
    if (!platform::useSdlBackend()) return 1;
    platform::setVirtualResolution(1024, 768);
    if (!platform::openGraphics(1024, 768, 0)) return 1;
    while (!platform::appQuitRequested()) {
        platform::cls();
        platform::present();
    }
    return 0;
}
