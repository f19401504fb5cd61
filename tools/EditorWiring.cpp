#include "tools/EditorWiring.h"

#include <filesystem>
#include <system_error>

#include "framework/Control.h"
#include "framework/SystemFolders.h"
#include "tools/Editor.h"

void composeEditor() {
    // The editor program takes the place of the main menu: once the loading
    // screen has set everything up, the editor runs until the program ends.
    Control::setAction("MAIN-MENU", [] {
        // The editor names its files from the current folder: the data folder.
        std::error_code ec;
        if (!bdir.empty()) std::filesystem::current_path(bdir, ec);
        initEditor();
        editor->mainLoop();
        return std::string("END");
    });
}
