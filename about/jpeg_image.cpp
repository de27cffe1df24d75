// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/jpeg_image.h"

// jpeglib.h needs size_t and FILE declared before it, so the order stays.
// clang-format off
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// clang-format on

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return;
// jumping back to DecodeJpeg turns it into a null image.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf back;
};

[[noreturn]] void OnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->back, 1);
}

void Silent(j_common_ptr, int) {}

}  // namespace

QImage DecodeJpeg(const std::uint8_t* data, std::size_t size) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnError;
    errors.base.emit_message = Silent;
    QImage image;  // declared before setjmp so a jump leaves it intact
    if (setjmp(errors.back) != 0) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}
