// The group type: a press on a chip clears the whole group of touching chips
// of its kind (through the four straight neighbours) when it holds three or
// more; from the bonus size on, the pressed chip stays and becomes a bonus
// chip. While the pointer rests on such a group its chips tremble, the faster
// the larger the group.
#include "board/BoardLinks.h"
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/TypeMatch.h"
#include "framework/Mouse.h"
#include "platform/App.h"

int TM3Game::_control_CLICK() {
    if (!mouse || !overTile || mouse->leftPressed == 0) return 0;
    const std::shared_ptr<TTile> cell = overTile;
    if (cell->chip && cell->chip->isBonus() != 0) {
        cell->chip->destroy(0);
        return 0;
    }
    auto group = getMatchedChips(cell);
    if (!group || group->count() <= 2) return 0;
    if (platform::millisecs() > nextCoin) {
        ResetCoin();
        GiveRandomCoin();
    }
    const TChipPtr pressed = cell->chip;
    const bool bonus = group->count() >= (settings ? settings->group_bonusMatch : 0);
    auto fantoms = clearTypeMatch(*this, group->toVector(), pressed, bonus);
    if (bonus) _moveFantomsToOne(fantoms, cell);
    return 0;
}

int TM3Game::_updateChipsGroup() {
    if (matchType != 2 || !overTile) return 0;
    auto group = getMatchedChips(overTile);
    if (!group || group->count() < 3) return 0;
    const float speed = static_cast<float>(group->count()) * 0.1f;
    TChip::_update_over_Group();
    group->forEach([&](const TChipPtr& ch) { ch->_update_shaking(speed, 1.0f); });
    return 0;
}

int TM3Game::matchTilesList(const platform::TList<TChip>& list) {
    const int n = list.count();
    if (level && n > level->highestMatch) level->highestMatch = n;
    if (platform::millisecs() > nextCoin) {
        ResetCoin();
        GiveRandomCoin();
    }
    for (const auto& ch : list.toVector())
        if (ch) ch->destroy(0);
    if (level && n >= level->collect) createBonus();
    return 0;
}
