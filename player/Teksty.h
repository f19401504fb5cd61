// The prompts of the profile screen's windows, from txt/<lang>/popup.txt.
#pragma once

#include <string>

class Teksty {
public:
    static std::string txtEnterNewProfileName;  // line 1: NEW and RENAME ask with it
    static std::string txtRenameProfile;        // line 2: read, shown nowhere
    static std::string txtUsuniecieProfilu;     // line 3: asked before DELETE
    static std::string txtNameInUse;            // line 4: why NEW or RENAME refused a name

    // Reads the four lines, replacing earlier values. Returns 0.
    static int setup();
};
