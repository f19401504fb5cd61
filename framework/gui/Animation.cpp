/*
 * Builds the ANIM widget from a layout declaration. It parses the schema into named sequences,
 * cuts the picture strip into one cell per distinct frame word, and steps the playing sequence by
 * the clock. interpretujSchemat must run before loadGFX, because the cell width comes from
 * allFrames. Playback state (aktAnim, _frame, _animTime, _wykonano) is set by playAnim, advanced
 * by updateMe and read by draw.
 */
#include "framework/gui/Animation.h"

#include "framework/gui/Declaration.h"
#include "framework/data/Strings.h"
#include "framework/gui/GuiGlobals.h"
#include "framework/gui/LayoutValues.h"
#include "platform/App.h"
#include "platform/Numbers.h"

namespace {
float clockNow() { return static_cast<float>(platform::millisecs()); }
}  // namespace

std::shared_ptr<TRGMAnimation> TRGMAnimation::createFromList(const std::string& name, const TEntryList& entries) {
    // The key table is built once and shared by every ANIM declaration. Unlisted keys are handled
    // by TKeyTable's defaults.
    static const TKeyTable<TDeclared> keys({"POSITION", "SCHEMAT", "VISIBLE", "ACTIVE", "GFX"}, {});
    TDeclared f;
    keys.read(entries, f);
    return createAnimation(name, f.picture, static_cast<float>(f.pos[0]), static_cast<float>(f.pos[1]), f.schema,
                           f.visible, f.active);
}

std::shared_ptr<TRGMAnimation> createAnimation(const std::string& id, const std::string& picture, float x, float y,
                                               const std::string& schema, int visible, int active) {
    auto a = std::make_shared<TRGMAnimation>();
    a->dim = createSimpleDim(truncToInt(x), truncToInt(y));
    // The schema is read first so that allFrames is known when loadGFX cuts the strip.
    a->interpretujSchemat(schema);
    a->loadGFX(picture);
    a->_id = id;
    a->_a = active;
    a->_v = visible;
    a->_class = RGM_anim;
    return a;
}

std::vector<std::string> TRGMAnimation::_pobierzDeklaracje(const std::string& schema) {
    std::string text = trimText(schema);
    // A schema that does not start with "[" is reported, but parsing goes on. The text before the
    // first "[" then becomes a declaration of its own.
    if (text.empty() || text[0] != '[') errorMsg("Nieprawidlowa definicja schematu : " + text);
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : text) {
        if (c == '[') {
            std::string done = trimText(piece);
            if (!done.empty()) pieces.push_back(done);
            piece = "[";
        } else {
            piece += c;
        }
    }
    std::string last = trimText(piece);
    // A trailing lone "[" is dropped. The example schema gives "[NORMAL 120 LOOP] 0 1 2 3" and
    // "[CLICK 60] 4 5 6".
    if (!last.empty() && last != "[") pieces.push_back(last);
    return pieces;
}

int TRGMAnimation::_czyZawiera(const std::string& text, const std::vector<std::string>& list) {
    for (const auto& item : list) {
        if (item == text) return 1;
    }
    return 0;
}

int TRGMAnimation::interpretujSchemat(const std::string& schema) {
    std::vector<TRGMAnimPtr> anims;
    std::vector<std::string> distinct;
    TRGMAnimPtr toStart;
    bool tooManyFrames = false;
    for (const auto& declaration : _pobierzDeklaracje(schema)) {
        auto anim = std::make_shared<TRGMAnim>();
        bool isNormal = false;
        std::vector<std::string> marked = wyciagnijZnaczniki(declaration, "[", "]", 0);
        std::string header = marked.empty() ? "" : marked[0];
        // Header words are read in order. LOOP sets looping, an integer sets the interval, and any
        // other word becomes the id, so the last such word wins. NORMAL anywhere in the header
        // marks the sequence to start.
        for (const auto& word : rozbijTekst(header, " ")) {
            std::string upper = upperText(word);
            if (upper == "LOOP") {
                anim->loop = 1;
            } else if (jestCalkowita(word)) {
                anim->interwal = layoutInt(word);
            } else {
                anim->id = upper;
                if (upper == "NORMAL") isNormal = true;
            }
        }
        std::string body = trimText(usunZnaczniki(declaration, "[", "]", 0));
        for (const auto& word : rozbijTekst(body, " ")) {
            // Past 100 numbers a sequence has no room: the rest is left out.
            if (anim->maxFrames >= TRGMAnim::MAX_FRAMES) {
                tooManyFrames = true;
                continue;
            }
            anim->frame[anim->maxFrames++] = layoutInt(word);
            // Cells are counted by distinct word text. The example schema lists seven words, so
            // allFrames becomes 7 and a 700-pixel strip gives 100-pixel cells.
            if (!_czyZawiera(word, distinct)) distinct.push_back(word);
        }
        // If several declarations are marked NORMAL, the last one is started.
        if (isNormal) toStart = anim;
        anims.push_back(anim);
    }
    if (tooManyFrames) errorMsg("Ponad 100 klatek jednej animacji, reszta pominieta w schemacie : " + schema);
    // The new list replaces any earlier one entirely.
    animsList = anims;
    if (toStart) {
        playAnim(toStart);
    } else {
        errorMsg("Schemat :" + schema + " - nie uwzglednil animacji NORMAL!");
    }
    allFrames = static_cast<int>(distinct.size());
    return 0;
}

