// The board's effects as a player meets them: shipped levels played on the
// real level screen by the scripted player, the board linked to its effects
// by the game's own wiring, and the game's own particle lists looked at after
// every presented frame. Each effect is recognised by what its factory makes
// (type, picture, blend, life) and tied to the board event that asks for it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "QuestLevelFixture.h"
#include "board/Chip.h"
#include "board/ChipData.h"
#include "board/Level.h"
#include "board/LevelFile.h"
#include "board/M3Game.h"
#include "board/Tile.h"
#include "board/TileData.h"
#include "framework/gui/Dim.h"
#include "framework/gui/RGB.h"
#include "play/effects/Particle.h"
#include "play/effects/PlateParticle.h"

namespace {

bool plain(const TParticlePtr& p) { return typeid(*p) == typeid(TParticle); }

// The shards of a broken tile plate (pictures 0, 1) or of a chest (2, 3).
bool tileShard(const TParticlePtr& p) {
    auto* s = dynamic_cast<TPlateParticle*>(p.get());
    return s && s->n <= 1;
}
bool chestShard(const TParticlePtr& p) {
    auto* s = dynamic_cast<TPlateParticle*>(p.get());
    return s && s->n >= 2;
}
// A falling chain link.
bool chainLink(const TParticlePtr& p) {
    return plain(p) && p->n >= 15 && p->n <= 20 && p->blend == 3 && p->lifeTime == 1000;
}
// A spark of a chip's destroy burst, alpha-blended or light.
bool destroySpark(const TParticlePtr& p, int blend) {
    return plain(p) && p->n <= 1 && p->lifeTime == 500 && p->startS == 0.5f && p->ds == 1 && p->blend == blend &&
           p->dr == (blend == 4 ? 360 : 0);
}
// A spark of the burst of a coin taken off the board.
bool coinSpark(const TParticlePtr& p) {
    return plain(p) && p->n <= 1 && p->lifeTime == 300 && p->blend == 4 && p->startS == 0.5f && p->dr == 0;
}
// The white ring shrinking onto a point.
bool reverseBlast(const TParticlePtr& p) {
    return plain(p) && p->n == 7 && p->lifeTime == 500 && p->blend == 4 && p->startA == 0.5f && p->startS == 1.5f &&
           p->ds == 0.1f;
}

// What the player saw, frame by frame, and what went against the effects'
// rules (each kind of fault once).
class EffectWatch {
public:
    EffectWatch(TMainGame& screen, platform::HeadlessBackend& hb) : screen(screen), hb(hb) {}

    int tileShards = 0, chestShards = 0, chainLinks = 0, piecesGone = 0;
    int destroyBursts = 0, coinBursts = 0, coinsPaid = 0, coinBlasts = 0, bonusBlasts = 0, coinsClicked = 0;
    std::set<std::string> faults;

    void frame(bool queued) {
        const int now = hb.clockMs;
        std::vector<TParticlePtr> fresh;
        for (const auto& list : {particlesList, tilesParticles})
            for (const auto& p : list->toVector())
                if (seen.emplace(p.get(), Seen{p, now, list}).second) fresh.push_back(p);
        pieces(fresh, now);
        bursts(fresh);
        coins(fresh);
        blasts(fresh);
        if (!queued) clickACoin();
    }

private:
    struct Seen {
        TParticlePtr p;
        int since = 0;
        TParticleListPtr list;
        bool gone = false;
    };

    void fault(const std::string& what) { faults.insert(what); }

    TLevel& level() { return *screen.m3Game->level; }
    template <class F>
    void eachCell(F&& f) {
        for (int r = 0; r < level().rows; ++r)
            for (int c = 0; c < level().cols; ++c)
                if (auto cell = level().getTile(r, c)) f(cell);
    }

