// SPDX-License-Identifier: GPL-3.0-or-later
// Build step: draws the 48 x 48 emblem (an orange ring around a cream disc
// with a balance beam) and writes it as a JPEG inside a C++ source file,
// with the pixels that JPEG decodes to (RGB, as DecodeJpeg reads it), and
// the same drawing at 96 x 96 as a second JPEG.
// jpeglib.h needs size_t and FILE declared before it, so the order stays.
// clang-format off
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <jpeglib.h>
// clang-format on

namespace {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Coverage of pixel (x, y) of a picture `scale` times the emblem's 48 x 48 by
// a shape given in the emblem's coordinates, from 4 x 4 samples, for smooth edges.
template <typename Inside>
double Cover(int x, int y, int scale, Inside inside) {
    int hits = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            hits += inside((x + (i + 0.5) / 4) / scale, (y + (j + 0.5) / 4) / scale) ? 1 : 0;
    return hits / 16.0;
}

constexpr int kSize = 48;

// The emblem drawn at `scale` times its size: RGB rows.
std::vector<unsigned char> Draw(int scale) {
    const int size = kSize * scale;
    const Rgb cream{255, 251, 240}, orange{255, 153, 0}, violet{152, 150, 179}, ink{60, 58, 96};
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size * size * 3));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double band = std::clamp(((y + 0.5) / scale - 0.5) / (kSize - 1), 0.0, 1.0);
            Rgb c = Mix(cream, violet, band * 0.35);
            auto dist = [](double px, double py) { return std::hypot(px - 24, py - 24); };
            c = Mix(c, orange, Cover(x, y, scale, [&](double px, double py) {
                        return dist(px, py) < 22 && dist(px, py) > 17;
                    }));
            c = Mix(c, cream,
                    Cover(x, y, scale, [&](double px, double py) { return dist(px, py) <= 17; }));
            // The beam, its post and two pans.
            c = Mix(c, ink, Cover(x, y, scale, [](double px, double py) {
                        return py > 17 && py < 19.5 && px > 11 && px < 37;
                    }));
            c = Mix(c, ink, Cover(x, y, scale, [](double px, double py) {
                        return px > 22.8 && px < 25.2 && py > 17 && py < 34;
                    }));
            c = Mix(c, ink, Cover(x, y, scale, [](double px, double py) {
                        return py > 33 && py < 35.5 && px > 17 && px < 31;
                    }));
            c = Mix(c, orange, Cover(x, y, scale, [](double px, double py) {
                        return (std::hypot(px - 13, py - 24) < 4.5 ||
                                std::hypot(px - 35, py - 24) < 4.5) &&
                               py > 23;
                    }));
            unsigned char* p = &pixels[static_cast<std::size_t>((y * size + x) * 3)];
            p[0] = static_cast<unsigned char>(std::lround(c.r));
            p[1] = static_cast<unsigned char>(std::lround(c.g));
            p[2] = static_cast<unsigned char>(std::lround(c.b));
        }
    }
    return pixels;
}

std::vector<unsigned char> Encode(std::vector<unsigned char>& pixels, int size) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* jpeg = nullptr;
    unsigned long jpeg_size = 0;
    jpeg_mem_dest(&info, &jpeg, &jpeg_size);
    info.image_width = static_cast<JDIMENSION>(size);
    info.image_height = static_cast<JDIMENSION>(size);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = &pixels[info.next_scanline * static_cast<unsigned>(size) * 3];
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<unsigned char> out(jpeg, jpeg + jpeg_size);
    jpeg_destroy_compress(&info);
    std::free(jpeg);
    return out;
}

std::vector<unsigned char> Decode(std::vector<unsigned char>& jpeg, int size) {
    jpeg_decompress_struct back{};
    jpeg_error_mgr back_errors{};
    back.err = jpeg_std_error(&back_errors);
    jpeg_create_decompress(&back);
    jpeg_mem_src(&back, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&back, TRUE);
    back.out_color_space = JCS_RGB;
    jpeg_start_decompress(&back);
    std::vector<unsigned char> decoded(static_cast<std::size_t>(size * size * 3));
    while (back.output_scanline < back.output_height) {
        JSAMPROW row = &decoded[back.output_scanline * static_cast<unsigned>(size) * 3];
        jpeg_read_scanlines(&back, &row, 1);
    }
    jpeg_finish_decompress(&back);
    jpeg_destroy_decompress(&back);
    return decoded;
}

void WriteBytes(std::ofstream& out, const char* name, const std::vector<unsigned char>& bytes) {
    out << "const std::uint8_t " << name << "[] = {";
    for (std::size_t i = 0; i < bytes.size(); ++i)
        out << (i % 16 == 0 ? "\n    " : " ") << static_cast<int>(bytes[i]) << ',';
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_emblem OUTPUT.cpp\n");
        return 2;
    }
    std::vector<unsigned char> pixels = Draw(1);
    std::vector<unsigned char> jpeg = Encode(pixels, kSize);
    // A screen of twice the pixel density shows a picture drawn at twice the
    // size, not the small one enlarged.
    std::vector<unsigned char> pixels2x = Draw(2);
    const std::vector<unsigned char> jpeg2x = Encode(pixels2x, 2 * kSize);
    const std::vector<unsigned char> decoded = Decode(jpeg, kSize);

    std::ofstream out(argv[1]);
    out << "// Written by make_emblem; do not edit.\n#include \"about/emblem.h\"\n\n";
    WriteBytes(out, "kEmblemJpeg", jpeg);
    out << "const std::size_t kEmblemJpegSize = sizeof kEmblemJpeg;\n\n";
    WriteBytes(out, "kEmblemJpeg2x", jpeg2x);
    out << "const std::size_t kEmblemJpeg2xSize = sizeof kEmblemJpeg2x;\n\n";
    WriteBytes(out, "kEmblemPixels", decoded);
    return out ? 0 : 1;
}
