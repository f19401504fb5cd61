// A BUTTON declaration of a layout file turned into a button, and the box rules.
#include "framework/data/Strings.h"
#include "framework/gui/Button.h"
#include "framework/gui/ButtonFactories.h"
#include "framework/gui/Gui.h"
#include "framework/gui/LayoutValues.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace {
// Numbers into a colour record; a cleared record (red -1 earlier) is made anew.
void writeColour(TRGBPtr& record, const std::vector<int>& v) {
    if (!record) record = std::make_shared<TRGB>();
    record->r = v[0];
    record->g = v[1];
    record->b = v[2];
}
}  // namespace

std::shared_ptr<TButton> TButton::CreateFromList(const std::string& name, const TEntryList& entries, TGui& gui) {
    int x = 0, y = 0;
    float overX = 0, overY = 0, addX = 0, addY = 0;
    TRGBPtr colour = createRGB(255, 255, 255);
    TRGBPtr outline = std::make_shared<TRGB>();
    std::string caption;
    platform::FontPtr font;
    std::string schema;
    int visible = 1, active = 1;
    std::string picture;
    int dir = 0;
    std::string kind = "SIMPLE_BUTTON";

    for (const auto& e : entries) {
        if (!e) continue;
        std::string key = upperText(e->_typ);
        const std::string& value = e->_value;
        if (key == "POSITION") {
            auto v = layoutInts(value, 2);
            x = v[0];
            y = v[1];
        } else if (key == "OVERAD") {
            auto v = layoutInts(value, 2);
            overX = static_cast<float>(v[0]);
            overY = static_cast<float>(v[1]);
        } else if (key == "ADDDIM") {
            auto v = layoutInts(value, 2);
            addX = static_cast<float>(v[0]);
            addY = static_cast<float>(v[1]);
        } else if (key == "RGB") {
            auto v = layoutInts(value, 3);
            writeColour(colour, v);
            if (v[0] == -1) colour = nullptr;
        } else if (key == "OUTLINE") {
            std::vector<std::string> parts = rozbijTekst(usunCytat(value), " ");
            if (!parts.empty() && parts[0] == "NONE") {
                outline = nullptr;
            } else {
                writeColour(outline, layoutInts(value, 3));
            }
        } else if (key == "TXT") {
            caption = layoutText(value);
        } else if (key == "FONT") {
            if (TRGMFont* entry = layoutFont(value, gui)) font = entry->_font;
        } else if (key == "SCHEMAT") {
            schema = usunCytat(value);
        } else if (key == "VISIBLE") {
            visible = layoutFlag(value);
        } else if (key == "ACTIVE") {
            active = layoutFlag(value);
        } else if (key == "GFX") {
            picture = usunCytat(value);
        } else if (key == "DIR") {
            dir = value == "H" ? 0 : 1;
        } else if (key == "TYP") {
            kind = value;
        }
    }

    if (kind == "ANIM_BUTTON") return animButton(name, picture, x, y, schema, dir, visible, active);
    if (kind == "SIMPLE_BUTTON") return button(name, picture, x, y, visible, active);
    if (kind == "FSTEP_BUTTON") return fStepButton(name, picture, x, y, 0, visible, active);
    if (kind == "FSTEP_BLEND_BUTTON") return fStepBlendButton(name, picture, x, y, 0, visible, active);
    if (kind == "TEXT_BUTTON")
        return textButton(name, caption, font, x, y, colour, outline, visible, active, overX, overY);
    if (kind == "TEXT_SPEC_BUTTON2")
        return specTextButton2(name, picture, caption, font, x, y, colour, outline, visible, active, addX, addY);
    if (kind == "TEXT_SPEC_BUTTON1")
        return specTextButton1(name, caption, font, x, y, colour, outline, visible, active);
    if (kind == "BLEND_BUTTON") return blendButton(name, picture, x, y, dir, visible, active);
    errorMsg("Unknown button type : '" + kind + "' !");
    return nullptr;
}

int TButton::CountDims() {
    if (!dim) return 0;
    if (_typ == BUTTON_TEXT) {
        if (_font) platform::setFont(_font);
        platform::setScale(1, 1);
        dim->w = static_cast<float>(platform::textWidth(_txt));
        dim->h = static_cast<float>(platform::textHeight(_txt));
        dim->x1 = dim->x - dim->w / 2.0f;
        dim->y1 = dim->y - dim->h / 2.0f;
        dim->x2 = dim->x + dim->w / 2.0f;
        dim->y2 = dim->y + dim->h / 2.0f;
        return 0;
    }
    // Without a picture (a failed load) the box shrinks onto the position.
    float hx = _image ? _image->handleX : 0.0f;
    float hy = _image ? _image->handleY : 0.0f;
    dim->x1 = dim->x - hx;
    dim->y1 = dim->y - hy;
    dim->x2 = dim->x1 + static_cast<float>(platform::imageWidth(_image));
    dim->y2 = dim->y1 + static_cast<float>(platform::imageHeight(_image));
    return 0;
}

int TButton::countDims2() {
    if (!dim) return 0;
    platform::setFont(_font);
    platform::setScale(1, 1);
    int h = truncToInt(_textHeight);
    int w = 0;
    for (char32_t c : platform::utf8ToU32(_txt)) w += platform::textWidth(platform::codepointToUtf8(c)) + 3;
    dim->w = static_cast<float>(w);
    dim->h = static_cast<float>(h);
    dim->x1 = dim->x - dim->w / 2.0f;
    dim->y1 = dim->y - dim->h;
    dim->x2 = dim->x + dim->w / 2.0f;
    dim->y2 = dim->y;
    return 0;
}
