/*
 * Loads an image and, when loading returns null, shows a notice naming the path.
 */
#include "play/ReportedImage.h"

#include "platform/App.h"

platform::ImagePtr loadReportedImage(const std::string& path) {
    platform::ImagePtr img = platform::loadImage(path);
    if (!img) platform::notice("Couldn't load image file: " + path);
    return img;
}
