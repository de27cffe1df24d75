// SPDX-License-Identifier: GPL-3.0-or-later
// The About box's emblem: a 48 x 48 JPEG written at build time, and its
// drawing at twice the size.
#pragma once

#include <cstddef>
#include <cstdint>

extern const std::uint8_t kEmblemJpeg[];
extern const std::size_t kEmblemJpegSize;
/// The same emblem drawn at 96 x 96, for screens of twice the pixel density.
extern const std::uint8_t kEmblemJpeg2x[];
extern const std::size_t kEmblemJpeg2xSize;

/// The same JPEG decoded at build time: kEmblemSize rows of kEmblemSize 8-bit
/// RGB pixels. The window icon is made from these, so that opening the
/// window needs no JPEG decoder (libjpeg's pages alone are half a megabyte).
inline constexpr int kEmblemSize = 48;
extern const std::uint8_t kEmblemPixels[];
