// Points the board's effect links at the debris, ghost and cash effects.
#pragma once

void linkBoardEffects();
