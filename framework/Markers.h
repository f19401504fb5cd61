// Marker files of the data root, read at start-up: the kind of the path
// (0 none, 1 file, 2 folder), so a folder of that name switches the feature on
// as a file does.
#pragma once

extern int noTutorial;  // noTutorial.txt
extern int playLogOn;   // playLog.txt
