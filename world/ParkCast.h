// Who lives in the park: the walkers and children that the building phases
// bring, and the birds that cross its sky, singly and in flocks. Everything
// here is decoration; nothing reads the characters back.
#pragma once

#include "platform/List.h"
#include "world/BirdChar.h"
#include "world/ManChar.h"

class TPark;

TCharPtr CreateChildChar(int x, int y, float scale);
TCharPtr CreateBoyChar();
TManCharPtr CreateManChar();
TManCharPtr CreateManChar2();
TManCharPtr CreateWomanDogChar();
TManCharPtr CreateWomanChar2();
TManCharPtr CreateWomanChar();

// A V of 7 or 9 birds flying dir (1 right, -1 left) from just beyond the
// edge it leaves, held back delay ms.
int prepareBirdPack(platform::TList<TChar>& list, int dir, int delay);
// A loose group of 6 to 9 birds flying dir, held back 1 to 3 s.
int prepareBirdPackRandom(platform::TList<TChar>& list, int dir);
// The cast on entering the park: two birds, two groups, and the walkers and
// children of every phase finished so far (parkEtap).
int prepareChars(platform::TList<TChar>& list, int parkEtap);
// The characters that join when phase etap has just been finished.
int phaseWalkers(platform::TList<TChar>& list, int etap);
// Moves and draws every character in list order.
int drawCharacters(platform::TList<TChar>& list);
