/*
 * Sends each report to standard output or standard error through one helper that writes the whole
 * text and flushes straight away.
 */
#include "platform/Report.h"

#include <cstdio>

namespace platform {

namespace {

void put(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

void say(const std::string& line) { put(stdout, line + "\n"); }

void sayText(const std::string& text) { put(stdout, text); }

void warn(const std::string& line) { put(stderr, line + "\n"); }

}  // namespace platform
