/*
 * Checks that pictures decode to the expected pixels, and that damaged or oversized ones fail with
 * a clear error. Small pictures are built from a few colours, written by the support code as many
 * kinds of PNG and JPEG, and compared after decoding. Other helpers edit a finished PNG at byte
 * level, so that a test can plant one fault and keep the rest of the file valid. PNG results must
 * match exactly, while JPEG results may differ slightly. The last test feeds mutated files and
 * accepts either a picture or an `Error`.
 */
#include "base/image.h"

#include <png.h>

#include "base/codec/digest.h"
#include "base/codec/pictures.h"
#include "base/error.h"
#include "support/base/allocations.h"
#include "support/base/base_fixture.h"
#include "support/base/mutations.h"
#include "support/base/picture_files.h"

namespace tarnwick {

namespace {

/// `width` x `height`, the colours over and over from the bottom left.
Image Picture(std::initializer_list<Color32> colors, int width = 5, int height = 3) {
    // The default width of 5 is no multiple of 2, 3 or 4, so with that many different colours
    // neighbouring rows start with different ones and a mixed-up row order shows.
    Image image(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = colors.begin()[i % colors.size()];
    return image;
}

Color32 Grey(std::uint8_t value, std::uint8_t alpha = 255) {
    return {value, value, value, alpha};
}

/// Four flat squares, which a JPEG keeps well away from their edges.
Image Squares(std::initializer_list<Color32> colors) {
    constexpr int side = 16;
    Image image(2 * side, 2 * side);
    // The squares go to (0, 0), (16, 0), (0, 16) and (16, 16) in the order of the colours.
    for (int i = 0; i < 4; ++i)
        image.Paste(Image(side, side, colors.begin()[i]), i % 2 * side, i / 2 * side);
    return image;
}

int Distance(Color32 a, Color32 b) {
    // The result is the largest difference in a single channel. The bytes are promoted to int
    // before the subtraction, so a negative difference does not wrap.
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// A PNG with a changed header still needs the header's checksum.
void SetHeaderByte(std::string& png, std::size_t at, char value) {
    png[at] = value;
    // The type follows the 8-byte signature and the 4-byte length. Type and 13 bytes of data end
    // at 29, where the checksum starts; it covers these 17 bytes but not the length.
    constexpr std::size_t typeStart = 12;
    constexpr std::size_t headerEnd = typeStart + 4 + 13;
    Digest crc(DigestKind::Crc32);
    crc.Add(std::string_view(png).substr(typeStart, headerEnd - typeStart));
    // The digest yields four raw bytes, most significant first, which is the order PNG stores them
    // in.
    png.replace(headerEnd, 4, crc.Finish());
}

/// The data of the first chunk of `type` in `png`.
std::string_view ChunkData(std::string_view png, std::string_view type) {
    // `type` must occur in `png`, and its first occurrence must be the chunk's name, because the
    // length is read from the four bytes before it.
    const std::size_t start = png.find(type);
    const auto size = png_get_uint_32(reinterpret_cast<png_const_bytep>(&png[start - 4]));
    // The view points into `png` and is valid only as long as those bytes are.
    return png.substr(start + type.size(), size);
}

/// `png` with `chunks` in place of its first chunk of `type`, or before it when `isReplaced` is
/// false.
std::string WithChunks(std::string png, std::string_view type, std::string_view chunks,
                       bool isReplaced = true) {
    constexpr std::size_t lengthTypeAndCrc = 12;
    const std::size_t start = png.find(type) - 4;
    // A chunk takes 12 bytes besides its data: four each for length, type and checksum. A count of
    // 0 makes the replacement below a plain insertion before the chunk.
    const std::size_t replaced = isReplaced ? ChunkData(png, type).size() + lengthTypeAndCrc : 0;
    return png.replace(start, replaced, chunks);
}

} // namespace

TEST(Color, ReadsHtmlCodes) {
    // Each digit of the short form is doubled: f becomes ff, or 255, and 8 becomes 88, or 136.
    EXPECT_EQ(Color::FromHtml("#f80"), Color::FromBytes(255, 136, 0));
    EXPECT_EQ(Color::FromHtml("#10203040"), Color::FromBytes(16, 32, 48, 64));
    EXPECT_EQ(Color::FromHtml("Navy"), Color::FromBytes(0, 0, 128));
    // "#-1-1-1" has the right length but would pass only if each pair were read as a signed
    // number. "fff" is neither a name nor marked as a code.
    for (auto text : {"", "#", "#12345", "#12g", "#-1-1-1", "fff"}) {
        EXPECT_FALSE(Color::FromHtml(text)) << text;
    }
}

TEST(Image, PasteClipsAndPngKeepsEveryPixel) {
    const Color32 red{255, 0, 0, 128};
    Image image(3, 2);
    // The 2 x 2 square covers columns 2 and 3 and rows -1 and 0, so just the pixel at (2, 0) lies
    // inside.
    image.Paste(Image(2, 2, red), 2, -1);
    EXPECT_EQ(image.At(2, 0), red);
    EXPECT_EQ(std::ranges::count(image.pixels, red), 1);
    EXPECT_EQ(Image::Decode(image.EncodePng()), image);
}

TEST(Image, EveryKindOfPngReadsAsRgba) {
    // Four colours fit a 2-bit palette. The one with alpha 0 must keep its red, green and blue,
    // since the comparison covers all channels.
    const Image colors = Picture({{255, 0, 0, 255}, {0, 128, 255, 64}, {1, 2, 3, 0}, Grey(255)});
    const Image opaque = Picture({{255, 0, 0, 255}, {0, 128, 255, 255}, {9, 99, 199, 255}});
    // The second colour is the transparent one, and it too must keep its other channels.
    const Image keyed = Picture({{255, 0, 0, 255}, {0, 128, 255, 0}, {9, 99, 199, 255}});
    // These greys are 0, 1, 8 and 15 times 17, so 4 bits a pixel hold them without loss.
    const Image greys = Picture({Grey(0), Grey(17), Grey(136), Grey(255)});
    const Image greyKeyed = Picture({Grey(0), Grey(17, 0), Grey(255)});
    const Image blackAndWhite = Picture({Grey(0), Grey(255), Grey(255)});
    const Image greyAlphas = Picture({Grey(0, 255), Grey(100, 50), Grey(255, 0)});
    // The table holds references, so the pictures above must outlive it.
    const std::tuple<const char*, PngKind, const Image&> cases[] = {
        {"RGBA", {PNG_COLOR_TYPE_RGBA}, colors},
        {"RGBA, 16-bit", {PNG_COLOR_TYPE_RGBA, 16}, colors},
        {"RGBA, interlaced", {PNG_COLOR_TYPE_RGBA, 8, true}, colors},
        {"palette", {PNG_COLOR_TYPE_PALETTE}, colors},
        {"palette, 2-bit, interlaced", {PNG_COLOR_TYPE_PALETTE, 2, true}, colors},
        {"RGB", {PNG_COLOR_TYPE_RGB}, opaque},
        {"RGB, 16-bit", {PNG_COLOR_TYPE_RGB, 16}, opaque},
        {"RGB, transparent colour", {PNG_COLOR_TYPE_RGB, 8, false, true}, keyed},
        {"RGB, 16-bit, transparent colour", {PNG_COLOR_TYPE_RGB, 16, false, true}, keyed},
        {"grey", {PNG_COLOR_TYPE_GRAY}, greys},
        {"grey, 16-bit", {PNG_COLOR_TYPE_GRAY, 16}, greys},
        {"grey, 4-bit", {PNG_COLOR_TYPE_GRAY, 4}, greys},
        {"grey, 1-bit, interlaced", {PNG_COLOR_TYPE_GRAY, 1, true}, blackAndWhite},
        {"grey, transparent colour", {PNG_COLOR_TYPE_GRAY, 8, false, true}, greyKeyed},
        {"grey and alpha", {PNG_COLOR_TYPE_GRAY_ALPHA}, greyAlphas},
        {"grey and alpha, 16-bit", {PNG_COLOR_TYPE_GRAY_ALPHA, 16}, greyAlphas},
    };
    for (const auto& [name, kind, image] : cases) {
        EXPECT_EQ(Image::Decode(WritePng(image, kind)), image) << name;
    }
}

TEST(Image, EveryKindOfJpegReadsAsOpaqueRgb) {
    const Image colors =
        Squares({{250, 10, 10, 255}, {10, 250, 10, 255}, {20, 40, 240, 255}, {128, 128, 128, 255}});
    const Image greys = Squares({Grey(0), Grey(60), Grey(180), Grey(255)});
    const std::tuple<const char*, JpegKind, bool, const Image&> cases[] = {
        {"colour", JpegKind::Colour, false, colors},
        {"colour, progressive", JpegKind::Colour, true, colors},
        {"grey", JpegKind::Grey, false, greys},
        {"CMYK", JpegKind::Cmyk, false, colors},
        {"CMYK, Adobe's", JpegKind::AdobeCmyk, false, colors},
    };
    for (const auto& [name, kind, isProgressive, image] : cases) {
        const Image read = Image::Decode(WriteJpeg(image, kind, isProgressive));
        // A wrong size ends the test here, before pixels are read at positions that may not exist.
        ASSERT_EQ(std::pair(read.width, read.height), std::pair(image.width, image.height));
        // 8 and 24 are the middles of the 16-pixel squares, where the blur at their edges does not
        // reach. The lossy coding still needs the tolerance of 3 a channel.
        for (auto [x, y] : {std::pair{8, 8}, {24, 8}, {8, 24}, {24, 24}}) {
            EXPECT_LE(Distance(read.At(x, y), image.At(x, y)), 3)
                << name << " at " << x << ", " << y;
        }
    }
}

TEST(Image, RefusesDamagedAndHugePictures) {
    std::string png = Image(4, 4).EncodePng();
    std::string jpeg = WriteJpeg(Squares({Grey(0), Grey(1), Grey(2), Grey(3)}), JpegKind::Colour);
    const std::string progressive =
        WriteJpeg(Squares({Grey(0), Grey(1), Grey(2), Grey(3)}), JpegKind::Colour, true);
    EXPECT_THAT([] { Image::Decode("GIF89a"); }, ThrowsWith("not a PNG"));
    // The same for a JPEG: libjpeg tells what it cannot read of the header, or of the pixels.
    EXPECT_THAT([] { Image::Decode("\xFF\xD8\xFF\xC4\xD9\xFF\x00\xFF\xD9"); },
                ThrowsWith("damaged JPEG picture: Premature end of JPEG file"));
    // In a JPEG frame header the marker and the length take two bytes each, so the precision is
    // the fifth byte.
    const std::size_t precision = jpeg.find("\xFF\xC0") + 4;
    EXPECT_THAT([&] { Image::Decode(std::string(jpeg).replace(precision, 1, "\x07")); },
                ThrowsWith("damaged JPEG picture: Unsupported JPEG data precision 7"));
    // Only a file with the whole signature is a PNG, and a fault after it is libpng's to tell.
    EXPECT_THAT([] { Image::Decode("\x89PNG\r\n\x1A"); }, ThrowsWith("not a PNG"));
    // The PNG signature holds a carriage return so that a changed line ending shows; without that
    // byte the file no longer counts as a PNG.
    const std::size_t carriageReturn = 4;
    EXPECT_THAT([&] { Image::Decode(std::string(png).erase(carriageReturn, 1)); },
                ThrowsWith("not a PNG"));
    // Signature and header chunk take 8 + 25 = 33 bytes, so the cut falls twelve bytes into what
    // follows.
    EXPECT_THAT([&] { Image::Decode(png.substr(0, 45)); },
                ThrowsWith("damaged PNG picture: the file ends too soon"));
    // The header's checksum lies at bytes 29 to 32.
    const std::size_t inTheHeaderSum = 30;
    EXPECT_THAT([&] { Image::Decode(std::string(png).replace(inTheHeaderSum, 1, "?")); },
                ThrowsWith("damaged PNG picture: IHDR: CRC error"));
    // The early scans of a progressive JPEG can already cover the whole picture coarsely, yet half
    // a file must be refused and not shown as a blurred picture.
    EXPECT_THAT([&] { Image::Decode(progressive.substr(0, progressive.size() / 2)); },
                ThrowsWith("damaged JPEG picture: Premature end of JPEG file"));

    // The width is stored at bytes 16 to 19, highest first. A 1 in the second adds 65536 to the 4,
    // hence 65540. The checksum is renewed as well, or its error would come before the check of
    // the size.
    const int secondByteOfWidth = 17;
    SetHeaderByte(png, secondByteOfWidth, 1);
    EXPECT_THAT([&] { Image::Decode(png); }, ThrowsWith("cannot be 65540 x 4"));
    const std::size_t frame = jpeg.find("\xFF\xC0");
    // Without the marker, the indices below would be computed from `npos`.
    ASSERT_NE(frame, std::string::npos);
    // The width follows the height in the frame header: 0x2328 is 9000, and the height stays 32. A
    // JPEG has no checksum to renew.
    jpeg[frame + 7] = 0x23;
    jpeg[frame + 8] = 0x28;
    EXPECT_THAT([&] { Image::Decode(jpeg); }, ThrowsWith("cannot be 9000 x 32"));
}

TEST(Image, AChunkLargerThanItsFileIsRefusedBeforeItsMemoryIsTaken) {
    // libpng reads each of these types whole into memory. The last is within libpng's own limit.
    const std::pair<const char*, std::uint32_t> chunks[] = {
        {"tEXt", PNG_UINT_31_MAX}, {"zTXt", PNG_UINT_31_MAX}, {"iTXt", PNG_UINT_31_MAX},
        {"pCAL", PNG_UINT_31_MAX}, {"sCAL", PNG_UINT_31_MAX}, {"sPLT", PNG_UINT_31_MAX},
        {"tEXt", 7'000'000},
    };
    for (auto [type, size] : chunks) {
        const std::string png = PngClaimingChunk(type, size);
        const double growth = PeakGrowth([&] {
            EXPECT_THAT([&] { Image::Decode(png); }, ThrowsWith(PictureErrors::damagedPng)) << type;
        });
        // Even the smallest claim, 7,000,000 bytes or about 6.7 MiB, would break this bound if its
        // memory were taken before the refusal.
        EXPECT_LT(growth, 2) << type << " of " << size << " bytes, in MiB";
    }
}

TEST(Image, FaultyNotesBesideThePixelsLeaveThemAsTheyAre) {
    const Image image = Picture({{255, 0, 0, 255}, {0, 128, 255, 64}});
    const std::string png = WritePng(image, {PNG_COLOR_TYPE_RGBA});
    const std::string linearGamma = PngChunk("gAMA", std::string("\0\1\x86\xA0", 4));
    // The length is given because the bytes include zeros, at which a plain literal would end.
    const std::string nameAndNoProfile("icc\0\0\x78\x9C\x03\0\0\0\0\1", 13);
    const std::pair<const char*, std::string> notes[] = {
        {"a colour profile without a profile", PngChunk("iCCP", nameAndNoProfile)},
        {"a gamma other than sRGB's", PngChunk("sRGB", std::string(1, '\0')) + linearGamma},
    };
    // The insertion point is the length field of the first pixel chunk, so the notes come after
    // the header and before the pixels.
    const std::size_t pixels = png.find("IDAT") - 4;
    for (const auto& [name, chunks] : notes) {
        // Each note goes into a fresh copy of the file, so the faults are tested one at a time.
        EXPECT_EQ(Image::Decode(std::string(png).insert(pixels, chunks)), image) << name;
    }
}

TEST(Image, FaultsThatLibpngPassesOverLeaveThePixelsItReads) {
    const Image colors = Picture({{255, 0, 0, 255}, {0, 128, 255, 64}, {1, 2, 3, 0}});
    const Image opaque = Picture({{255, 0, 0, 255}, {0, 128, 255, 255}, {1, 2, 3, 255}});
    const Image greys = Picture({Grey(0), Grey(17), Grey(136), Grey(255)});
    const std::string palette = WritePng(colors, {PNG_COLOR_TYPE_PALETTE});
    const std::string rgba = WritePng(colors, {PNG_COLOR_TYPE_RGBA});
    const std::string grey = WritePng(greys, {PNG_COLOR_TYPE_GRAY});
    const std::string pixels(ChunkData(rgba, "IDAT"));
    // A transparent colour takes two bytes a channel even in an 8-bit file. This one is the red of
    // the first pixel, which would turn transparent if the chunk were obeyed.
    const std::string red("\0\xFF\0\0\0\0", 6);

    // A picture one row taller, told to be as high as `colors`: its pixels run on past the end.
    const Image taller = Picture({{255, 0, 0, 255}, {0, 128, 255, 64}, {9, 9, 9, 9}}, 5, 4);
    std::string overlong = WritePng(taller, {PNG_COLOR_TYPE_RGBA});
    // The height is stored at bytes 20 to 23, so this turns 4 into 3.
    const int lowByteOfHeight = 23;
    SetHeaderByte(overlong, lowByteOfHeight, 3);
    Image tallerLessItsBottom = taller;
    // Rows lie bottom first in memory but top first in a PNG. A file told to be one row shorter
    // therefore loses the bottom row, the first 5 of the 20 pixels.
    tallerLessItsBottom.pixels.erase(tallerLessItsBottom.pixels.begin(),
                                     tallerLessItsBottom.pixels.begin() + taller.width);
    tallerLessItsBottom.height = 3;

    // The transparency of a palette longer than the palette is dropped whole, and the picture
    // is opaque. The other faults leave out only what they add: red keeps its alpha.
    const std::tuple<const char*, std::string, const Image&> cases[] = {
        {"a palette's transparency longer than the palette",
         WithChunks(palette, "tRNS", PngChunk("tRNS", std::string("\xFF\x40\x00\x80", 4))), opaque},
        {"a transparent colour in a picture with alpha",
         WithChunks(rgba, "IDAT", PngChunk("tRNS", red), false), colors},
        {"a palette in a grey picture",
         WithChunks(grey, "IDAT", PngChunk("PLTE", std::string(6, '\x7F')), false), greys},
        {"bytes after the compressed pixels",
         WithChunks(rgba, "IDAT", PngChunk("IDAT", pixels + "more")), colors},
        {"compressed pixels beyond the last row", overlong, tallerLessItsBottom},
    };
    for (const auto& [name, file, image] : cases) {
        try {
            EXPECT_EQ(Image::Decode(file), image) << name;
        } catch (const Error& error) {
            // A refusal is caught here so that it is reported with its case's name and the
            // remaining cases still run.
            ADD_FAILURE() << name << ": " << error.what();
        }
    }
}

TEST(Image, SpoiltPicturesAreReadOrRefused) {
    const Image colors = Picture({{255, 0, 0, 255}, {0, 128, 255, 64}, {1, 2, 3, 0}}, 40, 30);
    const std::string files[] = {WritePng(colors, {PNG_COLOR_TYPE_PALETTE, 8, true}),
                                 WritePng(colors, {PNG_COLOR_TYPE_RGBA, 16}),
                                 WriteJpeg(colors, JpegKind::Colour, true),
                                 WriteJpeg(colors, JpegKind::AdobeCmyk)};
    int refused = 0;
    for (const std::string& file : files) {
        for (int variant = 0; variant < 300; ++variant) {
            try {
                const Image image = Image::Decode(Mutate(file));
                // A picture that is accepted must hold exactly as many pixels as its size says, or
                // later reads by position could leave the buffer.
                EXPECT_EQ(image.pixels.size(),
                          static_cast<std::size_t>(image.width) * image.height);
            } catch (const Error&) {
                // Only `Error` counts as a refusal; an exception of another type fails the test.
                ++refused;
            }
        }
    }
    // If nothing was refused in the 1,200 attempts, the mutations did not reach the checks and the
    // test would prove little.
    EXPECT_GT(refused, 0);
}

} // namespace tarnwick
