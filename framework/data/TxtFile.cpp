/*
 * Reads line-per-entry text tables and hands out their lines by number, and loads images with a
 * notice when loading fails. loadTxtFile turns a path into its language-folder path through the
 * shared lang, loadTxtFile2 reads that file and hands the text to txtFileFromText, and readTxtData
 * fetches a line with a range check.
 */
#include "framework/data/TxtFile.h"

#include <cstdio>
#include <cstdlib>

#include "framework/data/ShippedFiles.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/Report.h"

std::string lang = "en";

const char* const BEYOND_TEXT_ARRAY = "(BEYOND TEXT ARRAY LENGTH!)";

int TTxtFile::lines() const { return static_cast<int>(txt.size()); }

std::string txtLangPath(const std::string& path) {
    // Only the last "/" splits folder from file: "txt/menu/a.txt" gives "txt/menu/en/a.txt"; a
    // path with no slash, "a.txt", gives "/en/a.txt".
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return folder + "/" + lang + "/" + file;
}

std::unique_ptr<TTxtFile> txtFileFromText(const std::string& utf8) {
    auto table = std::make_unique<TTxtFile>();
    std::string line;
    for (char c : utf8) {
        if (c == '\n') {
            table->txt.push_back(std::move(line));
            // The line was moved from, so it is cleared to start the next line from empty.
            // "a\n\nb" gives three lines, the middle one empty.
            line.clear();
        } else {
            line.push_back(c);
        }
    }
    // Text after the last LF is kept only when it is non-empty, so "a\nb\n" gives two lines, not
    // three.
    if (!line.empty()) table->txt.push_back(std::move(line));
    return table;
}

std::unique_ptr<TTxtFile> loadTxtFile2(const std::string& path) {
    std::string text;
    if (!platform::readTextFile(path, text)) {
        // Every table the game reads ships with it, so a missing one means a broken
        // install: stop at once, without saving state that was never loaded whole.
        std::fflush(stdout);
        platform::warn("Error reading from stream: the text table " + path + " cannot be read");
        stopForShippedFile(path, shippedFaultAt(path), 255);
    }
    return txtFileFromText(text);
}

std::unique_ptr<TTxtFile> loadTxtFile(const std::string& path) { return loadTxtFile2(txtLangPath(path)); }

std::string readTxtData(const TTxtFile* table, int n) {
    // Lines count from 1. n = 1 reads txt[0], n = lines() reads the last line. A null table, or n
    // of 0, below 0 or past the end, gives the marker text.
    if (!table || n < 1 || n > table->lines()) return BEYOND_TEXT_ARRAY;
    return table->txt[static_cast<size_t>(n - 1)];
}

platform::ImagePtr loadImage2(const std::string& url, int flags) {
    // A flags value of -1 means the platform's default loading flags.
    platform::ImagePtr img = platform::loadImage(url, flags == -1 ? platform::IMG_DEFAULT : flags);
    if (!img) platform::notice("Couldn't load image file: " + url + " - program will probably crash!");
    return img;
}
