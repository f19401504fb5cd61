// The skin of the framed widgets: nine window frame pieces, the menu bar's
// three pieces with its height and title colours, the nine pieces of a
// drop-down box, and the slider's track, thumb and arrow pictures.
//
// A theme is read from a group::entry theme file that a THEME declaration of a
// layout names. Every theme read in the run is kept, in the GUI that declared
// it and in the program-wide RGM_ThemesList, and the newest one is remembered
// in TTheme::_theme as the fallback of windows and bars that name none.
//
//   TEMAT {
//   	OKNO { leftUp Up rightUp right rightdown down leftdown left srodek }
//   	BELKA { lewo srodek prawo  textRGB outLineRGB backRGB  LU U RU R RD D LD L Middle }
//   	SUWAK { przyciskGora przyciskDol pasekGora pasekSrodek pasekDol suwakGora suwakSrodek suwakDol }
//   }
//
// Picture values are paths under the data root; colours are three numbers.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "framework/gui/RGB.h"
#include "framework/gui/SimpleEntry.h"
#include "platform/Graphics.h"

class TGui;
class TRCMFile;

class TTheme;
using TThemePtr = std::shared_ptr<TTheme>;

class TTheme {
public:
    virtual ~TTheme() = default;

    std::string id;  // upper-cased name, the key of getTheme
    // Window frame, in this order: top-left corner, top edge, top-right corner,
    // right edge, bottom-right corner, bottom edge, bottom-left corner, left
    // edge, centre. Loading puts the handles of the right-hand and bottom
    // pieces on the corner that meets the window's edge.
    std::array<platform::ImagePtr, 9> oknoImg;
    // Slider track (0 top, 1 middle, 2 bottom) and thumb (3 top, 4 middle, 5 bottom).
    std::array<platform::ImagePtr, 6> suwak;
    std::array<std::string, 2> suwakUrl;            // arrow strips as the file names them (0 up, 1 down)
    std::array<platform::ImagePtr, 2> _suwakImg;    // arrow strips, four cells each
    std::array<platform::ImagePtr, 3> bar;          // menu bar: left cap, middle, right cap
    std::array<platform::ImagePtr, 9> rect;         // drop-down box, same order as oknoImg
    int barHeight = 0;                              // height of every bar built with the theme
    TRGBPtr backRGB;     // highlight behind a bar title under the pointer
    TRGBPtr textRGB;     // bar titles' text
    TRGBPtr outLineRGB;  // read and kept; nothing draws with it
    std::string remPath;

    // Reads the window, bar and box parts from the theme file at exactly path.
    // The slider part is not read here (see loadSuwakGFX).
    virtual int loadTheme(const std::string& path);
    virtual int loadBelkaGFX(TRCMFile& file);
    // The slider part. Nothing in the game's loading calls it.
    virtual int loadSuwakGFX(TRCMFile& file);
    virtual int loadWindowGFX(TRCMFile& file);

    // A THEME declaration: its URL (the first one) names the theme file under
    // the data root. Registers a new theme and builds no widget. Returns 0.
    static int createFromList(const std::string& name, const TEntryList& entries, TGui& gui);

    // The theme read last anywhere in the program; empty until one is read.
    static TThemePtr _theme;
};

// Every theme read during the run, in load order; nothing removes one.
extern std::vector<TThemePtr> RGM_ThemesList;

// Creates a theme from the file at path, names it, registers it with gui (when
// given) and RGM_ThemesList, and makes it TTheme::_theme. Never null: a missing
// file gives a theme without pictures and with black colours.
TThemePtr loadGuiTheme(const std::string& name, const std::string& path, TGui* gui);

// The first theme of that name (any letter case) in gui's list, then in
// RGM_ThemesList; null when there is none.
TThemePtr getTheme(const std::string& name, TGui* gui);
