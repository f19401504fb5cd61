// Every link the game's folders reach one another through is filled by the
// game itself. The board, the park, the level screen and the start-up call
// their links and do nothing where one is empty, so an empty link shows in no
// test that fills the links its own way: here the whole program starts as it
// does for a player (its composition, its loading screen), and once the main
// menu stands every member of every link table is looked at, by the name its
// header gives it. The tables' members are found from the structs themselves,
// so a link added later and left empty fails here by its name.
//
// This program holds nothing but these tests: no other test has filled a link
// in its process before them.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "Members.h"
#include "board/BoardLinks.h"
#include "framework/Control.h"
#include "framework/DeltaTime.h"
#include "framework/Ending.h"
#include "framework/LoadingScreen.h"
#include "framework/Options.h"
#include "framework/Startup.h"
#include "framework/StartupTestSupport.h"
#include "framework/System.h"
#include "framework/Wiring.h"
#include "framework/gui/GuiGlobals.h"
#include "platform/Headless.h"
#include "play/EffectLinks.h"
#include "play/MainGame.h"
#include "play/effects/Emitter.h"
#include "play/effects/Odpad.h"
#include "player/MainMenu.h"
#include "player/levelend/WinScreen.h"
#include "support/FreshStart.h"
#include "tools/Editor.h"
#include "tools/EditorWiring.h"
#include "tools/PlayLog.h"
#include "tools/PlaylogSender.h"
#include "world/Park.h"