int TRGMAnimation::loadGFX(const std::string& path) {
    platform::ImagePtr probe = platform::loadImage(bdir + path);
    if (!probe) {
        errorMsg("NO ANIM FILE : " + bdir + path);
        return 0;
    }
    // No cells to cut (no frame word, or a strip narrower than its cells): the
    // widget keeps no strip and draws nothing.
    int cw = allFrames > 0 ? probe->width() / allFrames : 0;
    // With cw = width / allFrames, a 5-pixel strip holding 7 cells gives cw 0. That case is
    // reported and no strip is kept.
    if (cw <= 0 || probe->height() <= 0) {
        errorMsg("Pasek animacji nie daje sie podzielic na " + std::to_string(allFrames) + " klatek : " + bdir + path);
        return 0;
    }
    // The file is loaded a second time, now cut into allFrames cells of cw by the full height.
    gfx = platform::loadAnimImage(bdir + path, cw, probe->height(), 0, allFrames);
    return 0;
}

int TRGMAnimation::playAnim(const TRGMAnimPtr& anim) {
    if (!anim) {
        errorMsg("Animacja ktora chcesz wyswietlic, nie istnieje!");
        return 0;
    }
    // Frame 0 shows nothing. The first cell appears one interval later, when updateMe steps to
    // frame 1.
    _frame = 0;
    _maxFrames = anim->maxFrames;
    aktAnim = anim;
    _animTime = truncToInt(clockNow() + static_cast<float>(anim->interwal));
    _wykonano = 0;
    return 0;
}

int TRGMAnimation::playAnim(const std::string& name) {
    TRGMAnimPtr found;
    if (!name.empty()) {
        std::string wanted = upperText(name);
        for (const auto& a : animsList) {
            if (upperText(a->id) == wanted) {
                found = a;
                break;
            }
        }
    }
    return playAnim(found);
}

int TRGMAnimation::updateMe(float, float) {
    if (!aktAnim) return 0;
    float now = clockNow();
    // Nothing happens until the clock has passed _animTime; being equal to it is not enough.
    if (!(now > static_cast<float>(_animTime))) return 0;
    _animTime = truncToInt(clockNow() + static_cast<float>(aktAnim->interwal));
    ++_frame;
    // With 4 listed cells, steps show frames 1 to 4. The step to 5 sets _wykonano. A looping
    // sequence then goes back to 0 and is blank for one interval, while a non-looping one stays on
    // frame 4.
    if (_frame > _maxFrames) {
        _wykonano = 1;
        _frame = aktAnim->loop ? 0 : _maxFrames;
    } else {
        _wykonano = 0;
    }
    return 0;
}

int TRGMAnimation::draw(float, float) {
    // Scale and alpha are set even when nothing is drawn afterwards.
    platform::setScale(_scale, _scale);
    platform::setAlpha(_alpha);
    if (_frame == 0 || !aktAnim || !gfx || !dim) return 0;
    if (_frame < 1 || _frame > aktAnim->maxFrames) return 0;
    // _frame counts from 1, while the listed cells are stored from index 0.
    int cell = aktAnim->frame[_frame - 1];
    if (cell < 0 || cell >= gfx->frames()) return 0;  // a cell outside the strip shows nothing
    platform::drawImage(gfx, dim->x, dim->y, cell);
    return 0;
}
