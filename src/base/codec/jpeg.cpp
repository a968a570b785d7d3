#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#include "base/codec/pictures.h"
#include "base/error.h"

namespace tarnwick {

namespace {

// libjpeg reports a fault through its error manager, which must not return. Ours jumps back into
// the function that armed it, past libjpeg's frames and the callbacks here. So the functions that
// arm it, and the callbacks, hold no object with a destructor, and they change nothing that they
// read after the jump.

/// A progressive picture takes a pass over its pixels for every scan, and a few normally do. More
/// than this would only spend the frame.
constexpr int maxScans = 256;

struct Errors {
    jpeg_error_mgr manager; ///< First, so that libjpeg's pointer to it points to the whole.
    std::jmp_buf escape;
    char reason[JMSG_LENGTH_MAX] = "";
};

Errors& ErrorsOf(j_common_ptr jpeg) {
    return *reinterpret_cast<Errors*>(jpeg->err);
}

[[noreturn]] void Escape(j_common_ptr jpeg) {
    std::longjmp(ErrorsOf(jpeg).escape, 1);
}

/// Keeps libjpeg's text of the fault that it reports, for the error that the reader throws.
[[noreturn]] void EscapeWithReason(j_common_ptr jpeg) {
    jpeg->err->format_message(jpeg, ErrorsOf(jpeg).reason);
    Escape(jpeg);
}

/// Traces are dropped. A warning means that the data is corrupt and libjpeg would make up the
/// rest, so the picture is refused instead.
void OnMessage(j_common_ptr jpeg, int level) {
    if (level < 0) EscapeWithReason(jpeg);
}

void OnProgress(j_common_ptr jpeg) {
    if (reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number <= maxScans) return;
    std::snprintf(ErrorsOf(jpeg).reason, JMSG_LENGTH_MAX, "more than %d scans", maxScans);
    Escape(jpeg);
}

bool ReadHeader(jpeg_decompress_struct& jpeg, std::string_view bytes) {
    if (setjmp(reinterpret_cast<Errors*>(jpeg.err)->escape)) return false;
    jpeg_create_decompress(&jpeg);
    jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    return jpeg_read_header(&jpeg, TRUE) == JPEG_HEADER_OK;
}

bool ReadRows(jpeg_decompress_struct& jpeg, JSAMPROW* rows) {
    if (setjmp(reinterpret_cast<Errors*>(jpeg.err)->escape)) return false;
    const bool isInk = jpeg.jpeg_color_space == JCS_CMYK || jpeg.jpeg_color_space == JCS_YCCK;
    jpeg.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&jpeg);
    if (jpeg.output_components != 4) return false;
    while (jpeg.output_scanline < jpeg.output_height) {
        if (jpeg_read_scanlines(&jpeg, rows + jpeg.output_scanline, 1) != 1) return false;
    }
    return true;
}

/// A round(x × y / 255) that needs no division.
std::uint8_t Product(unsigned x, unsigned y) {
    const unsigned t = x * y + 128;
    return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
}

/// Photoshop writes CMYK inverted, 0 for full ink, and marks its files; others write it plain.
void InkToLight(Image& image, bool isInverted) {
    const unsigned invert = isInverted ? 0 : 255;
    for (Color32& pixel : image.pixels) {
        const unsigned key = pixel.a ^ invert;
        pixel = {Product(pixel.r ^ invert, key), Product(pixel.g ^ invert, key),
                 Product(pixel.b ^ invert, key), 255};
    }
}

/// Owns libjpeg's state for one picture.
class Reader {
public:
    Reader() {
        jpeg.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = EscapeWithReason;
        errors.manager.emit_message = OnMessage;
        progress.progress_monitor = OnProgress;
    }

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    ~Reader() { jpeg_destroy_decompress(&jpeg); }

    Image Read(std::string_view bytes) {
        if (!ReadHeader(jpeg, bytes)) throw Damaged("the file holds no picture");
        jpeg.progress = &progress;
        Image image(static_cast<int>(jpeg.image_width), static_cast<int>(jpeg.image_height));
        std::vector<std::uint8_t*> rows = RowsFromTheTop(image);
        if (!ReadRows(jpeg, rows.data())) throw Damaged("its pixels cannot be read");
        if (jpeg.output_width != jpeg.image_width) throw Damaged("its rows are not as wide as it");
        if (jpeg.out_color_space == JCS_CMYK) InkToLight(image, jpeg.saw_Adobe_marker);
        return image;
    }

private:
    /// With libjpeg's reason where it gave one, else `otherwise`.
    Error Damaged(const char* otherwise) const {
        return Error("{}: {}", PictureErrors::damagedJpeg,
                     errors.reason[0] ? errors.reason : otherwise);
    }

    Errors errors;
    jpeg_progress_mgr progress{};
    jpeg_decompress_struct jpeg{};
};

} // namespace

Image ReadJpeg(std::string_view bytes) {
    return Reader().Read(bytes);
}

} // namespace tarnwick
