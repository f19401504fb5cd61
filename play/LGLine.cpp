#include "play/LGLine.h"

#include "play/ReportedImage.h"

platform::ImagePtr TLGLine::img[3];

int LGSetup(const std::string& path0, const std::string& path1, const std::string& path2) {
    TLGLine::img[0] = loadReportedImage(path0);
    TLGLine::img[1] = loadReportedImage(path1);
    TLGLine::img[2] = loadReportedImage(path2);
    const int h0 = platform::imageHeight(TLGLine::img[0]);
    platform::setHandle(TLGLine::img[0], static_cast<float>(platform::imageWidth(TLGLine::img[0]) - 1),
                        static_cast<float>(h0 / 2));
    platform::setHandle(TLGLine::img[1], 0, static_cast<float>(h0 / 2));
    platform::setHandle(TLGLine::img[2], 0, static_cast<float>(h0 / 2));
    return 0;
}
