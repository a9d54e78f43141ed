// SPDX-License-Identifier: GPL-3.0-or-later
// Build-time tool: packs the rendered icon PNGs into one Windows icon file,
// each size stored as the PNG it is (what Windows Vista and later read), so
// that Explorer and the taskbar show the program's own icon.
//
//   trelvane-ico <output.ico> <icon.png>...

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Picture
{
    std::uint32_t width;
    std::uint32_t height;
    std::vector<char> png;
};

std::uint32_t bigEndian32(const std::vector<char>& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The size from the PNG's header chunk, which must come first.
Picture readPng(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    static const char Signature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || std::string(bytes.data(), 8) != std::string(Signature, 8)
        || std::string(bytes.data() + 12, 4) != "IHDR")
        throw std::runtime_error(path + " is not a PNG picture");
    const std::uint32_t width = bigEndian32(bytes, 16);
    const std::uint32_t height = bigEndian32(bytes, 20);
    if (width == 0 || width > 256 || height == 0 || height > 256)
        throw std::runtime_error(path + ": an icon is 1 to 256 pixels each way");
    return {width, height, std::move(bytes)};
}

void put16(std::string& out, std::uint32_t value)
{
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// ICONDIR, one ICONDIRENTRY a picture, then the pictures; 256 is written 0.
std::string iconFile(const std::vector<Picture>& pictures)
{
    std::string out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<std::uint32_t>(pictures.size()));
    auto offset = static_cast<std::uint32_t>(6 + 16 * pictures.size());
    for (const Picture& picture : pictures) {
        out.push_back(static_cast<char>(picture.width & 0xFF));
        out.push_back(static_cast<char>(picture.height & 0xFF));
        out.push_back(0); // no palette
        out.push_back(0);
        put16(out, 1); // colour planes
        put16(out, 32); // bits a pixel
        put32(out, static_cast<std::uint32_t>(picture.png.size()));
        put32(out, offset);
        offset += static_cast<std::uint32_t>(picture.png.size());
    }
    for (const Picture& picture : pictures)
        out.append(picture.png.data(), picture.png.size());
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: trelvane-ico <output.ico> <icon.png>...\n");
        return 2;
    }
    try {
        std::vector<Picture> pictures;
        for (int i = 2; i < argc; ++i)
            pictures.push_back(readPng(argv[i]));
        const std::string icon = iconFile(pictures);
        std::ofstream out(argv[1], std::ios::binary);
        out.write(icon.data(), static_cast<std::streamsize>(icon.size()));
        if (!out.flush())
            throw std::runtime_error(std::string("cannot write ") + argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "trelvane-ico: %s\n", error.what());
        return 1;
    }
    return 0;
}
