/*
 * Runs one screen's widget container each frame. update steps every widget with origin (0, 0) and
 * keeps the last clicked and hovered id of the frame, draw paints the visible widgets in list
 * order, and lookups compare ids without regard to case. The click sound goes through a function
 * pointer that defaults to the sound manager's click.
 */
#include "framework/gui/Gui.h"

#include "framework/GlobalSnd.h"

#include "framework/data/Strings.h"
#include "framework/gui/GuiGlobals.h"
#include "framework/gui/GuiSelector.h"
#include "platform/Input.h"

int RGUI_RELOAD = 0;

namespace {
void playClick() { globalSnd.click(); }
}  // namespace
void (*guiClickSound)() = playClick;

TGui::TGui() { clear(); }

TGuiPtr createGui() { return std::make_shared<TGui>(); }

// Drops only the frame's reported ids; the widgets stay.
int TGui::clearClicked() {
    _clicked.clear();
    _over.clear();
    return 0;
}

int TGui::clear() {
    _listaObiektow.clear();
    _clicked.clear();
    _over.clear();
    return 0;
}

// Setting both the current and the target opacity makes the change immediate instead of eased.
int TGui::setGuiAlpha(float alpha) {
    for (const auto& o : _listaObiektow) {
        if (!o) continue;
        o->_alpha = alpha;
        o->_dAlpha = alpha;
    }
    return 0;
}

TGuiObjectPtr TGui::getItem(const std::string& id) {
    std::string wanted = upperText(id);
    for (const auto& o : _listaObiektow) {
        if (o && upperText(o->_id) == wanted) return o;
    }
    return TGuiObject::Null();
}

int TGui::addItem(const TGuiObjectPtr& object) {
    _listaObiektow.push_back(object);
    return 0;
}

int TGui::clickedItem(const std::string& id) {
    // The sound plays on every matching call, so asking for the same id twice in one frame plays
    // it twice.
    if (upperText(_clicked) != upperText(id)) return 0;
    guiClickSound();
    return 1;
}

int TGui::overObject(const std::string& id) { return upperText(_over) == upperText(id) ? 1 : 0; }

int TGui::overItem(const std::string& id) { return overObject(id); }

int TGui::update() {
    // Ids are rebuilt each frame; a later widget in the list overwrites one reported earlier.
    _clicked.clear();
    _over.clear();
    for (const auto& o : _listaObiektow) {
        if (!o) continue;
        o->update(0, 0);
        if (auto* selector = dynamic_cast<TGuiSelector*>(o.get())) {
            if (!selector->_clickedOp.empty()) _clicked = selector->_clickedOp;
            if (!selector->_overOp.empty()) _over = selector->_overOp;
            // This runs once any id has been recorded so far in the frame, even one reported by an
            // earlier widget.
            if (!_clicked.empty()) selector->_clean();
        } else {
            if (o->_clicked) _clicked = o->_id;
            if (o->_over) _over = o->_id;
        }
    }
    // A locked container still steps its widgets; only the reporting is suppressed.
    if (_locked) {
        _clicked.clear();
        _over.clear();
    }
    // L presses are only counted (and so reset) while left Control is held.
    if (RGUI_RELOAD && platform::keyDown(platform::KEY_LCONTROL) && platform::keyHit('L') != 0) reload();
    return 0;
}

int TGui::draw() {
    for (const auto& o : _listaObiektow) {
        // Hidden widgets are skipped here, though update still steps them.
        if (o && o->_v) o->draw(0, 0);
    }
    return 0;
}
