// The prompts of the profile screen's windows, from txt/<lang>/popup.txt.
#pragma once

#include <string>

class Teksty {
public:
    static std::string txtEnterNewProfileName;  // line 1: NEW and RENAME ask with it
    static std::string txtRenameProfile;        // line 2: read, shown nowhere
    static std::string txtUsuniecieProfilu;     // line 3: asked before DELETE

    // Reads the three lines, replacing earlier values. Returns 0.
    static int setup();
};
