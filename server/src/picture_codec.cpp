/*
 * Decodes an uploaded PNG or JPEG into a raw pixel buffer, shrinks it by area averaging, and
 * writes a new file of the same format from those pixels alone. reencode_picture chooses the path
 * from the leading signature bytes. decode_png always yields 4-channel RGBA and decode_jpeg
 * 3-channel RGB, and each encoder assumes the channel count of its matching decoder. Both decoders
 * check the side and pixel limits before the pixel buffer is sized. libjpeg errors and
 * corrupt-data warnings become a longjmp back into the function that owns the libjpeg state, which
 * releases that state and returns failure.
 */
#include "picture_codec.h"

#include <png.h>
// jpeglib.h needs FILE and size_t declared first.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace shop {

namespace {

// Pictures claiming more pixels than this are refused before any memory is set aside for them.
constexpr std::uint64_t kMaxPixels = 16'000'000;
// Each side is capped as well: 12,000 x 1,333 passes both limits, while 12,000 x 1,400 passes the
// side cap but fails the pixel cap.
constexpr int kMaxSideIn = 12'000;

// Rows run top to bottom, each width*channels bytes with no padding, so data.size() is
// width*height*channels.
struct Pixels {
    int width = 0;
    int height = 0;
    int channels = 0; // 3 (RGB) or 4 (RGBA)
    std::vector<unsigned char> data;
};

// Reads the header first so the size limits apply before any pixel memory is set aside, then has
// libpng convert whatever colour type is stored into 8-bit RGBA.
bool decode_png(std::string_view in, Pixels &out)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, in.data(), in.size()))
        return false;
    // The 64-bit product keeps width*height from wrapping around in 32 bits.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSideIn || image.height > kMaxSideIn
        || std::uint64_t{image.width} * image.height > kMaxPixels) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.channels = 4;
    // PNG_IMAGE_SIZE depends on the format set just above, 4 bytes per pixel here, so the format
    // must be set before the resize.
    out.data.resize(PNG_IMAGE_SIZE(image));
    // Fails on a broken chunk, a bad checksum or data that ends early.
    if (!png_image_finish_read(&image, nullptr, out.data.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// mgr must stay the first member, because jpeg_fail casts cinfo->err, which points at mgr, back to
// the whole JpegError to reach jump.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Takes the place of libjpeg's default error_exit, which would end the process, and jumps back to
// the setjmp in whichever function owns cinfo.
[[noreturn]] void jpeg_fail(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<JpegError *>(cinfo->err)->jump, 1);
}

// libjpeg carries on over damaged data with a warning; here a warning refuses the picture.
void jpeg_message(j_common_ptr cinfo, int level)
{
    // Negative levels are warnings about corrupt data; levels 0 and above are trace messages and
    // are ignored.
    if (level < 0)
        jpeg_fail(cinfo);
}

// No C++ object with a destructor is created between setjmp and the calls that may jump back to it.
bool decode_jpeg(std::string_view in, int maxSide, Pixels &out)
{
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    err.mgr.emit_message = jpeg_message;
    // setjmp returns nonzero when jpeg_fail jumps back from any later libjpeg call; the
    // decompressor is released here before failing.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    // The source reads directly from the upload's bytes, so the upload must outlive the
    // decompressor.
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(in.data()), static_cast<unsigned long>(in.size()));
    // Only grayscale, YCbCr and RGB sources are accepted, so the conversion to JCS_RGB always
    // gives three components; CMYK and YCCK are refused.
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.image_width == 0 || cinfo.image_height == 0
        || cinfo.image_width > kMaxSideIn || cinfo.image_height > kMaxSideIn
        || (cinfo.jpeg_color_space != JCS_GRAYSCALE && cinfo.jpeg_color_space != JCS_YCbCr && cinfo.jpeg_color_space != JCS_RGB)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = JCS_RGB;
    // The decoder scales by 1/2, 1/4 or 1/8 cheaply; keep the longer side at least maxSide.
    const unsigned longer = std::max(cinfo.image_width, cinfo.image_height);
    unsigned denom = 1;
    // Example: a longer side of 4000 with maxSide 512 gives 4000/2 = 2000 and 4000/4 = 1000, both
    // at least 512, then 4000/8 = 500, which stops the loop; denom is 4, the decode is 1000 pixels
    // long, and shrink averages that down to 512.
    while (denom < 8 && longer / (denom * 2) >= static_cast<unsigned>(maxSide))
        denom *= 2;
    cinfo.scale_num = 1;
    cinfo.scale_denom = denom;
    // Only after this call do output_width and output_height include the scaling, so the pixel
    // limit below applies to the decoded size.
    jpeg_start_decompress(&cinfo);
    // The row stride used below assumes exactly 3 components per pixel.
    if (std::uint64_t{cinfo.output_width} * cinfo.output_height > kMaxPixels || cinfo.output_components != 3) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    out.width = static_cast<int>(cinfo.output_width);
    out.height = static_cast<int>(cinfo.output_height);
    out.channels = 3;
    out.data.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 3);
    // Each call decodes one scanline straight into its row of out.data.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.data.data() + static_cast<std::size_t>(cinfo.output_scanline) * static_cast<std::size_t>(out.width) * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// Area average down to at most maxSide on the longer side; smaller pictures are left as they are.
