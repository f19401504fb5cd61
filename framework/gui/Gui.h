// The widget container of one screen layout: the widgets, fonts and themes one
// .gui file declares. Each frame update() runs every widget's step and records
// the id of the widget clicked and the id of the widget under the pointer;
// screens ask clickedItem / overObject and fetch widgets with getItem.
//
// Widgets are visited and painted in list order (the file's declaration order),
// so of overlapping widgets the later one, drawn on top, is reported.
// Left Control + L reloads the layout file while RGUI_RELOAD is on.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/Fonts.h"
#include "framework/gui/GuiObject.h"
#include "framework/gui/SimpleEntry.h"
#include "framework/gui/SmallObject.h"

class TTheme;
class TGui;

// Non-zero: the layout-reload hot key works; the entry switches it on.
extern int RGUI_RELOAD;

// Builders by declaration type word (compared upper-cased). A builder of a
// widget returns it (null when it refused), a builder of a font or theme
// registers it with the container itself and returns null.
using TLayoutBuilder = TGuiObjectPtr (*)(const std::string& name, const TEntryList& entries, TGui& gui);
using TCompoundBuilder = TGuiObjectPtr (*)(const std::string& name, const TEntryList& entries,
                                           const TNestedList& nested, TGui& gui);
// Plugs a declaration type into the loader (or replaces its builder). With
// joinsList the result goes into the widget list, an empty result included.
void registerLayoutBuilder(const std::string& typeWord, TLayoutBuilder builder, bool joinsList);
// The builder of BAR declarations, which hold nested declarations.
void registerCompoundBuilder(const std::string& typeWord, TCompoundBuilder builder);

class TGui {
public:
    TGui();
    virtual ~TGui() = default;

    TRGMFontList _fonts;                          // FONT declarations, in file order
    std::vector<std::shared_ptr<TTheme>> _themes; // THEME declarations
    std::vector<TGuiObjectPtr> _listaObiektow;    // widgets; null items are passed over
    std::string _clicked;                         // id clicked in this frame
    std::string _over;                            // id under the pointer in this frame
    std::shared_ptr<TTheme> _theme;
    std::string _url;
    std::string _myPath;  // the layout file Load read last; reload reads it again
    int _locked = 0;      // non-zero: no ids are reported
    std::string remPath;

    virtual int clearClicked();
    virtual int clear();
    virtual int setGuiAlpha(float alpha);
    // First widget whose id matches without regard to case; TGuiObject::Null() when none.
    virtual TGuiObjectPtr getItem(const std::string& id);
    virtual int addItem(const TGuiObjectPtr& object);
    // 1 when the clicked id matches without regard to case; then plays the click sound.
    virtual int clickedItem(const std::string& id);
    virtual int overObject(const std::string& id);
    virtual int overItem(const std::string& id);
    virtual int update();
    virtual int draw();
    virtual int reload();

    // --- loading (the layout format) ---
    // Fills the container from the layout file at exactly path.
    virtual int Load(const std::string& path);
    // Builds the declarations of an already decoded layout text, in order.
    void loadText(const std::string& text);

    using TTokenQueue = std::deque<std::string>;
    // Tokens grouped into top-level declarations, in file order.
    static std::vector<std::vector<std::string>> stworzListyTokenow(const std::string& text);
    // One nested declaration from the front of the queue; null when the queue
    // runs out before its "}".
    virtual TSmallObjectPtr _odbierzDeklaracje(const std::string& keyword, const std::string& name,
                                               TTokenQueue& tokens);
    virtual TSimpleEntryPtr _createSimpleEntry(const std::string& key, const std::string& value);
    virtual int dodajObiektZlozony(const std::string& type, const std::string& name, const TEntryList& entries,
                                   const TNestedList& nested);
    virtual int dodajObiekt(const std::string& type, const std::string& name, const TEntryList& entries);

    static int init(const std::string&) { return 0; }
};
using TGuiPtr = std::shared_ptr<TGui>;

// The layout "<folder>/<name>.<any>" read from "<folder>/<lang>/<name>.gui".
// Always returns a container; a missing file is reported and leaves it empty.
TGuiPtr loadGui(const std::string& path);
TGuiPtr createGui();
// The file loadGui reads for a given path.
std::string guiLangPath(const std::string& path);
