// Every layout file of the data folder loads cleanly: no notice (a typo in a
// key's place, a missing font or picture, an unknown button kind), no text
// reference to a missing table or line, and no id used twice on one screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

#include "GuiTestSupport.h"
#include "framework/data/Strings.h"
#include "framework/gui/Button.h"
#include "framework/gui/Text.h"
#include "platform/Files.h"
#include "support/TestData.h"

namespace {

namespace fs = std::filesystem;

class LayoutFiles : public guitest::GuiFixture {};

using testsupport::kData;

// Text tables a layout refers to, as "[path|line]" in its text.
std::vector<std::string> tableReferences(const std::string& text) {
    std::vector<std::string> paths;
    static const std::regex ref(R"(\[([^\]\|\s]+)\|)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), ref); it != std::sregex_iterator(); ++it)
        paths.push_back((*it)[1]);
    return paths;
}

TEST_F(LayoutFiles, EveryLayoutLoadsWithoutNotices) {
    const std::string data = kData;
    const fs::path guiRoot = fs::path(data) / "gfx" / "gui";
    ASSERT_TRUE(fs::is_directory(guiRoot)) << "no data folder at " << data;
    bdir = data;

    int layouts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(guiRoot)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".gui") continue;
        // gfx/gui/<screen>/<lang>/<name>.gui is loaded as gfx/gui/<screen>/<name>.gui in <lang>.
        fs::path file = entry.path();
        std::string language = file.parent_path().filename().string();
        fs::path asNamed = file.parent_path().parent_path() / file.filename();
        std::string rel = fs::relative(asNamed, data).generic_string();
        SCOPED_TRACE(fs::relative(file, data).generic_string());
        ++layouts;

        std::string text;
        ASSERT_TRUE(platform::readTextFile(file.string(), text));
        lang = language;
        // A reference to a missing table would end the program; name it instead.
        bool tablesPresent = true;
        for (const auto& table : tableReferences(text)) {
            std::string tablePath = txtLangPath(bdir + table);
            if (platform::fileType(tablePath) != platform::PATH_FILE) {
                ADD_FAILURE() << "text table " << tablePath << " does not exist";
                tablesPresent = false;
            }
        }
        if (!tablesPresent) continue;

        takeNotices();
        TGuiPtr gui = loadGui(bdir + rel);
        for (const auto& n : takeNotices()) ADD_FAILURE() << "notice: " << n;

        std::set<std::string> ids;
        for (const auto& w : gui->_listaObiektow) {
            ASSERT_TRUE(w) << "a declaration built nothing";
            EXPECT_TRUE(ids.insert(upperText(w->_id)).second) << "id used twice: " << w->_id;
            std::string caption;
            if (auto b = std::dynamic_pointer_cast<TButton>(w)) caption = b->_txt;
            if (auto t = std::dynamic_pointer_cast<TText>(w)) caption = t->_txt;
            EXPECT_EQ(caption.find(BEYOND_TEXT_ARRAY), std::string::npos) << w->_id << " names a line past its table";
            if (auto b = std::dynamic_pointer_cast<TButton>(w)) {
                bool picture = b->_typ != BUTTON_TEXT && b->_typ != BUTTON_TEXT_SPEC1;
                if (picture) {
                    EXPECT_TRUE(b->_image) << w->_id << " has no picture";
                }
            }
        }
        // One frame of use, to catch a widget that cannot run or draw.
        gui->update();
        gui->draw();
        for (const auto& n : takeNotices()) ADD_FAILURE() << "notice while running: " << n;
    }
    EXPECT_GT(layouts, 0);
}

TEST_F(LayoutFiles, SampleLayoutHoldsEveryKind) {
    bdir = kData;
    TGuiPtr gui = loadGui(bdir + "gfx/gui/test/test.gui");
    ASSERT_TRUE(takeNotices().empty());
    std::set<int> kinds;
    for (const auto& w : gui->_listaObiektow)
        if (auto b = std::dynamic_pointer_cast<TButton>(w)) kinds.insert(b->_typ);
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 8}));
    auto heading = std::dynamic_pointer_cast<TText>(gui->getItem("heading"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->_txt, "Every kind of button");

    // A click on a strip button is reported under its id.
    auto blend = gui->getItem("BLEND");
    point(static_cast<int>(blend->dim->x), static_cast<int>(blend->dim->y), 1, 1);
    gui->update();
    EXPECT_EQ(gui->clickedItem("blend"), 1);
}

}  // namespace