namespace {

using namespace startuptest;

std::string sourceText(const std::string& path) {
    std::ifstream in(std::string(EMBERWICK_SOURCE_DIR) + "/" + path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The body of `opener {` ... `}` in a header, its comments left out.
std::string bodyOf(const std::string& header, const std::string& opener) {
    const std::string text = std::regex_replace(sourceText(header), std::regex("//[^\n]*"), "");
    const size_t at = text.find(opener + " {");
    if (at == std::string::npos) return {};
    const size_t open = text.find('{', at);
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '{') ++depth;
        if (text[i] == '}' && --depth == 0) return text.substr(open + 1, i - open - 1);
    }
    return {};
}

// The parts of a body separated by `sep` outside brackets, trimmed.
std::vector<std::string> partsOf(const std::string& body, char sep) {
    std::vector<std::string> parts;
    std::string cur;
    int depth = 0;
    for (char ch : body) {
        if (ch == '(' || ch == '<' || ch == '{' || ch == '[') ++depth;
        if (ch == ')' || ch == '>' || ch == '}' || ch == ']') --depth;
        if (ch == sep && depth == 0) {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    parts.push_back(cur);
    std::vector<std::string> kept;
    for (auto& p : parts) {
        p = std::regex_replace(p, std::regex("^\\s+|\\s+$"), "");
        if (!p.empty()) kept.push_back(p);
    }
    return kept;
}

// The member names of a plain struct, in declaration order: the last name of
// each declaration before its initialiser.
std::vector<std::string> memberNames(const std::string& header, const std::string& type) {
    std::vector<std::string> names;
    for (const std::string& decl : partsOf(bodyOf(header, "struct " + type), ';')) {
        std::string head = partsOf(decl, '=').front();
        std::smatch m;
        std::string last;
        for (auto it = head.cbegin(); std::regex_search(it, head.cend(), m, std::regex("[A-Za-z_]\\w*")); it = m[0].second)
            last = m.str();
        names.push_back(last);
    }
    return names;
}

// The names of an enumeration, in order, without its closing `Count`.
std::vector<std::string> enumNames(const std::string& header, const std::string& type) {
    std::vector<std::string> names = partsOf(bodyOf(header, "enum class " + type), ',');
    if (!names.empty() && names.back() == "Count") names.pop_back();
    return names;
}

// The members of a link table left empty, by name.
template <class T>
std::vector<std::string> emptyMembers(T& table, const std::string& header, const std::string& type) {
    const std::vector<std::string> names = memberNames(header, type);
    EXPECT_EQ(names.size(), wiringtest::memberCount<T>()) << type << ": " << header << " read wrongly";
    std::vector<std::string> empty;
    size_t k = 0;
    wiringtest::forEachMember(table, [&](const auto& member) {
        const std::string name = k < names.size() ? names[k] : "#" + std::to_string(k + 1);
        if (!static_cast<bool>(member)) empty.push_back(type + "::" + name);
        ++k;
    });
    return empty;
}

// The states of the screen flow still at their start-up action (unanswered).
std::vector<std::string> unansweredStates() {
    const auto set = Control::states();
    Control::resetActions();
    const std::type_info& unanswered = Control::states().front().second.target_type();
    std::vector<std::string> left;
    for (const auto& [state, action] : set) {
        if (action.target_type() == unanswered) left.push_back("state " + state);
        Control::setAction(state, action);
    }
    return left;
}

// Whole starts of the game, ended from the main menu by Esc and the quit
// question's yes.
class LinksTest : public testing::Test {
protected:
    void SetUp() override {
        hb = &platform::useHeadlessBackend();
        deltaTime.SetFPS(60.0f);
    }

    // Starts the program composed by `compose`; `atMenu` runs once the main
    // menu stands, `inEditor` when the editor has drawn its first frame (it
    // then ends the run: the editor's loop has no way out but the program's end).
    struct EditorReached {};
    void startGame(const std::function<void()>& compose, const std::function<void()>& atMenu,
                   const std::function<void()>& inEditor = nullptr) {
        testsupport::FreshStart start("ew-links");
        int stage = 0;
        Director director(*hb, [&](int) {
            if (inEditor && editor && Control::where == "MAIN-MENU") {
                inEditor();
                throw EditorReached{};
            }
            if (Control::where != "MAIN-MENU" || !mainMenu) return;
            if (stage == 0 && !(mainMenu->fade == 0 && mainMenu->beginPer == 1)) return;
            if (stage == 0 && atMenu) atMenu();
            quitFromMainMenu(*hb, stage);
        });
        try {
            EXPECT_EQ(emberwickMain(compose), 0);
        } catch (const EditorReached&) {
        }
    }

    platform::HeadlessBackend* hb = nullptr;
    KeptProcessState kept;
};

TEST_F(LinksTest, TheGameFillsEveryLinkItsFoldersCall) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    std::vector<std::string> empty;
    startGame(composeGame, [&] {
        auto add = [&](std::vector<std::string> more) { empty.insert(empty.end(), more.begin(), more.end()); };
        add(emptyMembers(boardLinks, "board/BoardLinks.h", "TBoardLinks"));
        add(emptyMembers(parkLinks, "world/Park.h", "TParkLinks"));
        add(emptyMembers(levelScreenLinks, "play/MainGame.h", "TLevelScreenLinks"));
        add(emptyMembers(effectLinks, "play/EffectLinks.h", "TEffectLinks"));
        add(emptyMembers(systemHooks, "framework/System.h", "SystemHooks"));
        const auto loading = enumNames("framework/LoadingScreen.h", "LoadingStep");
        EXPECT_EQ(loading.size(), static_cast<size_t>(LoadingStep::Count));
        for (size_t i = 0; i < loading.size(); ++i)
            if (!hasLoadingStep(static_cast<LoadingStep>(i))) empty.push_back("loading step " + loading[i]);
        if (!hasLoadingScenery()) empty.push_back("loading scenery");
        const auto saving = enumNames("framework/Ending.h", "SaveStep");
        EXPECT_EQ(saving.size(), static_cast<size_t>(SaveStep::Count));
        for (size_t i = 0; i < saving.size(); ++i)
            if (!hasSaveStep(static_cast<SaveStep>(i))) empty.push_back("save step " + saving[i]);
        add(unansweredStates());
        // The single hooks, each beside the code that calls it.
        const std::pair<const char*, bool> hooks[] = {
            {"TOptions::runCredits", TOptions::runCredits != nullptr},
            {"TOptions::levelScreen", TOptions::levelScreen != nullptr},
            {"winAwardRules", static_cast<bool>(winAwardRules)},
            {"guiClickSound", guiClickSound != nullptr},
            {"emitterDestroysChip", emitterDestroysChip != nullptr},
            {"playlogSender", playlogSender != nullptr},
            {"TPlaylogSender::playerName", playlogSender && playlogSender->playerName},
            {"TPlaylogSender::now", playlogSender && playlogSender->now},
        };
        for (const auto& [name, filled] : hooks)
            if (!filled) empty.push_back(name);
    });
    // Left empty on purpose, each for its reason:
    const std::set<std::string> meant = {
        // No screen returns these two states: the flow reports them and goes
        // back to the main menu, as it does for any state nobody answers.
        "state GET-NEXT-QUEST-LEVEL",
        "state GET-NEXT-STAGE",
    };
    // The debris refill's hook of a match-type switch is set by each switch
    // for that switch alone, so it is empty at the main menu.
    EXPECT_FALSE(onDebrisMatchTypeApplied);
    std::set<std::string> found(empty.begin(), empty.end());
    for (const std::string& name : meant) {
        EXPECT_TRUE(found.count(name)) << name << " is filled now: take it off the list of those left empty";
        found.erase(name);
    }
    for (const std::string& name : found) ADD_FAILURE() << name << " is left empty by the game";
}

// The level editor is a program of its own: its start composes the game and
// then the editor, whose hooks it fills when it opens.
TEST_F(LinksTest, TheEditorFillsItsHooks) {
    if (!haveData()) GTEST_SKIP() << "no data folder at " << dataDir();
    bool reached = false;
    startGame(
        [] {
            composeGame();
            composeEditor();
        },
        nullptr,
        [&] {
            reached = true;
            EXPECT_TRUE(editor->confirm);
            EXPECT_TRUE(editor->filePanel);
            EXPECT_TRUE(editor->bindToLevelScreen);
            EXPECT_TRUE(editor->reopenGraphics);
            EXPECT_TRUE(editor->quit);
        });
    EXPECT_TRUE(reached);
}

}  // namespace
