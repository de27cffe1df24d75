// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding the JPEG pictures compiled into the program with libjpeg.
#pragma once

#include <QImage>
#include <cstddef>
#include <cstdint>

/// The picture, or a null image when the bytes are not a JPEG libjpeg can read.
QImage DecodeJpeg(const std::uint8_t* data, std::size_t size);
