// The awards: eighteen milestones of the campaign, each with a title and a
// one-line description in the girl's and in the boy's wording. Both lists
// hold the same awards in the same order and differ only in their texts; a
// profile's `awards` holds the list's own objects, from the list of the
// player's hero, and ownership is decided by id everywhere.
//
// data/awards.dat:
//
//   awards {
//   	i = 18
//   	award1 {
//   		id = 1
//   		name = 1
//   		descr = 2
//   	}
//   	...
//   }
//
// `name` and `descr` are line numbers (from 1) into txt/<lang>/awardsMale.txt
// and txt/<lang>/awardsFemale.txt, the same line in both tables.
#pragma once

#include <memory>
#include <string>

#include "platform/List.h"

class TRCMFile;
class TTxtFile;

class TAward {
public:
    virtual ~TAward() = default;
    int id = 0;
    std::string title;
    std::string descr;
};
using TAwardPtr = std::shared_ptr<TAward>;

extern platform::TList<TAward> awardsMale;    // the boy's awards
extern platform::TList<TAward> awardsFemale;  // the girl's awards

// Rebuilds both lists from data/awards.dat and the two text tables.
int setupAwards();
// Rebuilds both lists from an award file already read and the two tables. A
// record whose id an earlier record already has is dropped, so an award is
// listed and granted once, with the first record's texts.
int setupAwardsFrom(TRCMFile& file, const TTxtFile* male, const TTxtFile* female);

// The first award with that id from the boy's list when male is not 0, else
// from the girl's; null when there is none.
std::shared_ptr<TAward> getAwardById(int id, int male);
