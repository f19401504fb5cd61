// The profile window's loop, its list handling and its actions.
#include "player/ProfileManager.h"

#include "framework/Mouse.h"
#include "framework/System.h"
#include "framework/gui/Gui.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "player/EnterText.h"
#include "player/MainMenu.h"
#include "player/PopUp.h"
#include "player/Teksty.h"

namespace {

void offer(const TGuiPtr& gui, const std::string& id, bool shown) {
    if (!gui) return;
    if (auto w = gui->getItem(id)) w->setState(shown ? 1 : 0, shown ? 1 : 0);
}

}  // namespace

TProfilePtr TProfileManager::shownEntry(int row) {
    if (row < 0 || row >= kRows) return nullptr;
    return _profilesList.at(startN + row + 1);
}

int TProfileManager::_prepareProfiles() {
    _profilesList.clear();
    profiles.forEach([&](const TProfilePtr& p) { _profilesList.addLast(p); });
    _profile = nullptr;
    getAktProfile();
    return 0;
}

int TProfileManager::_prepareSelf() {
    toExit = 0;
    alpha = 0;
    dAlpha = 1;
    startN = 0;
    fade = 0;
    dFade = 0.5f;
    clicked = _profile;
    over = nullptr;
    save();
    flushInput();
    return 0;
}

int TProfileManager::prepare() {
    _prepareProfiles();
    _prepareSelf();
    return 0;
}

std::string TProfileManager::mainLoop() {
    prepare();
    while (!toExit) {
        platform::cls();
        update();
        draw();
        myFlip(0, 1);
        _controlGUI();
        _controlKEYBOARD();
        if (dAlpha == 0 && alpha == 0) toExit = 1;
    }
    save();
    return "";
}

int TProfileManager::_updateBack() {
    if (mainMenu) mainMenu->_updateFromOtherScreen();
    return 0;
}

int TProfileManager::update() {
    _updateSystem(0);
    _updateBack();
    _updateProfiles();
    _updateGui();
    _updateFade();
    _updateAlpha();
    return 0;
}

int TProfileManager::_updateProfiles() {
    over = nullptr;
    for (int row = 0; row < kRows; ++row) {
        TProfilePtr p = shownEntry(row);
        if (!p) break;
        // Later rows win, so a pointer on a shared edge hovers the lower row.
        if (mouse && mouse->inRect(360, rowY(startN + row, startN), 300, 32)) over = p;
    }
    if (over && mouse && mouse->leftPressed) clicked = over;
    const int n = _profilesList.count();
    offer(Gui, "RENAME", clicked != nullptr);
    offer(Gui, "DELETE", clicked != nullptr && n != 1);
    offer(Gui, "NEW", n != kMostProfiles);
    return 0;
}

int TProfileManager::_controlGUI() {
    if (!Gui) return 0;
    if (Gui->clickedItem("NEW")) goNEW();
    if (Gui->clickedItem("RENAME")) goRENAME();
    if (Gui->clickedItem("DELETE")) goDELETE();
    if (Gui->clickedItem("OK")) goOK();
    if (Gui->clickedItem("CANCEL")) goCANCEL();
    if (Gui->clickedItem("UP")) UP();
    if (Gui->clickedItem("DOWN")) DOWN();
    return 0;
}

int TProfileManager::_controlKEYBOARD() {
    if (platform::keyHit(platform::KEY_ESCAPE)) dAlpha = 0;
    return 0;
}

int TProfileManager::DOWN() {
    ++startN;
    if (startN + kRows > _profilesList.count()) --startN;
    if (startN < 0) startN = 0;
    return 0;
}

int TProfileManager::UP() {
    if (startN > 0) --startN;
    return 0;
}

int TProfileManager::goNEW() {
    const std::string name =
        enterText ? enterText->mainloop(this, "", Teksty::txtEnterNewProfileName, 0) : std::string("//");
    // A name another entry has, without regard to case, would share that
    // entry's folder: refused, saying why. The name of a profile deleted in
    // this visit is free; the new entry takes over the file it left, as any
    // new profile does with a file it finds, so nothing is written over.
    if (name != "//" && !refusedName(entryWithName(name) != nullptr)) {
        TProfilePtr p = profileNamed(name);
        _profilesList.addLast(p);
        p->save();
        getAktProfile();
        clicked = p;
        if (mainMenu) mainMenu->heroImg = nullptr;
    }
    save();
    return 0;
}

bool TProfileManager::refusedName(bool taken) {
    if (!taken) return false;
    popUp(Teksty::txtNameInUse, this);
    return true;
}

int TProfileManager::goRENAME() {
    if (!clicked) return 0;
    const std::string name =
        enterText ? enterText->mainloop(this, clicked->name, Teksty::txtEnterNewProfileName, 1) : std::string("//");
    // The profile's own name in other letter case stays its own folder; a name
    // of another profile is refused, as for NEW, and so is one whose folder
    // holds a file no list names: renaming would write over it. A rename is
    // kept even without OK, so a profile deleted in this visit still holds
    // its name against it.
    const bool othersFolder = getProfileIdByName(name) != clicked->getMyID() &&
                              platform::fileType(profileFileOf(name)) != platform::PATH_NONE;
    if (name == "//" || refusedName(nameInUse(name, clicked.get()) != nullptr || othersFolder)) return 0;
    clicked->name = name;
    clicked->save();
    save();
    return 0;
}

int TProfileManager::goDELETE() {
    if (!clicked || !yesOrNo(Teksty::txtUsuniecieProfilu, this)) return 0;
    _profilesList.remove(clicked);
    if (clicked == _profile) findAktProfile();
    clicked = nullptr;
    return 0;
}

int TProfileManager::goOK() {
    profiles.clear();
    _profilesList.forEach([&](const TProfilePtr& p) { profiles.addLast(p); });
    if (clicked) _profile = clicked;
    if (!_profile) findAktProfile();
    profile = _profile;
    save();
    dAlpha = 0;
    dFade = 0;
    if (mainMenu) mainMenu->_prepareProfileManagerButton();
    return 0;
}

int TProfileManager::goCANCEL() {
    dAlpha = 0;
    dFade = 0;
    return 0;
}
