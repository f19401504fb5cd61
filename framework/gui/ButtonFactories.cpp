/*
 * Builds buttons of each kind. A shared step makes the widget with its id, visibility, activity,
 * class, kind and a box on its position. Pictures are then loaded from the data root, either whole
 * with the handle on the centre or cut into equal cells along a direction, and the box is sized
 * around the handle. A picture that fails to load is reported and leaves a button with an empty
 * box on its position. Caption kinds take no picture or one already loaded, fall back to white
 * when given no colour, and measure their caption to size the box.
 */
#include "framework/gui/ButtonFactories.h"

#include "framework/data/Strings.h"
#include "framework/gui/GuiGlobals.h"
#include "platform/Numbers.h"

namespace {

TButtonPtr newButton(const std::string& name, int x, int y, int visible, int active, int typ) {
    auto b = std::make_shared<TButton>();
    b->_id = name;
    b->_v = visible;
    b->_a = active;
    b->_class = RGM_button;
    b->dim = createSimpleDim(x, y);
    b->_typ = typ;
    return b;
}

// Records the position the box had when the button was made.
void rememberLoadPosition(TButton& b) {
    b._loadDimX = b.dim->x;
    b._loadDimY = b.dim->y;
}

// Paths are joined to bdir; a failed load is reported and returns null, which the callers pass on.
platform::ImagePtr loadPicture(const std::string& path, int flags) {
    platform::ImagePtr img = platform::loadImage(bdir + path, flags);
    if (!img) errorMsg("NO BUTTON FILE : " + bdir + path);
    return img;
}

// A whole picture: given, or loaded with its handle on its centre.
void setWholePicture(TButton& b, platform::ImagePtr img, bool loaded) {
    // Only pictures loaded here get the centred handle; an image handed in keeps its own, and
    // CountDims builds the box from that handle.
    if (loaded && img) img->setHandle(static_cast<float>(img->width() / 2), static_cast<float>(img->height() / 2));
    b._image = std::move(img);
    b.CountDims();
    b.dim->h = static_cast<float>(platform::imageHeight(b._image));
    b.dim->w = static_cast<float>(platform::imageWidth(b._image));
}

// A strip of `cells` cells along dir, centred on the position.
void setStrip(TButton& b, const std::string& path, int cells, int dir, const platform::ImagePtr& probe) {
    // A 200x50 picture of 4 cells with dir 0 gives 50x50 cells handled at 25,25, so the box runs
    // from x-25 to x+25 and from y-25 to y+25.
    int cw = 0;
    int ch = 0;
    // The probe image is only measured; the strip itself is loaded again, cut into cells.
    if (probe && cells > 0) {
        cw = dir == 0 ? probe->width() / cells : probe->width();
        ch = dir == 0 ? probe->height() : probe->height() / cells;
        // Cells under a pixel, a missing probe, a count of 0 or a strip that fails to load all
        // leave a zero-sized box on the position.
        if (cw <= 0 || ch <= 0) {
            errorMsg("Obrazek przycisku za maly na " + std::to_string(cells) + " klatek : " + bdir + path);
            cw = ch = 0;
        } else {
            b._image = platform::loadAnimImage(bdir + path, cw, ch, 0, cells);
            if (b._image) {
                b._image->setHandle(static_cast<float>(cw / 2), static_cast<float>(ch / 2));
            } else {
                cw = ch = 0;
            }
        }
    }
    b.dim->x1 = b.dim->x - static_cast<float>(cw / 2);
    b.dim->y1 = b.dim->y - static_cast<float>(ch / 2);
    b.dim->x2 = b.dim->x + static_cast<float>(cw / 2);
    b.dim->y2 = b.dim->y + static_cast<float>(ch / 2);
    b.dim->w = static_cast<float>(cw);
    b.dim->h = static_cast<float>(ch);
}

TButtonPtr cellButton(const std::string& name, const std::string& path, int x, int y, int dir, int visible,
                      int active, int typ, int cells) {
    TButtonPtr b = newButton(name, x, y, visible, active, typ);
    setStrip(*b, path, cells, dir, loadPicture(path, platform::IMG_DEFAULT));
    rememberLoadPosition(*b);
    // The hover alpha starts at 0, so a BLEND_BUTTON's second cell stays hidden until the pointer
    // arrives.
    b->_buttonAlpha = 0.0f;
    return b;
}

TRGBPtr colourOrWhite(const TRGBPtr& colour) { return colour ? colour : createRGB(255, 255, 255); }

}  // namespace

TButtonPtr button(const std::string& name, const std::string& picture, int x, int y, int visible, int active) {
    TButtonPtr b = newButton(name, x, y, visible, active, BUTTON_SIMPLE);
    // A file picture is loaded masked, filtered and mipmapped, and the box follows its centred
    // handle.
    setWholePicture(*b, loadPicture(picture, platform::IMG_MASKED | platform::IMG_FILTERED | platform::IMG_MIPMAPPED),
                    true);
    rememberLoadPosition(*b);
    return b;
}

TButtonPtr button(const std::string& name, const platform::ImagePtr& picture, int x, int y, int visible,
                  int active) {
    TButtonPtr b = newButton(name, x, y, visible, active, BUTTON_SIMPLE);
    setWholePicture(*b, picture, false);
    rememberLoadPosition(*b);
    return b;
}

