// Button state: construction, the animation schema, and the per-frame step of
// each kind (hover scale, blend, cross-fade, letter wave, named animations).
#include <cmath>

#include "framework/data/Strings.h"
#include "framework/gui/Button.h"
#include "framework/gui/GuiGlobals.h"
#include "framework/gui/LayoutValues.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace {
// Button animations follow the millisecond clock, read as a real.
float clockNow() { return static_cast<float>(platform::millisecs()); }

// Moves value toward target by at most step and never past it: from 1.0 toward 1.1 with a step of
// 0.05 it gives 1.05, then 1.1, and stays there; a value already at target comes back unchanged.
float approach(float value, float target, float step) {
    if (value > target) {
        value -= step;
        if (value < target) value = target;
    }
    if (value < target) {
        value += step;
        if (value > target) value = target;
    }
    return value;
}
}  // namespace

// The animation data, box and colour records exist from the start, and the widget alpha and scale
// with their targets begin at 1.0.
TButton::TButton() : _animData(std::make_shared<TAnimData>()) {
    dim = std::make_shared<TDim>();
    rgb = std::make_shared<TRGB>();
    _alpha = _dAlpha = _scale = _dScale = 1.0f;
}

int TButton::setDeltaTime(int delay, int index) {
    if (index >= 0 && index < TAnimData::MAX_ANIMS) _animData->frameDelta[index] = delay;
    return 0;
}

// Reads animation names, each optionally followed by a delay in parentheses, and frame numbers
// that belong to the last name read: NORMAL(100) 1 2 OVER 3 gives NORMAL frames 1 and 2 changing
// every 100 ms and OVER frame 3 every 500 ms.
int TButton::interpretujSchemat(const std::string& schema, int dir) {
    _dir = dir;
    std::vector<std::string> tokens = usunPuste(rozbijTekst(schema, " ", "[", "]"));
    // The role flags are cleared so that a schema read again keeps only the roles it names.
    _activeFlag = _overFlag = _unactiveFlag = 0;
    int current = -1;
    bool normalSeen = false;
    bool strayFrames = false;
    bool tooManyFrames = false;
    for (const auto& token : tokens) {
        if (jestCalkowita(token)) {
            // A number with no animation before it, or past the 100 places of
            // its animation, has nowhere to go: it is left out and reported.
            if (current < 0) {
                strayFrames = true;
            } else if (!_animData->addFrame(current, layoutInt(token))) {
                tooManyFrames = true;
            }
            continue;
        }
        std::string t = trimText(token);
        std::string name = t;
        int delay = 500;
        std::vector<std::string> marked = wyciagnijZnaczniki(t, "(", ")", 1);
        if (marked.size() == 1) {
            delay = layoutInt(trimText(marked[0]));
            name = trimText(usunZnaczniki(t, "(", ")", 1));
        }
        // dodajNazwe gives the name's index, which becomes the target of the frame numbers that
        // follow.
        int index = _animData->dodajNazwe(name);
        current = index;
        _animData->frameDelta[index] = delay;
        // Roles match in any letter case; a name with none of the four roles is still stored and
        // can be played by name.
        std::string role = upperText(name);
        if (role == "ACTIVE") {
            _activeFlag = 1;
            _animActive = index;
        }
        if (role == "OVER") {
            _overFlag = 1;
            _animOver = index;
        }
        if (role == "UNACTIVE") {
            _unactiveFlag = 1;
            _animUnActive = index;
        }
        if (role == "NORMAL") {
            normalSeen = true;
            _animNormal = index;
        }
    }
    if (strayFrames) errorMsg("Numery klatek przed nazwa animacji pominiete w schemacie:" + schema);
    if (tooManyFrames) errorMsg("Ponad 100 klatek jednej animacji, reszta pominieta w schemacie:" + schema);
    // A missing NORMAL is reported but reading goes on, and the playAnim call below still asks for
    // it.
    if (!normalSeen) errorMsg("Blad! Nie okreslono znacznika animacji [NORMAL] w schemacie:" + schema);
    frames = _animData->liczbaKlatek();
    playAnim("NORMAL");
    return 0;
}

int TButton::playAnim(const std::string& name) {
    aktAnim = _animData->getAnimByName(name);
    aktFrame = 0;
    _wykonano = 0;
    // The first frame change is due one delay of this animation from now.
    _animData->animTime = truncToInt(clockNow() + static_cast<float>(_animData->frameDelta[aktAnim]));
    return 0;
}

int TButton::animUpdate() {
    float now = clockNow();
    if (now < static_cast<float>(_animData->animTime)) return 0;
    _animData->animTime = truncToInt(clockNow() + static_cast<float>(_animData->frameDelta[aktAnim]));
    ++aktFrame;
    // After the last frame the list starts over and _wykonano marks one completed pass: with three
    // frames the positions run 0, 1, 2, then back to 0.
    if (aktFrame > _animData->maxFrames[aktAnim] - 1) {
        aktFrame = 0;
        _wykonano = 1;
    }
    return 0;
}

