// Points the board's links at the level screen and its effects.
#pragma once

// The level screen's side: its board, state, clock, score and coin payout,
// read from the one level screen (mainGame) at each call.
void linkBoardToLevelScreen();
// The debris, ghost, cash, flight and particle effects, and the active
// profile's match type.
void linkBoardEffects();
