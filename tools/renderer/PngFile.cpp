// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/renderer/PngFile.h"

#include <QImage>
#include <QString>

#include <filesystem>
#include <system_error>

namespace PngFile {
namespace {

// Each write overload copies its picture into a QImage of matching format, then ends here, where
// the folder is made and the PNG encoded. The error code is tested, not the return value, because
// create_directories also returns false when the folder already exists.
bool save(const QImage& image, const std::string& fileName)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(fileName).parent_path(), error);
    if (error)
        return false;
    return image.save(QString::fromStdString(fileName), "PNG");
}

} // namespace

bool write(const RgbImage& image, const std::string& fileName)
{
    QImage out(image.width(), image.height(), QImage::Format_RGB888);
    for (int y = 0; y < image.height(); ++y) {
        // Fetched for each row because QImage pads rows to four bytes: at width 5, 15 bytes of RGB
        // take 16.
        uchar* line = out.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const Rgb c = image.pixel(x, y);
            line[3 * x] = c.Red;
            line[3 * x + 1] = c.Green;
            line[3 * x + 2] = c.Blue;
        }
    }
    return save(out, fileName);
}

bool write(const IndexedImage& image, const std::string& fileName)
{
    QImage out(image.Width, image.Height, QImage::Format_Indexed8);
    QList<QRgb> table;
    // Palette order must be kept, since the pixels store positions in this table.
    for (const Rgb c : image.Palette)
        table.push_back(qRgb(c.Red, c.Green, c.Blue));
    out.setColorTable(table);
    for (int y = 0; y < image.Height; ++y) {
        uchar* line = out.scanLine(y);
        for (int x = 0; x < image.Width; ++x)
            line[x] = image.Indices[static_cast<std::size_t>(y * image.Width + x)];
    }
    return save(out, fileName);
}

bool write(const RgbaImage& image, const std::string& fileName)
{
    // Not the premultiplied format: colours go in unscaled by alpha.
    QImage out(image.Width, image.Height, QImage::Format_ARGB32);
    for (int y = 0; y < image.Height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < image.Width; ++x) {
            // Row-major, shared by both arrays: at width 4, x 1, y 2 gives 9.
            const auto index = static_cast<std::size_t>(y * image.Width + x);
            const Rgb c = image.Colours[index];
            line[x] = qRgba(c.Red, c.Green, c.Blue, image.Alphas[index]);
        }
    }
    return save(out, fileName);
}

} // namespace PngFile
