// The shipped catalogues and layouts against the files beside them: every
// picture, sound, font and table they name is there and plausible (a picture
// that decodes to a sensible size, a sound that decodes and is not silence, a
// font that is a font), and every text line they or the screens ask for by
// number is in its table. The game itself stays quiet about most of these (a
// missing picture or sound only leaves a hole or a silence), so this is where
// they are caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/TxtFile.h"
#include "platform/Files.h"
#include "platform/ImageDecode.h"
#include "platform/SoundDecode.h"
#include "support/Restore.h"
#include "support/TestData.h"

namespace {

namespace fs = std::filesystem;
using testsupport::kData;

// A catalogue (or, with a trailing '/', every file of that extension below a
// folder) and the least number of distinct files it must name, so that a
// renamed key or an emptied file cannot pass by naming nothing. Full-screen
// catalogues give the size their pictures must have.
struct Catalogue {
    const char* path;
    const char* extension;  // for folders
    size_t minFiles;
    int width = 0, height = 0;
};

const Catalogue kCatalogues[] = {
    {"gfx/gui/", ".gui", 60},
    {"data/globalSnd.dat", "", 81},
    {"data/parkObjects.dat", "", 80},
    {"data/chips.dat", "", 10},
    {"data/bonusy.dat", "", 15},
    {"data/tiles.dat", "", 4},
    {"data/tiles1.dat", "", 4},
    {"data/frames.dat", "", 24},
    {"data/particles.dat", "", 20},
    {"data/backgrounds.dat", "", 18, 1024, 768},
    {"data/MORE_GAMES.dat", "", 3},
    {"data/tutorial.dat", "", 1},
    {"data/gameStory-1.dat", "", 7},
    {"data/gameStory-2.dat", "", 3},
    {"data/gameStory-3.dat", "", 3},
    {"data/gameStory-4.dat", "", 3},
    {"data/stages.dat", "", 20},
};

// Story pictures carry the hero's word in their name.
const std::pair<const char*, std::vector<std::string>> kPlaceholders[] = {
    {"#HERO#", {"Boy", "Girl"}},
};

// Data-relative file names in a catalogue's text: they start with a data
// folder and end in a known extension. A font may carry "|size" after it.
std::set<std::string> namedFiles(const std::string& text) {
    static const std::regex path(R"(((?:gfx|sfx|data|txt)/[^"\s,|\]\[]+\.(?:png|jpg|ogg|ttf|otf|dat|txt|lvl)))",
                                 std::regex::icase);
    std::set<std::string> out;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), path); it != std::sregex_iterator(); ++it) {
        std::string p = (*it)[1];
        bool expanded = false;
        for (const auto& [mark, words] : kPlaceholders) {
            const size_t at = p.find(mark);
            if (at == std::string::npos) continue;
            for (const auto& w : words) out.insert(std::string(p).replace(at, std::string(mark).size(), w));
            expanded = true;
        }
        if (!expanded) out.insert(p);
    }
    return out;
}

