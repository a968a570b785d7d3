/*
 * Checks the codecs against fixed outputs, by round trips and with input they must refuse. The
 * digests, DEFLATE, AES and URL escaping are tested apart from each other and share only the
 * fixture, which supplies the folder for files.
 */
#include "base/codec/aes.h"
#include "base/codec/deflate.h"
#include "base/codec/digest.h"
#include "base/codec/url.h"
#include "support/base/base_fixture.h"

namespace tarnwick {

using Codec = BaseFixture;

TEST_F(Codec, DigestsGiveTheStandardCheckValuesHoweverTheBytesArrive) {
    const std::pair<DigestKind, const char*> cases[] = {
        {DigestKind::Md5, "25f9e794323b453885f5181f1b624d0b"},
        {DigestKind::Sha1, "f7c3bc1d808e04732adf679965ccc34ca7ae3441"},
        {DigestKind::Crc32, "cbf43926"}};
    const std::string large(200'000, 'x');
    for (auto [kind, hex] : cases) {
        Digest digest(kind);
        // The pieces join to "123456789", and the empty one between them must not disturb the
        // state.
        for (std::string_view piece : {std::string_view("1234"), {}, {"56789"}}) digest.Add(piece);
        EXPECT_EQ(ToHex(digest.Finish()), hex);
        // Digesting the file must agree with digesting the same 200,000 bytes in memory.
        EXPECT_EQ(HexDigestOfFile(kind, WriteFile("large", large)), HexDigest(kind, large));
    }
    EXPECT_THAT([&] { HexDigestOfFile(DigestKind::Md5, folder); }, ThrowsWith("cannot read"));
}

TEST_F(Codec, InflateTakesOnlyWholeRawStreamsWithinTheLimit) {
    // The length is given because the stream ends in a zero byte, which a plain literal would
    // lose. The limit of 3 is exactly the size of the output.
    EXPECT_EQ(Inflate({"\x4b\x4c\x4a\x06\x00", 5}, 3), "abc");
    EXPECT_EQ(Inflate(Deflate(""), 0), "");

    const std::string bytes(1 << 20, 'x');
    const std::string stream = Deflate(bytes);
    EXPECT_TRUE(Inflate(stream, bytes.size()) == bytes);
    // The limit is inclusive: the full size passes above, and one byte less is refused.
    EXPECT_THAT([&] { Inflate(stream, bytes.size() - 1); }, ThrowsWith("holds over"));
    EXPECT_THAT([&] { Inflate(stream.substr(0, 500), bytes.size()); }, ThrowsWith("cut short"));
    EXPECT_THAT([] { Inflate("\xFF\xFF", 100); }, ThrowsWith("bad DEFLATE"));
}

TEST_F(Codec, AesIsEcbWithPadding) {
    const std::string key = "0123456789abcdef";
    EXPECT_EQ(ToHex(EncryptAesEcb("hello", key)), "674c7ef38e78cabd9cec9c125823a639");
    // The padding is never left out: sixteen bytes fill a block and so gain a second one, and an
    // empty text becomes one block of padding.
    for (const std::string text : {"", "sixteen bytes..."}) {
        EXPECT_EQ(DecryptAesEcb(EncryptAesEcb(text, key), key), text);
    }
    // Eleven bytes are no multiple of the 16-byte block.
    EXPECT_THAT([&] { DecryptAesEcb("not a block", key); }, ThrowsWith("cannot decrypt"));
    EXPECT_THAT([] { EncryptAesEcb("hello", "short"); }, ThrowsWith("16 bytes"));
}

TEST_F(Codec, EscapedTextCannotLeaveItsPlaceInAnAddress) {
    // The accented letter is escaped as its two UTF-8 bytes, while `~`, `_` and digits stay as
    // they are.
    EXPECT_EQ(EscapeUrl("a b&c=d/é+~_9"), "a%20b%26c%3Dd%2F%C3%A9%2B~_9");
}

} // namespace tarnwick
