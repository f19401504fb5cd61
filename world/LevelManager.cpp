#include "world/LevelManager.h"

#include "framework/SystemFolders.h"
#include "framework/data/RCMFile.h"
#include "framework/data/ShippedFiles.h"
#include "framework/data/Strings.h"
#include "framework/data/TxtFile.h"
#include "platform/Numbers.h"

TLevelManager* levelManager = nullptr;

namespace {

int wholeNumber(TRCMFile& file, const std::string& path, int index = 0) {
    return truncToInt(file.getFloat(path, index, 0));
}

}  // namespace

void readLevelValue(const std::string& value, TLevelData& level) {
    const std::vector<std::string> pieces = rozbijTekst(value, " ");
    // A value of fewer than three pieces has no thresholds for the rest: they
    // stay 0 rather than being read from beyond the pieces.
    int* scores[3] = {&level.score1, &level.score2, &level.score3};
    for (size_t i = 0; i < 3; ++i) *scores[i] = i < pieces.size() ? rcmIntReading(pieces[i]) : 0;
    level.additional = pieces.size() == 4 ? 1 : 0;
}

int TLevelManager::_setupQuestLevels() {
    auto file = loadShippedRCMFile(bdir + "data/stages.dat", "stages::i");
    auto titles = loadTxtFile(bdir + "txt/stages.txt");
    stages.clear();
    const int n = wholeNumber(*file, "stages::i");
    for (int s = 1; s <= n; ++s) {
        auto stage = std::make_shared<TStageData>();
        const std::string group = "stages::stage" + std::to_string(s) + "::";
        stage->id = s;
        stage->posX = wholeNumber(*file, group + "position", 0);
        stage->posY = wholeNumber(*file, group + "position", 1);
        stage->ileAdd = wholeNumber(*file, group + "levels");
        stage->title = readTxtData(titles, wholeNumber(*file, group + "title"));
        const int m = wholeNumber(*file, group + "levels");
        for (int l = 1; l <= m; ++l) {
            auto level = std::make_shared<TLevelData>();
            const std::string key = group + "level" + std::to_string(l);
            readLevelValue(file->getString(key, 1), *level);
            level->id = l;
            if (!level->additional) ++stage->ile;
            // An entry without a file would make the data root itself the
            // level: the level is left without a file, so loading it reports a
            // missing level instead of reading a folder.
            const std::string path = file->getString(key, 0);
            level->url = trimText(path).empty() ? std::string() : bdir + path;
            stage->levels.push_back(level);
        }
        stages.push_back(stage);
    }
    return 0;
}

int TLevelManager::setup() { return _setupQuestLevels(); }

TStageData* TLevelManager::getStageData(int stageId) {
    for (const auto& stage : stages)
        if (stage->id == stageId) return stage.get();
    return nullptr;
}

TLevelData* TLevelManager::getQuestLevelData(int stageId, int levelId) {
    for (const auto& stage : stages) {
        if (stage->id != stageId) continue;
        for (const auto& level : stage->levels)
            if (level->id == levelId) return level.get();
    }
    return nullptr;
}
