// Fills the park's links with its life: clouds, walkers and birds, object
// effects, and the mini-dialogs started and played over it.
#pragma once

void linkParkLife();
