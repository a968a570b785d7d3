#include "support/binding/script_fixture.h"

namespace tarnwick {
namespace {

using StructTest = ScriptFixture;
using testing::ElementsAre;

TEST_F(StructTest, PacksTheExpectedBytes) {
    ExpectTrue({
        R"(struct.pack('>hI3<H', -2, 0x010203, 0x0405) == '\255\254\1\2\3\5\4')",
        R"(struct.pack('>f x s c2 c0', 1, 'a', 'bcd', 'ef') == '\63\128\0\0\0a\0bcef')",
        R"(struct.pack('<!4 b d', 1, 0) == '\1' .. ('\0'):rep(11))",
        R"(struct.pack('>I', bit.bnot(0)) == '\255\255\255\255')",
        "struct.size('bi') == 5 and struct.size('!bd') == 16 and struct.size('c7x') == 8",
    });
}

TEST_F(StructTest, UnpacksWhatItPackedAndGivesTheNextPosition) {
    EXPECT_THAT(RunLua(R"(
        local data = 'skip' .. struct.pack('>b i3 l d B c0 s', -1, -70000, -9007199254740993LL,
                                           0.1, 2, 'hi', 'end')
        return struct.unpack('>b i3 l d B c0 s', data, 5))"),
                ElementsAre(-1, -70000, -9007199254740993, 0.1, "hi", "end", 32));
    ExpectTrue({"struct.unpack('L', struct.pack('L', -1)) == 18446744073709551615ULL",
                R"(tostring(struct.unpack('d', ('\255'):rep(8))) == 'nan')"});
}

TEST_F(StructTest, MalformedInputSaysWhatIsWrong) {
    ExpectErrors({
        {"struct.pack('q', 1)", "'q' is no format option"},
        {"struct.pack('i9', 1)", "from 1 to 8 bytes"},
        {"struct.pack('!0i', 1)", "no power of 2"},
        {"struct.pack('bb', 1)", "argument 3: integer expected, got no value"},
        {"struct.pack('B', 256)", "256 is out of range"},
        {"struct.pack('c3', 'ab')", "shorter than 3"},
        {"struct.pack('s', 'a\\0')", "zero byte"},
        {"struct.unpack('i', 'abc')", "ends after 3 bytes"},
        {"struct.unpack('s', 'abc')", "ends after 3 bytes"},
        {"struct.unpack('Bc0', '\\9a')", "ends after 2 bytes"},
        {"struct.unpack('bc0', '\\255a')", "-1 is out of range"},
        {"struct.unpack('c0', 'a', 1)", "needs a length"},
        {"struct.unpack('b', 'a', 3)", "argument 3: 3 is out of range"},
        {"struct.size('c99999999999')", "too large"},
        {"struct.size('s')", "no fixed size"},
    });
}

} // namespace
} // namespace tarnwick