// Picks the animation from the pointer and active state; within a branch later calls win, so an
// inactive button with an UNACTIVE role switches to it even when a click or hover asked for
// another.
int TButton::sprawdzAnimacje() {
    bool inactive = _a == 0;
    if (aktAnim == _animActive) {
        // ACTIVE plays to the end of a pass before giving way to OVER or NORMAL.
        if (_wykonano == 1) {
            if (_over == 0) {
                playAnim("NORMAL");
            } else if (_overFlag == 1) {
                playAnim("OVER");
            }
        }
        if (inactive && _unactiveFlag == 1) playAnim("UNACTIVE");
    } else if (aktAnim == _animOver) {
        if (_over == 0) playAnim("NORMAL");
        if (_clicked == 1 && _activeFlag == 1) playAnim("ACTIVE");
        if (inactive && _unactiveFlag == 1) playAnim("UNACTIVE");
    } else if (aktAnim == _animNormal) {
        if (_clicked == 1 && _activeFlag == 1) playAnim("ACTIVE");
        if (_over == 1 && _overFlag == 1) playAnim("OVER");
        if (inactive && _unactiveFlag == 1) playAnim("UNACTIVE");
    } else if (aktAnim == _animUnActive) {
        // UNACTIVE also waits for a completed pass, then repeats while the button stays inactive
        // or returns to NORMAL.
        if (_wykonano == 1) playAnim(inactive ? "UNACTIVE" : "NORMAL");
    }
    return 0;
}

int TButton::updateScaleAndAlpha() {
    float step = 0.05f * delta;
    _buttonScale = approach(_buttonScale, _dButtonScale, step);
    _buttonAlpha = approach(_buttonAlpha, _dButtonAlpha, step);
    return 0;
}

void TButton::stepCrossFade() {
    float wanted;
    if (_over == 1) {
        wanted = (_clicked == 1 || _holded == 1) ? 2.0f : 1.0f;
    } else {
        wanted = _a ? 0.0f : 3.0f;
    }
    // A change of wanted cell sends the cell fading in underneath and restarts the fade from 0;
    // cells are 0 at rest, 1 under the pointer, 2 pressed, 3 inactive.
    if (wanted != _new4StepB) {
        _old4StepB = _new4StepB;
        _newAlpha = 0;
    }
    _new4StepB = wanted;
    // The fade grows by 0.05 per unit of delta, so at delta 1 it completes in 20 updates.
    if (_newAlpha < 1.0f) {
        _newAlpha += 0.05f * delta;
        if (_newAlpha > 1.0f) _newAlpha = 1.0f;
    }
}

void TButton::letterWave() {
    std::u32string letters = platform::utf8ToU32(_txt);
    int n = static_cast<int>(letters.size());
    // Only the first TEXT_SCALES letters wave; later ones stay at 1.0.
    int stored = n < TEXT_SCALES ? n : TEXT_SCALES;
    if (_over == 1) {
        // The wave advances 0.08 letters per unit of delta and wraps to the first letter once it
        // passes the last.
        _chrN += 0.08f * delta;
        if (!(_chrN < static_cast<float>(n))) _chrN = 0;
        if (n == 0) return;
        int at = truncToInt(_chrN);
        // A space gets no bulge: the wave steps over it to the next letter.
        if (at >= 0 && at < n && letters[static_cast<size_t>(at)] == U' ') _chrN += 1.0f;
        int peak = truncToInt(_chrN);
        for (int i = 0; i < stored; ++i) {
            if (i != peak) {
                _textScale[i] = 1.0f;
                continue;
            }
            // Only the letter under the wave grows, by its progress: at _chrN 3.25 with _bigText
            // 2, letter 3 is scaled 1.5 and all others 1.0.
            float d = _chrN - static_cast<float>(i);
            if (d < 0.5f) {
                _textScale[i] = 1.0f + d * _bigText;
            } else if (d == 0.5f) {
                _textScale[i] = 1.5f + 0.5f * _bigText;
            } else {
                _textScale[i] = 1.5f - (d - 0.5f) * _bigText;
            }
        }
    } else {
        _chrN = 0;
        for (int i = 0; i < stored; ++i) _textScale[i] = 1.0f;
    }
}

int TButton::updateMe(float, float) {
    switch (_typ) {
        case BUTTON_SIMPLE:
        case BUTTON_TEXT_SPEC2:
            _dButtonScale = _over == 1 ? 1.1f : 1.0f;
            // A click drops the hover scale straight back to 1.0, after which it eases up toward
            // 1.1 again while the pointer stays.
            if (_clicked == 1) _buttonScale = 1.0f;
            break;
        case BUTTON_ANIM:
            sprawdzAnimacje();
            animUpdate();
            break;
        case BUTTON_BLEND:
            _dButtonAlpha = _over == 1 ? 1.0f : 0.0f;
            // The hover alpha is stepped by wzr times delta here, before the common easing below.
            _buttonAlpha = approach(_buttonAlpha, _dButtonAlpha, wzr * delta);
            break;
        case BUTTON_TEXT:
            _dButtonScale = _over == 1 ? 1.1f : 1.0f;
            if (_clicked == 1 || _holded == 1) _buttonScale = 1.0f;
            break;
        case BUTTON_TEXT_SPEC1:
            letterWave();
            break;
        case BUTTON_FSTEP_BLEND:
            stepCrossFade();
            break;
        default:
            break;
    }
    // Every kind ends with the common easing of scale and alpha toward the targets set above.
    updateScaleAndAlpha();
    return 0;
}