std::string lowerExtension(const std::string& p) {
    std::string e = platform::extensionPart(p);
    std::transform(e.begin(), e.end(), e.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return e;
}

// Why a named file is no good, or "" when it is.
std::string checkFile(const std::string& rel, const Catalogue& from) {
    // Text tables live in the language folder.
    const std::string full = rel.rfind("txt/", 0) == 0 ? txtLangPath(kData + rel) : kData + rel;
    if (platform::fileType(full) != platform::PATH_FILE) return "missing";
    std::string bytes;
    if (!platform::readFile(full, bytes) || bytes.empty()) return "empty";
    const std::string ext = lowerExtension(rel);
    if (ext == "png" || ext == "jpg") {
        platform::Pixmap pm;
        bool alpha = false;
        if (!platform::decodeImage(bytes, pm, alpha)) return "does not decode";
        if (pm.w < 1 || pm.h < 1 || pm.w > 2048 || pm.h > 2048)
            return "odd size " + std::to_string(pm.w) + "x" + std::to_string(pm.h);
        if (from.width && (pm.w != from.width || pm.h != from.height))
            return "is " + std::to_string(pm.w) + "x" + std::to_string(pm.h) + ", not full-screen";
    } else if (ext == "ogg") {
        auto snd = platform::decodeSound(bytes, false);
        if (!snd || snd->pcm.empty()) return "does not decode";
        int peak = 0;
        for (int16_t s : snd->pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
        if (peak < 1000) return "is silence (peak " + std::to_string(peak) + ")";
    } else if (ext == "ttf" || ext == "otf") {
        const std::string magic = bytes.substr(0, 4);
        if (magic != std::string("\0\1\0\0", 4) && magic != "OTTO" && magic != "true") return "is no font";
    }
    return "";
}

// The tables are read in English, whatever an earlier test left in lang.
class DataCatalogues : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kData + "data/globalSnd.dat")) GTEST_SKIP() << "no data folder at " << kData;
    }
    testsupport::Restore<std::string> keepLang{lang, std::string("en")};
};

TEST_F(DataCatalogues, EveryNamedFileIsThereAndPlausible) {
    for (const auto& cat : kCatalogues) {
        SCOPED_TRACE(cat.path);
        std::vector<std::string> sources;
        const std::string root = kData + cat.path;
        if (root.back() == '/') {
            for (const auto& e : fs::recursive_directory_iterator(root))
                if (e.is_regular_file() && e.path().extension() == cat.extension) sources.push_back(e.path().string());
        } else {
            sources.push_back(root);
        }
        ASSERT_FALSE(sources.empty());
        std::set<std::string> files;
        for (const auto& src : sources) {
            std::string text;
            ASSERT_TRUE(platform::readTextFile(src, text)) << src;
            for (const auto& f : namedFiles(text)) {
                if (!files.insert(f).second) continue;
                const std::string why = checkFile(f, cat);
                EXPECT_EQ(why, "") << f << " (named in " << fs::relative(src, kData).generic_string() << ")";
            }
        }
        EXPECT_GE(files.size(), cat.minFiles);
    }
}

// Catalogues that name text lines by number: a key pattern whose first group
// is the line, and the tables the line is read from.
struct LineRefs {
    const char* catalogue;
    const char* key;
    std::vector<const char*> tables;
    size_t minRefs;
};

TEST_F(DataCatalogues, EveryTextLineTheyNameIsInItsTable) {
    const LineRefs refs[] = {
        {"data/awards.dat", R"(^\s*(?:name|descr)\s*=\s*(\d+))", {"txt/awardsMale.txt", "txt/awardsFemale.txt"}, 36},
        {"data/tutorial.dat", R"(^\s*(?:title|txt|secondTxt)\s*=\s*(\d+))", {"txt/tutorial.txt"}, 10},
        {"data/dialogs.dat", R"(^\s*text\d+\s*=\s*\d+\s*,\s*(\d+))", {"txt/dialogs.txt"}, 20},
        {"data/gameStory-1.dat", R"(^\s*txt\s*=\s*(\d+))", {"txt/storySpecTexts.txt"}, 3},
        {"data/gameStory-2.dat", R"(^\s*txt\s*=\s*(\d+))", {"txt/storySpecTexts.txt"}, 1},
        {"data/gameStory-3.dat", R"(^\s*txt\s*=\s*(\d+))", {"txt/storySpecTexts.txt"}, 1},
        {"data/gameStory-4.dat", R"(^\s*txt\s*=\s*(\d+))", {"txt/storySpecTexts.txt"}, 1},
        {"data/stages.dat", R"(^\s*title\s*=\s*(\d+))", {"txt/stages.txt"}, 5},
    };
    for (const auto& r : refs) {
        SCOPED_TRACE(r.catalogue);
        std::string text;
        ASSERT_TRUE(platform::readTextFile(kData + r.catalogue, text));
        const std::regex key(r.key, std::regex::multiline);
        size_t found = 0;
        for (const char* t : r.tables) {
            auto table = loadTxtFile(kData + t);
            ASSERT_TRUE(table) << t;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
                const int line = std::stoi((*it)[1]);
                ++found;
                const std::string got = readTxtData(table, line);
                EXPECT_TRUE(got != BEYOND_TEXT_ARRAY && !got.empty()) << t << " has no line " << line;
            }
        }
        EXPECT_GE(found, r.minRefs);
    }
}

