#include <array>
#include <cstdio>
#include <cstring>

#include <png.h>

#include "base/codec/pictures.h"
#include "base/error.h"

namespace tarnwick {

namespace {

// libpng reports a fault by a jump back into the function that armed it, past its own frames and
// the callbacks here. So the functions that arm it, and the callbacks, hold no object with a
// destructor, and they change nothing that they read after the jump.

struct Input {
    const png_byte* bytes;
    std::size_t size;
    std::size_t read = 0;
};

void ReadInput(png_structp png, png_bytep into, std::size_t count) {
    Input& input = *static_cast<Input*>(png_get_io_ptr(png));
    if (count > input.size - input.read) png_error(png, "the file ends too soon");
    std::memcpy(into, input.bytes + input.read, count);
    input.read += count;
}

/// libpng's reason for giving up. Its text may lie in a frame that the jump leaves, so it is
/// copied, cut to this length.
using Reason = std::array<char, 256>;

[[noreturn]] void Escape(png_structp png, png_const_charp text) {
    Reason& reason = *static_cast<Reason*>(png_get_error_ptr(png));
    std::snprintf(reason.data(), reason.size(), "%s", text ? text : "no reason given");
    png_longjmp(png, 1);
}

/// A warning is about a chunk that is left out, or a fault that libpng passes over: a transparency
/// or palette that the kind of picture has no use for, or compressed data after the last row. The
/// pixels still come whole.
void IgnoreWarning(png_structp, png_const_charp) {}

/// Up to the first pixels. Pixel memory is taken only later, once the size has been judged.
bool ReadHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

/// 8-bit RGBA from every kind of PNG: 16-bit channels keep their high byte, a palette or grey is
/// spread to RGB, a transparent colour (tRNS) becomes alpha, and the rest is opaque.
bool ReadRows(png_structp png, png_infop info, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != png_get_image_width(png, info) * sizeof(Color32))
        png_error(png, "the rows are not RGBA");
    png_read_image(png, rows);
    return true;
}

/// Every chunk but the header, palette, transparency, pixels and end, as libpng counts them.
constexpr int everyOptionalChunk = -1;

/// Owns libpng's state for one picture.
class Reader {
public:
    explicit Reader(std::string_view bytes)
        : input{reinterpret_cast<const png_byte*>(bytes.data()), bytes.size()},
          png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &reason, Escape, IgnoreWarning)),
          info(png ? png_create_info_struct(png) : nullptr) {
        if (!info) {
            png_destroy_read_struct(&png, &info, nullptr);
            throw Error("libpng cannot start");
        }
        png_set_read_fn(png, &input, ReadInput);
        // The size is judged by `Image`, which tells what it refused.
        png_set_user_limits(png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
        // libpng takes the memory for a whole chunk before it reads the chunk, so a header alone
        // could ask for 2 GiB. No chunk is larger than the file that holds it, so libpng is given
        // no more than that for one.
        png_set_chunk_malloc_max(png, bytes.size());
        // Texts, colour profiles and the other notes about a picture change none of its pixels
        // here. They are passed over unread, so that they neither take memory nor, when they are
        // faulty, refuse a picture that is whole.
        png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, everyOptionalChunk);
    }

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

    Image Read() {
        constexpr std::size_t signatureSize = 8;
        if (input.size < signatureSize || png_sig_cmp(input.bytes, 0, signatureSize) != 0)
            throw Error(PictureErrors::noPicture);
        if (!ReadHeader(png, info)) throw Damaged();
        Image image(static_cast<int>(png_get_image_width(png, info)),
                    static_cast<int>(png_get_image_height(png, info)));
        std::vector<std::uint8_t*> rows = RowsFromTheTop(image);
        if (!ReadRows(png, info, rows.data())) throw Damaged();
        return image;
    }

private:
    Error Damaged() const { return Error("{}: {}", PictureErrors::damagedPng, reason.data()); }

    Input input;
    Reason reason{};
    png_structp png;
    png_infop info;
};

} // namespace

Image ReadPng(std::string_view bytes) {
    return Reader(bytes).Read();
}

} // namespace tarnwick
