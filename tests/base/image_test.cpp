#include "base/image.h"

#include "support/base/base_fixture.h"

namespace tarnwick {

TEST(Color, ReadsHtmlCodes) {
    EXPECT_EQ(Color::FromHtml("#f80"), Color::FromBytes(255, 136, 0));
    EXPECT_EQ(Color::FromHtml("#10203040"), Color::FromBytes(16, 32, 48, 64));
    EXPECT_EQ(Color::FromHtml("Navy"), Color::FromBytes(0, 0, 128));
    for (auto text : {"", "#", "#12345", "#12g", "#-1-1-1", "fff"}) {
        EXPECT_FALSE(Color::FromHtml(text)) << text;
    }
}

TEST(Image, PasteClipsAndPngKeepsEveryPixel) {
    const Color32 red{255, 0, 0, 128};
    Image image(3, 2);
    image.Paste(Image(2, 2, red), 2, -1);
    EXPECT_EQ(image.At(2, 0), red);
    EXPECT_EQ(std::ranges::count(image.pixels, red), 1);
    EXPECT_EQ(Image::Decode(image.EncodePng()), image);
}

TEST(Image, RefusesDamagedAndHugePictures) {
    std::string png = Image(4, 4).EncodePng();
    EXPECT_THAT([] { Image::Decode("GIF89a"); }, ThrowsWith("not a PNG"));
    EXPECT_THAT([&] { Image::Decode(png.substr(0, 45)); }, ThrowsWith("damaged"));
    const int secondByteOfWidth = 17;
    png[secondByteOfWidth] = 1;
    EXPECT_THAT([&] { Image::Decode(png); }, ThrowsWith("cannot be 65540 x 4"));
}

} // namespace tarnwick
