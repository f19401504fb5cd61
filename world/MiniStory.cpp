#include "world/MiniStory.h"

TMiniStory* miniStory = nullptr;

int TMiniStory::setup() { return 0; }

std::shared_ptr<TDialog> TMiniStory::getDialogByID(int id) {
    std::shared_ptr<TDialog> found;
    dialogs.forEach([&](const std::shared_ptr<TDialog>& d) {
        if (d->id == id) found = d;
        return !found;
    });
    return found;
}