TButtonPtr animButton(const std::string& name, const std::string& picture, int x, int y, const std::string& schema,
                      int dir, int visible, int active) {
    TButtonPtr b = newButton(name, x, y, visible, active, BUTTON_ANIM);
    if (schema.empty()) errorMsg("Nieprawidlowy schemat :" + schema);
    // The picture is loaded before the schema is read; its cell count is known only from the
    // schema's highest frame number.
    platform::ImagePtr probe = loadPicture(picture, platform::IMG_DEFAULT);
    b->interpretujSchemat(schema, dir);
    // Without a frame number above 0 the strip has no cells to cut.
    if (b->frames <= 0) errorMsg("Schemat przycisku bez numerow klatek :" + schema);
    // With no frames the strip is not cut and the box stays on the position.
    setStrip(*b, picture, b->frames, dir, probe);
    rememberLoadPosition(*b);
    b->_typ = BUTTON_ANIM;
    return b;
}

TButtonPtr blendButton(const std::string& name, const std::string& picture, int x, int y, int dir, int visible,
                       int active) {
    return cellButton(name, picture, x, y, dir, visible, active, BUTTON_BLEND, 2);
}

TButtonPtr fStepButton(const std::string& name, const std::string& picture, int x, int y, int dir, int visible,
                       int active) {
    return cellButton(name, picture, x, y, dir, visible, active, BUTTON_FSTEP, 4);
}

TButtonPtr fStepBlendButton(const std::string& name, const std::string& picture, int x, int y, int dir, int visible,
                            int active) {
    // Both steps start at cell 0, fully shown, so nothing fades until the wanted cell first
    // differs from cell 0.
    TButtonPtr b = cellButton(name, picture, x, y, dir, visible, active, BUTTON_FSTEP_BLEND, 4);
    b->_oldAlpha = 1.0f;
    b->_newAlpha = 1.0f;
    b->_old4StepB = 0.0f;
    b->_new4StepB = 0.0f;
    return b;
}

TButtonPtr textButton(const std::string& name, const std::string& caption, const platform::FontPtr& font, int x,
                      int y, const TRGBPtr& colour, const TRGBPtr& outline, int visible, int active, float overX,
                      float overY) {
    TButtonPtr b = newButton(name, x, y, visible, active, BUTTON_TEXT);
    b->rgb = colourOrWhite(colour);
    b->outLine = outline;
    b->_font = font;
    b->_txt = caption;
    b->_overAdX = overX;
    b->_overAdY = overY;
    // CountDims sizes the box to the caption in its font, centred on the position.
    b->CountDims();
    rememberLoadPosition(*b);
    return b;
}

TButtonPtr specTextButton1(const std::string& name, const std::string& caption, const platform::FontPtr& font, int x,
                           int y, const TRGBPtr& colour, const TRGBPtr& outline, int visible, int active) {
    TButtonPtr b = newButton(name, x, y, visible, active, BUTTON_TEXT_SPEC1);
    b->rgb = colourOrWhite(colour);
    b->outLine = outline;
    b->_font = font;
    b->_txt = caption;
    b->_chrN = 0.0f;
    // Scale 1 and the button's font are set first because the size of O measured next becomes the
    // letter cell; both settings stay in force afterwards.
    platform::setScale(1, 1);
    platform::setFont(font);
    b->_textWidth = static_cast<float>(platform::textWidth("O"));
    b->_textHeight = static_cast<float>(platform::textHeight("O"));
    // Every letter starts unscaled before countDims2 adds up the letter widths for the box.
    for (float& s : b->_textScale) s = 1.0f;
    b->countDims2();
    return b;
}

TButtonPtr specTextButton2(const std::string& name, const platform::ImagePtr& picture, const std::string& caption,
                           const platform::FontPtr& font, int x, int y, const TRGBPtr& colour,
                           const TRGBPtr& outline, int visible, int active, float addX, float addY) {
    TButtonPtr b = newButton(name, x, y, visible, active, BUTTON_TEXT_SPEC2);
    b->rgb = colourOrWhite(colour);
    b->outLine = outline;
    setWholePicture(*b, picture, false);
    b->_font = font;
    b->_txt = caption;
    // The caption offset is kept in whole pixels: 2.7 becomes 2.
    b->dimAdX = truncToInt(addX);
    b->dimAdY = truncToInt(addY);
    // This kind keeps its creation position in these fields rather than in the load position.
    b->_pomRememberX = x;
    b->_pomRememberY = y;
    return b;
}

TButtonPtr specTextButton2(const std::string& name, const std::string& picture, const std::string& caption,
                           const platform::FontPtr& font, int x, int y, const TRGBPtr& colour,
                           const TRGBPtr& outline, int visible, int active, float addX, float addY) {
    platform::ImagePtr img =
        loadPicture(picture, platform::IMG_MASKED | platform::IMG_FILTERED | platform::IMG_MIPMAPPED);
    // A loaded picture gets its centred handle here, since the image overload keeps handles as
    // given.
    if (img) img->setHandle(static_cast<float>(img->width() / 2), static_cast<float>(img->height() / 2));
    return specTextButton2(name, img, caption, font, x, y, colour, outline, visible, active, addX, addY);
}
