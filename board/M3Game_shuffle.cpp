// The shuffle: random pairs of chips fly to each other's cell at the same
// time, and only when both of a pair have arrived are the cells relinked.
#include "board/Level.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

platform::TList<TChip> TM3Game::createChipsList() {
    platform::TList<TChip> out;
    for (int r = 0; r < rows(); ++r)
        for (int c = 0; c < cols(); ++c) {
            auto t = cellAt(r, c);
            if (!t || !t->chip) continue;
            const auto& ch = t->chip;
            if (ch->docelowyChip || ch->state == "DESTROY") continue;
            // A chip still in a pair of an earlier shuffle would belong to two
            // pairs; its cells could then never be linked consistently.
            if (ch->docelowyTile || ch->isInPair()) continue;
            out.addLast(ch);
        }
    return out;
}

platform::TList<TM3Para> TM3Game::createChipsRandomPaires(platform::TList<TChip>& list, int pairs) {
    platform::TList<TM3Para> out;
    TChipPtr pending;
    for (int i = 0; i < 2 * pairs; ++i) {
        TChipPtr picked = list.at(platform::Rand(1, list.count()));
        if (!picked) continue;
        if (!pending) {
            // The first of a pair stays in the list: the second draw may hit it again.
            pending = picked;
            continue;
        }
        auto p = std::make_shared<TM3Para>();
        p->c1 = pending;
        p->c2 = picked;
        out.addLast(p);
        list.remove(pending);
        list.remove(picked);
        pending = nullptr;
    }
    return out;
}

int TM3Game::SHUFFLE(int pairs) {
    auto candidates = createChipsList();
    auto made = createChipsRandomPaires(candidates, pairs);
    made.forEach([this](const std::shared_ptr<TM3Para>& p) {
        // Each flies to the cell the other had when the shuffle started.
        auto t1 = p->c1->tile;
        auto t2 = p->c2->tile;
        p->c1->flyToTile(t2);
        p->c2->flyToTile(t1);
        listaPar.addLast(p);
    });
    return 0;
}

int TM3Game::_updatePary() {
    listaPar.forEach([this](const std::shared_ptr<TM3Para>& p) {
        if (!(p->c1->tileP == 1 && p->c2->tileP == 1)) return;
        p->c1->tileP = 0;
        p->c2->tileP = 0;
        if (p->c1->tile) p->c1->tile->chip = p->c1;
        if (p->c2->tile) p->c2->tile->chip = p->c2;
        if (p->c1->tile) p->c1->tile->swap = nullptr;
        if (p->c2->tile) p->c2->tile->swap = nullptr;
        listaPar.remove(p);
    });
    return 0;
}

int TM3Game::_drawPaires() {
    platform::setBlend(platform::Blend::Alpha);
    listaPar.forEach([](const std::shared_ptr<TM3Para>& p) {
        p->c1->drawNormalSpec();
        p->c2->drawNormalSpec();
    });
    return 0;
}
