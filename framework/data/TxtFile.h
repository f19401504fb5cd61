// Localized text tables: one text per line, fetched by line number from 1.
// Tables live in a language sub-folder: bdir + "txt/mainMenu.txt" is read from
// bdir + "txt/<lang>/mainMenu.txt".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"

// The language code; "en" until the entry reads data/lang.txt.
extern std::string lang;

extern const char* const BEYOND_TEXT_ARRAY;  // "(BEYOND TEXT ARRAY LENGTH!)"

class TTxtFile {
public:
    virtual ~TTxtFile() = default;
    std::vector<std::string> txt;  // UTF-8 lines in file order
    virtual int lines() const;
};

// A table that cannot be read ends the program: "Error reading from stream" on
// standard error and exit status 255, without running the exit hook (so no
// half-loaded state is saved over the player's files).
std::unique_ptr<TTxtFile> loadTxtFile(const std::string& path);  // with the language folder
std::unique_ptr<TTxtFile> loadTxtFile2(const std::string& path); // path as given
// Splits decoded text into lines: LF ends a line, CR stays, a final LF adds no line.
std::unique_ptr<TTxtFile> txtFileFromText(const std::string& utf8);
// The path loadTxtFile reads: folder + "/" + lang + "/" + file name.
std::string txtLangPath(const std::string& path);

// Line n counted from 1; "(BEYOND TEXT ARRAY LENGTH!)" outside 1..lines().
std::string readTxtData(const TTxtFile* table, int n);
inline std::string readTxtData(const std::unique_ptr<TTxtFile>& table, int n) { return readTxtData(table.get(), n); }
inline std::string readTxtData(const TTxtFile& table, int n) { return readTxtData(&table, n); }

// Loads an image; on failure shows a notice and returns null.
platform::ImagePtr loadImage2(const std::string& url, int flags = -1);