Pixels shrink(Pixels in, int maxSide)
{
    // Each output pixel is the mean of the block of input pixels that maps onto it.
    const int longer = std::max(in.width, in.height);
    if (longer <= maxSide)
        return in;
    Pixels out;
    // The aspect ratio is kept, rounded down, with each side at least 1: 1000 x 600 with maxSide
    // 512 becomes 512 x 307.
    out.width = std::max(1, static_cast<int>(std::int64_t{in.width} * maxSide / longer));
    out.height = std::max(1, static_cast<int>(std::int64_t{in.height} * maxSide / longer));
    out.channels = in.channels;
    out.data.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * static_cast<std::size_t>(out.channels));
    const auto n = static_cast<std::size_t>(in.channels);
    for (int y = 0; y < out.height; ++y) {
        // Output row y covers input rows y0 up to but not including y1; the max guarantees a block
        // at least one row high.
        const int y0 = static_cast<int>(std::int64_t{y} * in.height / out.height);
        const int y1 = std::max(y0 + 1, static_cast<int>(std::int64_t{y + 1} * in.height / out.height));
        for (int x = 0; x < out.width; ++x) {
            const int x0 = static_cast<int>(std::int64_t{x} * in.width / out.width);
            const int x1 = std::max(x0 + 1, static_cast<int>(std::int64_t{x + 1} * in.width / out.width));
            std::uint64_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx)
                    for (std::size_t c = 0; c < n; ++c)
                        sum[c] += in.data[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(in.width) + static_cast<std::size_t>(sx)) * n + c];
            // Adding count/2 before dividing rounds to the nearest value: a sum of 5 over 2 pixels
            // gives 3.
            const auto count = static_cast<std::uint64_t>(y1 - y0) * static_cast<std::uint64_t>(x1 - x0);
            for (std::size_t c = 0; c < n; ++c)
                out.data[(static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)) * n + c]
                    = static_cast<unsigned char>((sum[c] + count / 2) / count);
        }
    }
    return out;
}

// Expects 4-channel RGBA pixels, as decode_png produces.
std::optional<std::string> encode_png(const Pixels &p)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(p.width);
    image.height = static_cast<png_uint_32>(p.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A first pass asks libpng for the compressed size, so the output string is allocated once.
    if (!png_image_write_get_memory_size(image, size, 0, p.data.data(), 0, nullptr))
        return std::nullopt;
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, p.data.data(), 0, nullptr))
        return std::nullopt;
    // The second call stores the number of bytes actually written in size.
    out.resize(size);
    return out;
}

// Expects 3-channel RGB rows. jpeg_mem_dest allocates the output buffer itself; buffer and size
// are references so a buffer allocated before a failure still reaches encode_jpeg, which frees it.
bool encode_jpeg_into(const Pixels &p, unsigned char *&buffer, unsigned long &size)
{
    jpeg_compress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = jpeg_fail;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(p.width);
    cinfo.image_height = static_cast<JDIMENSION>(p.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    // Quality 88 on libjpeg's 0 to 100 scale; TRUE keeps the quantization tables within baseline
    // limits.
    jpeg_set_quality(&cinfo, 88, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char *>(p.data.data()) + static_cast<std::size_t>(cinfo.next_scanline) * static_cast<std::size_t>(p.width) * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

// Copies the compressed bytes into a string and frees libjpeg's buffer whether encoding succeeded
// or not.
std::optional<std::string> encode_jpeg(const Pixels &p)
{
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    const bool ok = encode_jpeg_into(p, buffer, size);
    std::optional<std::string> out;
    if (ok && buffer)
        out.emplace(reinterpret_cast<const char *>(buffer), size);
    std::free(buffer);
    return out;
}

} // namespace

// The 8-byte PNG signature selects the PNG path and a leading FF D8 selects JPEG; anything else
// yields nullopt. A JPEG is shrunk in two stages, first by the decoder's cheap scaling and then by
// shrink.
std::optional<Picture> reencode_picture(std::string_view upload, int maxSide)
{
    static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
    Pixels pixels;
    if (upload.substr(0, kPng.size()) == kPng) {
        if (!decode_png(upload, pixels))
            return std::nullopt;
        if (auto out = encode_png(shrink(std::move(pixels), maxSide)))
            return Picture{"image/png", std::move(*out)};
        return std::nullopt;
    }
    // At least 4 bytes are required before the JPEG decoder is tried.
    if (upload.size() > 3 && static_cast<unsigned char>(upload[0]) == 0xFF && static_cast<unsigned char>(upload[1]) == 0xD8) {
        if (!decode_jpeg(upload, maxSide, pixels))
            return std::nullopt;
        if (auto out = encode_jpeg(shrink(std::move(pixels), maxSide)))
            return Picture{"image/jpeg", std::move(*out)};
    }
    return std::nullopt;
}

} // namespace shop
