// The level screen's images: every one is content the screen needs, so one
// that does not load is reported in a notice naming its path. The image is
// then null, and drawing it draws nothing.
#pragma once

#include <string>

#include "platform/Graphics.h"

platform::ImagePtr loadReportedImage(const std::string& path);