    // Plate shards and chain links: made sixteen and ten at a time, in their
    // lists, drawn (the plate shards over every tile and under every chip),
    // and out of their lists once their life is over.
    void pieces(const std::vector<TParticlePtr>& fresh, int now) {
        int tiles = 0, chests = 0, links = 0;
        for (const auto& p : fresh) {
            if (tileShard(p)) ++tiles;
            if (chestShard(p)) ++chests;
            if (chainLink(p)) ++links;
            if (tileShard(p) && !tilesParticles->contains(p)) fault("a tile shard outside the tile particles");
            if ((chestShard(p) || chainLink(p)) && !particlesList->contains(p)) fault("a chest shard or link elsewhere");
        }
        if (tiles % 16 || chests % 16 || links % 10) fault("plate shards not by sixteen or chain links not by ten");
        tileShards += tiles;
        chestShards += chests;
        chainLinks += links;

        std::set<platform::ImagePtr> tileImages, chipImages;
        screen.m3Game->tilesList.forEach([&](const TTileDataPtr& t) { tileImages.insert(t->gfx); });
        screen.m3Game->chipsList.forEach([&](const TChipDataPtr& k) { chipImages.insert(k->gfx); });
        const auto& calls = hb.lastFrameCalls;
        long lastTile = -1, firstChip = static_cast<long>(calls.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            if (tileImages.count(calls[i].image)) lastTile = static_cast<long>(i);
            if (chipImages.count(calls[i].image) && firstChip == static_cast<long>(calls.size()))
                firstChip = static_cast<long>(i);
        }
        for (auto& [raw, s] : seen) {
            auto* shard = dynamic_cast<TPlateParticle*>(s.p.get());
            if (!shard && !chainLink(s.p)) continue;
            if (s.gone) continue;
            if (!s.list->contains(s.p)) {
                s.gone = true;
                ++piecesGone;
                continue;
            }
            if (now - s.since > s.p->lifeTime + 50) fault("a plate shard or chain link outlives its life");
            // In the list at the present: drawn in the frame just shown.
            bool drawn = false;
            for (size_t i = 0; i < calls.size() && !drawn; ++i) {
                const auto& call = calls[i];
                const bool mine = shard ? call.image == TPlateParticle::image[shard->n] && call.frame == shard->frame
                                        : call.image == TParticle::img.at(static_cast<size_t>(s.p->n));
                if (!mine || call.x != s.p->x || call.y != s.p->y) continue;
                drawn = true;
                // (The end show's flying tiles come over everything.)
                if (tileShard(s.p) && screen.state == "NORMAL" &&
                    !(static_cast<long>(i) > lastTile && static_cast<long>(i) < firstChip))
                    fault("a tile shard drawn outside its layer (above the tiles, below the chips)");
            }
            if (!drawn) fault("a plate shard or chain link in its list but not drawn");
        }
    }

    // A chip's destroy burst: 7 alpha-blended sparks and 15 light ones in the
    // colours of one chip kind, around one cell.
    void bursts(const std::vector<TParticlePtr>& fresh) {
        std::vector<TParticlePtr> plainSparks, light;
        for (const auto& p : fresh) {
            if (destroySpark(p, 3)) plainSparks.push_back(p);
            if (destroySpark(p, 4)) light.push_back(p);
        }
        if (plainSparks.empty() && light.empty()) return;
        if (plainSparks.size() != 7 || light.size() != 15) {
            fault("a destroy burst of " + std::to_string(plainSparks.size()) + " + " + std::to_string(light.size()) +
                  " sparks");
            return;
        }
        light.insert(light.end(), plainSparks.begin(), plainSparks.end());
        bool oneKind = false;
        screen.m3Game->chipsList.forEach([&](const TChipDataPtr& k) {
            bool all = k->rgb != nullptr;
            for (const auto& p : light)
                all = all && p->rgb && std::abs(p->rgb->r - k->rgb->r) <= 15 && std::abs(p->rgb->g - k->rgb->g) <= 15 &&
                      std::abs(p->rgb->b - k->rgb->b) <= 15;
            oneKind = oneKind || all;
        });
        bool oneCell = false;
        eachCell([&](const TTilePtr& cell) {
            bool all = true;
            for (const auto& p : light)
                all = all && std::abs(p->x1 - cell->dim->x) <= 10.5f && std::abs(p->y1 - cell->dim->y) <= 10.5f;
            oneCell = oneCell || all;
        });
        if (!oneKind || !oneCell) fault("a destroy burst not in one kind's colours around one cell");
        ++destroyBursts;
    }

    // A coin that leaves the board, but not as debris, bursts where it lay:
    // 11 gold sparks and 6 white ones.
    void coins(const std::vector<TParticlePtr>& fresh) {
        std::map<const TChip*, std::pair<float, float>> now;
        eachCell([&](const TTilePtr& cell) {
            if (cell->chip && cell->chip->isCoin()) now[cell->chip.get()] = {cell->dim->x, cell->dim->y};
        });
        for (const auto& [chip, at] : onBoard) {
            if (now.count(chip) || asDebris(chip)) continue;
            int gold = 0, white = 0;
            for (const auto& p : fresh) {
                if (!coinSpark(p) || !p->rgb || std::abs(p->x1 - at.first) > 10.5f || std::abs(p->y1 - at.second) > 10.5f)
                    continue;
                if (p->rgb->r == 255 && p->rgb->g == 255 && p->rgb->b == 255)
                    ++white;
                else if (p->rgb->r == p->rgb->g && p->rgb->r >= 200 && p->rgb->b == 0)
                    ++gold;
            }
            ++coinsPaid;
            if (gold >= 11 && white >= 6)
                ++coinBursts;
            else
                fault("a coin left the board with " + std::to_string(gold) + " gold and " + std::to_string(white) +
                      " white sparks");
        }
        onBoard = now;
    }
    // Carried off by a debris piece (the board cleared for a refill).
    static bool asDebris(const TChip* chip) {
        bool held = false;
        odpady->forEach([&](const TOdpadPtr& o) { held = held || o->chip.get() == chip; });
        return held;
    }

