// The composition of the game, beside the entry: the one file under framework/
// that names the game folders. It creates the program-wide object of every
// folder and hands the framework what it calls back: the screens of the flow
// (Control::setAction), the loading screen's set-up steps (setLoadingStep,
// setLoadingScenery) and the saving steps (setSaveStep).
//
// A new screen or manager joins the game here: create its object in
// createProgramObjects, in its place of the creation order, and register its
// state, set-up and saving steps in registerGameSteps.
#pragma once

// Every program-wide object that does not exist yet, in creation order.
// Returns 0.
int createProgramObjects();
// The game's states, loading steps and saving steps.
void registerGameSteps();
// Both, in that order: what the entry hands to emberwickMain.
void composeGame();
