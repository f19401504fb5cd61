// A BUTTON declaration of a layout file turned into a button, and the box rules.
#include "framework/data/Strings.h"

#include "framework/gui/Declaration.h"
#include "framework/gui/Button.h"
#include "framework/gui/ButtonFactories.h"
#include "framework/gui/Gui.h"
#include "framework/gui/LayoutValues.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

namespace {
// Numbers into a colour record; a cleared record (red -1 earlier) is made anew.
void writeColour(TRGBPtr& record, const std::vector<int>& v) {
    // Only the first three numbers are used; an existing record is overwritten in place.
    if (!record) record = std::make_shared<TRGB>();
    record->r = v[0];
    record->g = v[1];
    record->b = v[2];
}
}  // namespace

namespace {

// Declaration defaults: white caption, a fresh outline record, no font, cells side by side and the
// SIMPLE_BUTTON kind; the other values come from TDeclared.
struct ButtonFields : TDeclared {
    float overX = 0, overY = 0, addX = 0, addY = 0;
    TRGBPtr colour = createRGB(255, 255, 255);
    TRGBPtr outline = std::make_shared<TRGB>();
    platform::FontPtr font;
    int dir = 0;
    std::string kind = "SIMPLE_BUTTON";
};

}  // namespace

std::shared_ptr<TButton> TButton::CreateFromList(const std::string& name, const TEntryList& entries, TGui& gui) {
    // The key table is built once; the first list holds keys read into the shared TDeclared
    // fields, the second the button's own keys with their readers.
    static const TKeyTable<ButtonFields> keys(
        {"POSITION", "TXT", "SCHEMAT", "VISIBLE", "ACTIVE", "GFX"},
        {
            {"OVERAD",
             [](ButtonFields& f, const std::string& v) {
                 auto n = layoutInts(v, 2);
                 f.overX = static_cast<float>(n[0]);
                 f.overY = static_cast<float>(n[1]);
             }},
            {"ADDDIM",
             [](ButtonFields& f, const std::string& v) {
                 auto n = layoutInts(v, 2);
                 f.addX = static_cast<float>(n[0]);
                 f.addY = static_cast<float>(n[1]);
             }},
            {"RGB",
             [](ButtonFields& f, const std::string& v) {
                 auto n = layoutInts(v, 3);
                 writeColour(f.colour, n);
                 // A red of -1 clears the colour; the caption factories then draw in white.
                 if (n[0] == -1) f.colour = nullptr;
             }},
            {"OUTLINE",
             [](ButtonFields& f, const std::string& v) {
                 std::vector<std::string> parts = rozbijTekst(usunCytat(v), " ");
                 // An outline starting with the word NONE removes it; anything else is read as
                 // three numbers.
                 if (!parts.empty() && parts[0] == "NONE") f.outline = nullptr;
                 else writeColour(f.outline, layoutInts(v, 3));
             }},
            {"FONT",
             [](ButtonFields& f, const std::string& v) {
                 // A font name that is not found leaves the font as it was.
                 if (TRGMFont* entry = layoutFont(v, *f.gui)) f.font = entry->_font;
             }},
            {"DIR", [](ButtonFields& f, const std::string& v) { f.dir = v == "H" ? 0 : 1; }},
            {"TYP", [](ButtonFields& f, const std::string& v) { f.kind = v; }},
        });
    ButtonFields f;
    f.gui = &gui;
    keys.read(entries, f);
    const int x = f.pos[0], y = f.pos[1];
    const std::string& kind = f.kind;
    const std::string& picture = f.picture;
    const std::string& caption = f.caption;
    const int visible = f.visible, active = f.active, dir = f.dir;
    const float overX = f.overX, overY = f.overY, addX = f.addX, addY = f.addY;
    const platform::FontPtr& font = f.font;
    const TRGBPtr& colour = f.colour;
    const TRGBPtr& outline = f.outline;

    // Kind words match exactly; FSTEP_BUTTON and FSTEP_BLEND_BUTTON take cells side by side
    // whatever DIR says, while ANIM_BUTTON and BLEND_BUTTON follow DIR.
    if (kind == "ANIM_BUTTON") return animButton(name, picture, x, y, f.schema, dir, visible, active);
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
    // An unknown kind is reported and no button is made.
    errorMsg("Unknown button type : '" + kind + "' !");
    return nullptr;
}

int TButton::CountDims() {
    if (!dim) return 0;
    // A caption box is centred on the position: text 80 wide and 20 high at (100,50) spans 60..140
    // and 40..60.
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
    // Each letter is measured alone and followed by 3 pixels, the spacing drawMyTextSpec draws
    // with: letters 10 and 12 wide give a box 28 wide.
    for (char32_t c : platform::utf8ToU32(_txt)) w += platform::textWidth(platform::codepointToUtf8(c)) + 3;
    dim->w = static_cast<float>(w);
    dim->h = static_cast<float>(h);
    dim->x1 = dim->x - dim->w / 2.0f;
    // The box's bottom edge is the position, and it reaches up one letter height as measured from
    // O at creation.
    dim->y1 = dim->y - dim->h;
    dim->x2 = dim->x + dim->w / 2.0f;
    dim->y2 = dim->y;
    return 0;
}