    // A coin appearing on a chip, and a bonus made on a chip outside a match
    // (kinds 101, 104, 107, 110), implode in a white ring on its cell.
    void blasts(const std::vector<TParticlePtr>& fresh) {
        std::set<const TChip*> nowChanging;
        const float cell = screen.m3Game->settings ? static_cast<float>(screen.m3Game->settings->sizeY) : 48.0f;
        eachCell([&](const TTilePtr& t) {
            const TChipPtr& ch = t->chip;
            if (!ch || !ch->docelowyChip) return;
            nowChanging.insert(ch.get());
            if (changing.count(ch.get())) return;
            const int id = ch->docelowyChip->id;
            const bool coin = id == 56, bonus = id == 101 || id == 104 || id == 107 || id == 110;
            if (!coin && !bonus) return;
            bool ring = false;
            for (const auto& p : fresh)
                ring = ring || (reverseBlast(p) && p->x1 == t->dim->x && std::abs(p->y1 - t->dim->y) <= cell + 1);
            if (!ring) fault(coin ? "a coin appeared without its ring" : "a bonus appeared without its ring");
            (coin ? coinBlasts : bonusBlasts) += ring ? 1 : 0;
        });
        changing = nowChanging;
    }

    // A coin lying still is clicked, as a player collects it.
    void clickACoin() {
        if (screen.state != "NORMAL" || !hb.script.empty()) return;
        eachCell([&](const TTilePtr& t) {
            if (!hb.script.empty() || !t->chip || !t->chip->isCoin() || t->chip->isMoving() || t->chip->docelowyChip)
                return;
            hb.click(t->dim->x, t->dim->y);
            ++coinsClicked;
        });
    }

    TMainGame& screen;
    platform::HeadlessBackend& hb;
    std::map<const TParticle*, Seen> seen;
    std::map<const TChip*, std::pair<float, float>> onBoard;
    std::set<const TChip*> changing;
};

class EffectsInPlay : public playtest::QuestLevelFixture {
protected:
    // The particles' pictures, as the loading screen reads them.
    void SetUp() override {
        QuestLevelFixture::SetUp();
        setupParticles();
    }

