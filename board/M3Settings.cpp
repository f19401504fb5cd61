/*
 * Builds a fresh settings object from an RCM file: both tile dimensions come from items 0 and 1 of
 * settings::size, the speeds are read as floats, and the three bonus match sizes are truncated to
 * int.
 */
#include "board/M3Settings.h"

#include "board/Truncate.h"
#include "framework/data/RCMFile.h"

std::shared_ptr<TM3Settings> loadM3GameSettings(const std::string& path) {
    auto s = std::make_shared<TM3Settings>();
    auto f = loadRCMFile(path);
    s->sizeX = f->getFloat("settings::size", 0);
    s->sizeY = f->getFloat("settings::size", 1);
    s->xSpeed = f->getFloat("settings::xSpeed", 0);
    s->ySpeed = f->getFloat("settings::ySpeed", 0);
    s->swap_bonusMatch = truncToInt(f->getFloat("settings::swap_bonusMatch", 0));
    s->chain_bonusMatch = truncToInt(f->getFloat("settings::chain_bonusMatch", 0));
    s->group_bonusMatch = truncToInt(f->getFloat("settings::group_bonusMatch", 0));
    return s;
}
