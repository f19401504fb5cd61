// How many system steps have run. Each screen's update makes one a frame, so
// a screen that notes the count in its own update can tell, when it is drawn,
// whether it is the one running or only drawn behind another window.
#pragma once

extern unsigned systemStepCount;
