// The program's reports to its standard streams, in one place.
//
// Standard output carries what the game says in a normal run: the data root it
// chose, a state of the screen flow that no screen answers, a data tree shown
// on request, the loop's own remarks and the headless backend's notices.
// Standard error carries faults: a file that cannot be written, a text table
// that is missing, SDL failing to start, a message box that could not show,
// a mistake in the game's own wiring.
//
// Each call writes its text whole and flushes, so reports keep their order
// with the other stream and survive an abrupt end.
#pragma once

#include <string>

namespace platform {

void say(const std::string& line);       // the line and a line feed, to standard output
void sayText(const std::string& text);   // the text as it stands, to standard output
void warn(const std::string& line);      // the line and a line feed, to standard error

}  // namespace platform
