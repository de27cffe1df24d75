// SPDX-License-Identifier: GPL-3.0-or-later
// The emblem decoder on damaged bytes: libjpeg's fatal errors must come back
// as a null image, never end the program, and its warnings stay quiet.
#include "about/jpeg_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "about/emblem.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Emblem() { return Bytes(kEmblemJpeg, kEmblemJpeg + kEmblemJpegSize); }

// Position of the first marker 0xFF `code` after the start of image.
std::size_t Marker(const Bytes& b, std::uint8_t code) {
    for (std::size_t i = 2; i + 1 < b.size(); ++i)
        if (b[i] == 0xFF && b[i + 1] == code) return i;
    ADD_FAILURE() << "no marker " << int{code};
    return 0;
}

TEST(DecodeJpeg, DamagedBytesGiveANullImageOrTheWholePicture) {
    const struct {
        const char* label;
        std::function<Bytes()> bytes;
        bool readable;  // libjpeg recovers: the whole 48 x 48 picture, damage and all
        // clang-format off
    } cases[] = {
        {"Intact",            [] { return Emblem(); },                                      true},
        {"Empty",             [] { return Bytes{}; },                                       false},
        {"NotAJpeg",          [] { return Bytes{'P', 'N', 'G', 0, 1, 2, 3, 4}; },           false},
        {"StartMarkerOnly",   [] { return Bytes{0xFF, 0xD8}; },                             false},
        {"CutInTheHeader",    [] { Bytes b = Emblem(); b.resize(Marker(b, 0xC0) + 4); return b; }, false},
        {"ZeroHeight",        [] { Bytes b = Emblem(); const std::size_t f = Marker(b, 0xC0);
                                   b[f + 5] = 0; b[f + 6] = 0; return b; },                 false},
        {"CutInTheScan",      [] { Bytes b = Emblem(); b.resize(Marker(b, 0xDA) + 40); return b; }, true},
        {"ZeroedScanData",    [] { Bytes b = Emblem(); const std::size_t s = Marker(b, 0xDA) + 20;
                                   for (std::size_t i = s; i < s + 40 && i + 2 < b.size(); ++i)
                                       if (b[i] != 0xFF && b[i - 1] != 0xFF) b[i] = 0;
                                   return b; },                                             true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const Bytes bytes = c.bytes();
        const QImage image = DecodeJpeg(bytes.data(), bytes.size());
        EXPECT_EQ(image.isNull(), !c.readable);
        if (c.readable) {
            EXPECT_EQ(image.size(), QSize(48, 48));
        }
    }
}

// The window icon is made from the pixels written at build time; they must be
// the emblem exactly as the About box decodes it.
TEST(DecodeJpeg, BuildTimePixelsAreTheDecodedEmblem) {
    const QImage decoded = DecodeJpeg(kEmblemJpeg, kEmblemJpegSize);
    const QImage pixels(kEmblemPixels, kEmblemSize, kEmblemSize, kEmblemSize * 3,
                        QImage::Format_RGB888);
    ASSERT_EQ(decoded.format(), QImage::Format_RGB888);
    EXPECT_EQ(decoded, pixels);
}

}  // namespace