    // The first level of the campaign whose board holds breakable tiles,
    // chests, chains and six kinds of chips or more.
    std::pair<int, TLevelData*> richLevel() {
        for (const auto& stage : catalogue.stages)
            for (const auto& data : stage->levels) {
                auto lvl = loadLevel(data->url, screen.m3Game.get(), "SWAP");
                bool tiles = false, chests = false, chains = false;
                for (int r = 0; lvl && r < lvl->rows; ++r)
                    for (int c = 0; c < lvl->cols; ++c)
                        if (auto cell = lvl->getTile(r, c)) {
                            tiles = tiles || (cell->td && cell->td->id >= 2);
                            chests = chests || cell->chest > 0;
                            chains = chains || cell->chain > 0;
                        }
                if (tiles && chests && chains && lvl->availableChips.count() >= 6) return {stage->id, data.get()};
            }
        return {0, nullptr};
    }
};

// A group game shows every piece and burst: tile plates and chests breaking,
// chains falling off, the burst of the chip a big group turns into a bonus,
// coins appearing and collected. A swap game adds the bonus that appears on
// its own after enough matches.
TEST_F(EffectsInPlay, ShippedLevelShowsEveryBoardEffect) {
    auto [stageId, data] = richLevel();
    ASSERT_TRUE(data) << "no shipped level with breakable tiles, chests, chains and six kinds";
    int tileShards = 0, chestShards = 0, chainLinks = 0, piecesGone = 0, coinBlasts = 0, coinBursts = 0;
    bool lucky = false;
    for (const std::string type : {"GROUP", "SWAP"}) {
        SCOPED_TRACE(data->url + " played in " + type);
        EffectWatch watch(screen, *hb);
        const Outcome o = play(stageId, *data, type, 0, true, [&](const testsupport::LevelBot&, bool queued) {
            // A bonus appears on its own after the eighth match of one swap's
            // cascade; the fifth swap is let count as if seven had come before.
            if (type == "SWAP" && screen.m3Game->swapsCount == 5 && !lucky) {
                screen.m3Game->matcheSamoistne = 7;
                lucky = true;
            }
            watch.frame(queued);
        });
        EXPECT_EQ(o.result, "PARK");
        for (const auto& f : watch.faults) ADD_FAILURE() << f;
        EXPECT_EQ(watch.coinBursts, watch.coinsPaid);
        if (type == "GROUP") EXPECT_GT(watch.destroyBursts, 0);
        if (type == "SWAP") EXPECT_GT(watch.bonusBlasts, 0);
        tileShards += watch.tileShards;
        chestShards += watch.chestShards;
        chainLinks += watch.chainLinks;
        piecesGone += watch.piecesGone;
        coinBlasts += watch.coinBlasts;
        coinBursts += watch.coinBursts;
        std::printf("%s, %d s: %d tile shards, %d chest shards, %d chain links (%d pieces gone), %d destroy bursts, "
                    "%d coins appeared, %d clicked, %d paid, %d bonuses appeared\n",
                    type.c_str(), o.seconds, watch.tileShards, watch.chestShards, watch.chainLinks, watch.piecesGone,
                    watch.destroyBursts, watch.coinBlasts, watch.coinsClicked, watch.coinsPaid, watch.bonusBlasts);
    }
    EXPECT_GT(tileShards, 0);
    EXPECT_GT(chestShards, 0);
    EXPECT_GT(chainLinks, 0);
    EXPECT_GT(piecesGone, 0);
    EXPECT_GT(coinBlasts, 0);
    EXPECT_GT(coinBursts, 0);
}

// A level of seven kinds played by a player in the group type refills only
// from its first five kinds, and so does the board's draw of a new chip while
// the player's type is GROUP; in another type every kind comes.
TEST_F(EffectsInPlay, GroupPlayerRefillsFromTheFirstFiveKinds) {
    // The campaign's levels have at most six kinds: a shipped level of six is
    // given a seventh.
    TLevelData seven;
    int stageId = 0;
    for (const auto& stage : catalogue.stages)
        for (const auto& data : stage->levels)
            if (!stageId && loadLevel(data->url, screen.m3Game.get(), "SWAP")->availableChips.count() == 6) {
                stageId = stage->id;
                seven = *data;
            }
    ASSERT_TRUE(stageId) << "no shipped level of six kinds";
    std::ifstream in(seven.url);
    std::stringstream text;
    text << in.rdbuf();
    std::smatch kinds;
    std::string file = text.str();
    ASSERT_TRUE(std::regex_search(file, kinds, std::regex("availableChips = \"([0-9 ]+)\"")));
    std::set<int> firstFive;
    std::istringstream ids(kinds.str(1));
    for (int id; ids >> id && firstFive.size() < 5;) firstFive.insert(id);
    int extra = 1;
    while (kinds.str(1).find(std::to_string(extra)) != std::string::npos) ++extra;
    ASSERT_TRUE(screen.m3Game->getChipData(extra)) << "no chip kind " << extra;
    file.replace(kinds.position(1), kinds.length(1), kinds.str(1) + " " + std::to_string(extra));
    seven.url = (docs.path / "seven.lvl").string();
    std::ofstream(seven.url) << file;

    // Every chip that comes onto the board after the first frame is a refill.
    std::set<TChipPtr> known;
    std::map<int, int> refills;
    bool first = true;
    const Outcome o = play(stageId, seven, "GROUP", 0, true, [&](const testsupport::LevelBot&, bool) {
        TLevel& lvl = *screen.m3Game->level;
        for (int r = 0; r < lvl.rows; ++r)
            for (int c = 0; c < lvl.cols; ++c)
                if (auto cell = lvl.getTile(r, c); cell && cell->chip && cell->chip->cd && known.insert(cell->chip).second)
                    if (!first) ++refills[cell->chip->cd->id];
        first = false;
    });
    EXPECT_EQ(o.result, "PARK");
    EXPECT_EQ(screen.m3Game->level->availableChips.count(), 7);
    int total = 0;
    for (const auto& [id, n] : refills) {
        total += n;
        EXPECT_TRUE(firstFive.count(id) || id == 56) << "a refill of kind " << id;
    }
    EXPECT_GT(total, 50);

    for (const std::string type : {"GROUP", "SWAP"}) {
        players.profile->matchType = type;
        std::set<int> drawn;
        for (int k = 0; k < 2000; ++k)
            if (auto chip = screen.m3Game->getRandomChip()) drawn.insert(chip->cd->id);
        EXPECT_EQ(drawn.size(), type == "GROUP" ? 5u : 7u) << type;
        if (type == "GROUP") EXPECT_EQ(drawn, firstFive);
    }
}

}  // namespace