// The screens read these lines by fixed number.
TEST_F(DataCatalogues, ScreenTablesHoldEveryLineTheScreensRead) {
    const std::pair<const char*, int> tables[] = {
        {"txt/mainGame.txt", 29},   {"txt/mainMenu.txt", 8},  {"txt/profileManager.txt", 7},
        {"txt/winScreen.txt", 9},   {"txt/loseScreen.txt", 1}, {"txt/popup.txt", 3},
        {"txt/resume.txt", 4},      {"txt/heroPick.txt", 3},  {"txt/stages.txt", 7},
        {"txt/awardsScreen.txt", 2}, {"txt/loading.txt", 1},  {"txt/names.txt", 1},
        {"txt/pause.txt", 1},
    };
    for (const auto& [path, lines] : tables) {
        auto table = loadTxtFile(kData + path);
        ASSERT_TRUE(table) << path;
        for (int n = 1; n <= lines; ++n) {
            const std::string got = readTxtData(table, n);
            EXPECT_TRUE(got != BEYOND_TEXT_ARRAY && !got.empty()) << path << " line " << n;
        }
    }
}

// A purchase in the park plays its building or cleaning sound and the coin
// at once. Together they peak like one of the other effects of the catalogue
// (their median, with a twentieth to spare), not above the rest.
TEST_F(DataCatalogues, PurchaseSoundsTogetherPeakLikeOneEffect) {
    auto catalogue = loadRCMFile(kData + "data/globalSnd.dat");
    const int n = static_cast<int>(catalogue->getFloat("globalSnd::sounds", 0));
    std::map<std::string, std::vector<int16_t>> byId;  // interleaved, as decoded
    std::map<std::string, int> channels;
    std::vector<int> peaks;
    for (int k = 1; k <= n; ++k) {
        const std::string key = "globalSnd::snd" + std::to_string(k) + "::";
        std::string bytes;
        ASSERT_TRUE(platform::readFile(kData + catalogue->getString(key + "url", 0), bytes)) << key;
        auto snd = platform::decodeSound(bytes, false);
        ASSERT_TRUE(snd) << key;
        int peak = 0;
        for (int16_t v : snd->pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
        const std::string id = catalogue->getString(key + "id", 0);
        if (id.rfind("building", 0) != 0 && id.rfind("cleaning", 0) != 0) peaks.push_back(peak);
        byId[id] = snd->pcm;
        channels[id] = snd->channels;
    }
    ASSERT_GE(peaks.size(), 40u);
    std::nth_element(peaks.begin(), peaks.begin() + peaks.size() / 2, peaks.end());
    const int median = peaks[peaks.size() / 2];
    const auto& coin = byId["Coin 1"];
    ASSERT_FALSE(coin.empty());
    for (const char* family : {"building ", "cleaning "})
        for (int k = 1; k <= 5; ++k) {
            const std::string id = family + std::to_string(k);
            const auto& own = byId[id];
            ASSERT_FALSE(own.empty()) << id;
            ASSERT_EQ(channels[id], channels["Coin 1"]) << id;
            int peak = 0;
            for (size_t i = 0; i < std::max(own.size(), coin.size()); ++i) {
                const int a = i < own.size() ? own[i] : 0, b = i < coin.size() ? coin[i] : 0;
                peak = std::max(peak, std::abs(a + b));
            }
            EXPECT_LE(peak, median * 21 / 20) << id << " with the coin; one effect peaks at " << median;
        }
}

}  // namespace
