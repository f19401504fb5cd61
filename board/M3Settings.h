// The board settings: tile size, chip speeds and the bonus match sizes, read
// once from data/settings.dat in the data folder (not the per-user settings).
#pragma once

#include <memory>
#include <string>

class TM3Settings {
public:
    float sizeX = 0;
    float sizeY = 0;
    float xSpeed = 0;
    float ySpeed = 0;
    int swap_bonusMatch = 3;
    int chain_bonusMatch = 6;
    int group_bonusMatch = 4;
};

// Every field is taken from the file, present or not: an absent entry gives 0,
// never the constructor's values.
std::shared_ptr<TM3Settings> loadM3GameSettings(const std::string& path);
