// The saving point: `ending` is the exit hook, and the step some screens run
// when they open. The game folders register what they save; the framework
// runs it without naming them.
#pragma once

#include <functional>

// What the game folders save at a saving point, in this order: `ending` runs
// Profiles, saves the settings, then PlayLog; the save hot key (`ende`) runs
// Profiles and saves the settings. An empty step saves nothing.
enum class SaveStep { Profiles, PlayLog, Count };
void setSaveStep(SaveStep step, std::function<void()> save);
// Whether the game registered that step.
bool hasSaveStep(SaveStep step);

// The saving steps: the profiles, the settings, the play log. Returns 0.
int ending();
