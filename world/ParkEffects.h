// What park objects bring of their own: smoke from the cabin and the shop,
// sparkles in two corners, white puffs while an object is built or cleared,
// and the mini-dialogs that start when an object's fade ends.
#pragma once

class TParkObj;
class TPark;

// Smoke or sparkles of that object, on their own timers (cabins 22 and 35,
// shops 24 and 37, sparkles 44 and 27); other objects have none.
int updateObjectEffects(TParkObj& o);
int _updateCabinSmoke(TParkObj& o);
int _updateShopSmoke(TParkObj& o);
int _updateZavur(TParkObj& o);
int _updateZavurTree(TParkObj& o);
// Fifteen white puffs scattered over each of the object's sprites.
int generateBuildingParticles(TParkObj& o);
// The dialogs that a finished fade-out (rubbish cleaned, object replaced) or
// fade-in (object bought) starts, by the object and the phase just finished.
int CheckMiniStory(TParkObj& o, TPark& p);
int CheckMiniStory2(TParkObj& o, TPark& p);
