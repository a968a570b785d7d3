/*
 * Checks the Lua struct functions, which pack values into byte strings by a format and unpack them
 * again. Exact layouts go through ExpectRoundTrip, which writes a call to the Lua function
 * RoundTrip and expects "ok" from it. The remaining tests run Lua expressions that must be true,
 * or that must raise a given message. Together the cases pin down byte order, alignment, sign
 * extension, lengths taken from data and the wording of errors.
 */
#include "support/binding/script_fixture.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

struct StructTest : ScriptFixture {
    // Comparing inside Lua keeps 64-bit integers exact and lets a mismatch come back as readable
    // text. unpack adds the next position after its values, so two values must give three elements
    // in back.
    StructTest() {
        // "ok", or what went wrong: packing `...` must give `bytes`, and unpacking `bytes` must
        // give `...` back, followed by the position after the last byte.
        RunLua(R"(
            local function Shown(bytes) return (bytes:gsub('.', function(c) return '\\' .. c:byte() end)) end
            function RoundTrip(format, bytes, ...)
                local packed = struct.pack(format, ...)
                if packed ~= bytes then return 'packed as ' .. Shown(packed) end
                local back = { struct.unpack(format, bytes) }
                if back[#back] ~= #bytes + 1 then return 'next position ' .. tostring(back[#back]) end
                for i = 1, select('#', ...) do
                    if back[i] ~= select(i, ...) then return 'value ' .. i .. ' unpacked as ' .. tostring(back[i]) end
                end
                return #back == select('#', ...) + 1 and 'ok' or (#back - 1) .. ' values unpacked'
            end)");
    }

    // The values are pasted in as Lua source, so a case can use literals such as -1LL or several
    // values separated by commas.
    void ExpectRoundTrip(std::string_view format, std::string_view bytes, std::string_view values) {
        std::string escaped;
        // Every byte is escaped, even printable ones: a Lua escape takes up to three digits, so
        // byte 1 followed by a plain '0' would read as \10. The cast keeps bytes above 127 from
        // being printed as negative numbers.
        for (const char byte : bytes)
            escaped += fmt::format("\\{}", static_cast<std::uint8_t>(byte));
        EXPECT_EQ(Eval(fmt::format("RoundTrip('{}', '{}', {})", format, escaped, values)),
                  Value("ok"))
            << format << " with " << values;
    }
};

TEST_F(StructTest, EachOptionPacksItsBytesAndUnpacksThemBack) {
    struct Case {
        const char* format;
        // A view keeps the zero bytes inside a layout. Literals that contain one need the sv
        // suffix, or the view would end at the first zero.
        std::string_view bytes;
        const char* values;
    };
    using namespace std::string_view_literals;
    // An order mark holds until the next one: in ">hI3<H", -2 gives ff fe and 0x010203 gives 01 02
    // 03, but 0x0405 then gives 05 04. Alignment is the smaller of the item's size and the limit
    // after '!', so "<!4 b d" pads 3 bytes and takes 1 + 3 + 8 = 12, while a bare '!' pads 7 and
    // takes 16. The options x, c and s are never padded. -9007199254740993 is -(2^53 + 1), which a
    // double cannot hold.
    const Case cases[] = {
        {">hI3<H", "\xff\xfe\1\2\3\5\4", "-2, 0x010203, 0x0405"},
        {"bB", "\xff\xff", "-1, 255"},
        {"<iI", "\xfe\xff\xff\xff\xfe\xff\xff\xff", "-2, 4294967294"},
        {"<lLT", "\xff\xff\xff\xff\xff\xff\xff\xff\2\0\0\0\0\0\0\0\3\0\0\0\0\0\0\0"sv, "-1, 2, 3"},
        {">l", "\xff\xdf\xff\xff\xff\xff\xff\xff", "-9007199254740993LL"},
        {"<L", "\xff\xff\xff\xff\xff\xff\xff\xff", "18446744073709551615ULL"},
        {"<f>d", "\0\0\x80\x3f\xc0\0\0\0\0\0\0\0"sv, "1, -2"},
        {" > i2 x < i2 ", "\1\2\0\4\3"sv, "0x0102, 0x0304"},
        {"c c3 s", "abcdefgh\0"sv, "'a', 'bcd', 'efgh'"},
        {"s s", "\0\0"sv, "'', ''"},
        {"<!4 b d", "\1\0\0\0\0\0\0\0\0\0\0\0"sv, "1, 0"},
        {"<! b d", "\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv, "1, 0"},
        {"<! b h", "\1\0\2\0"sv, "1, 2"},
        {"<!2 b i", "\1\0\2\0\0\0"sv, "1, 2"},
        {"<!4 b i16", "\1\0\0\0\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff"sv,
         "1, -1"},
        {"<!8 b i3", "\1\0\0\2\0\0"sv, "1, 2"},
        {"<!4 b x i", "\1\0\0\0\2\0\0\0"sv, "1, 2"},
        {"<!4 b c3 s i", "\1abcd\0\0\0\2\0\0\0"sv, "1, 'abc', 'd', 2"},
        {"<b !4 i < i", "\1\0\0\0\2\0\0\0\3\0\0\0"sv, "1, 2, 3"},
    };
    for (const Case& test : cases) ExpectRoundTrip(test.format, test.bytes, test.values);
}

TEST_F(StructTest, IntegersOfEverySizeExtendTheirSign) {
    // Values have at most 64 bits, so beyond size 8 the additional bytes may only repeat the sign
    // or be zero.
    for (std::size_t size = 1; size <= 32; ++size) {
        // The least significant byte first.
        const auto bytesOf = [&](std::string low, char extension) {
            low.resize(size, extension);
            return low;
        };
        const std::size_t own = std::min<std::size_t>(size, 8);
        // For size 3 this is 00 00 80, the least 3-byte integer. For size 16 it is seven zeros, 80
        // and eight bytes of ff, the least 64-bit integer with its sign extended.
        const std::string smallest = bytesOf(std::string(own - 1, '\0') + '\x80', '\xff');
        const std::string largest = bytesOf(std::string(own, '\xff'), '\0');
        // Size 3 gives -(1 << 23), which is -8388608. From size 8 on, the 64-bit minimum is the
        // limit, written as a subtraction so that no literal exceeds the signed range.
        const std::string lowest = size < 8
                                       ? fmt::format("-{}LL", std::uint64_t{1} << (8 * size - 1))
                                       : "-9223372036854775807LL - 1";
        // Size 2 gives (1 << 16) - 1 = 65535. At size 8 the shift would be by 64 bits, which is
        // undefined, so the largest value is reached by wrapping below zero in Lua instead.
        const std::string highest =
            size < 8 ? fmt::format("{}ULL", (std::uint64_t{1} << 8 * size) - 1) : "0ULL - 1";
        const std::pair<const char*, std::pair<std::string, std::string>> cases[] = {
            {"i", {bytesOf("\x80", '\xff'), "-128"}},
            {"i", {bytesOf("\x7f", '\0'), "127"}},
            {"i", {smallest, lowest}},
            {"I", {bytesOf("\xfe", '\0'), "254"}},
            {"I", {largest, highest}},
        };
        for (const auto& [option, test] : cases) {
            const auto& [littleBytes, value] = test;
            // Big-endian data is the same bytes in reverse, so each case tests both orders with
            // one value.
            const std::string bigBytes(littleBytes.rbegin(), littleBytes.rend());
            ExpectRoundTrip(fmt::format("<{}{}", option, size), littleBytes, value);
            ExpectRoundTrip(fmt::format(">{}{}", option, size), bigBytes, value);
        }
    }
}

TEST_F(StructTest, UnpackingStartsAtAPositionAndTakesLengthsFromTheData) {
    // From position 5 the format reads 1 + 3 + 8 + 1 + 2 + 4 = 19 bytes, so the next position is
    // 24. The 2 read by B becomes the length of c0 and is not among the results.
    EXPECT_THAT(RunLua(R"(
        local data = 'skip' .. struct.pack('>b i3 d B c0 s', -1, -70000, 0.1, 2, 'hi', 'end')
        return struct.unpack('>b i3 d B c0 s', data, 5))"),
                ElementsAre(-1, -70000, 0.1, "hi", "end", 24));
    // The number before c0 may also be text: 'c2' reads '03', which counts as length 3 and gives
    // 'abc'. When packing, c0 writes the whole string and c2 cuts its own to two bytes. A position
    // one past the end is valid if nothing is left to read.
    ExpectTrue({
        // Alignment counts from the start of the string, not from the position.
        R"(select(2, struct.unpack('<!4 i', 'ab\0\0\1\0\0\0', 3)) == 9)",
        R"(struct.unpack('<!4 i', 'ab\0\0\1\0\0\0', 3) == 1)",
        R"(select('#', struct.unpack('I2 c0', '\3\0abc')) == 2)",
        R"(struct.unpack('>i4 c0', struct.pack('>i4 c0', 5, 'hello')) == 'hello')",
        R"(struct.pack('c0 c2', 'whole', 'cut off') == 'wholecu')",
        R"(struct.unpack('c2 c0', '03abcd') == 'abc')",
        R"(tostring(struct.unpack('d', ('\255'):rep(8))) == 'nan')",
        R"(select('#', struct.unpack('', 'ab', 3)) == 1)",
        R"(struct.pack('>I', bit.bnot(0)) == '\255\255\255\255')",
        // Negative values sign-extend also when packed as unsigned.
        R"(struct.pack('<I10', -2) == '\254' .. ('\255'):rep(9))",
    });
}

TEST_F(StructTest, SizeCountsPaddingAndRefusesWhatTheDataDecides) {
    // The sizes follow a padding of (size - (position & (size - 1))) & (size - 1), where size is
    // the item's alignment. For '!8 i5 i6', i5 at 0 is padded by 5 & 4 = 4 and ends at 9; i6 is
    // then padded by (6 - (9 & 5)) & 5 = 5 and ends at 20. Changing this formula would shift the
    // layout of such formats.
    ExpectTrue({
        "struct.size('') == 0 and struct.size('bi') == 5 and struct.size('c7x') == 8",
        "struct.size('bhilLTfd') == 43 and struct.size('i32 I17') == 49",
        "struct.size('!bd') == 16 and struct.size('!4 b i16') == 20 and struct.size('!8 b i3') == "
        "6",
        "struct.size('!2 b d') == 10 and struct.size('! b c5 h') == 8",
        // A size that is no power of 2 is padded by a mask, and need not end up aligned.
        "struct.size('!4 i3') == 5 and struct.size('!4 b i3') == 6 and struct.size('!4 h i3') == 5",
        "struct.size('!16 b i12') == 24 and struct.size('!8 i5 i6') == 20",
    });
}

TEST_F(StructTest, MalformedInputSaysWhatIsWrong) {
    // The format counts as argument 1, so 'bb' with one value lacks argument 3. Integers wider
    // than 8 bytes are refused when their value needs more than 64 bits: eight bytes of ff and a
    // zero are 2^64 - 1, too large for the signed i9. Thirty-two bytes of ff are likewise refused
    // for I32, although packing a negative number as unsigned extends its sign.
    ExpectErrors({
        {"struct.pack('q', 1)", "argument 1: invalid format option 'q'"},
        {"struct.unpack(' #', '')", "argument 1: invalid format option '#'"},
        {"struct.pack('i33', 1)", "integral size 33 is larger than limit of 32"},
        {"struct.size('I40')", "integral size 40 is larger than limit of 32"},
        {"struct.pack('i0', 1)", "integral size (0) out of limits [1,32]"},
        {"struct.size('i99999999999')", "integral size overflow"},
        {"struct.size('c2147483648')", "integral size overflow"},
        {"struct.size('!99999999999')", "integral size overflow"},
        {"struct.pack('=i', 1)", "invalid format option '='"},
        {"struct.pack('!3 i', 1)", "alignment 3 is not a power of 2"},
        {"struct.pack('!0 i', 1)", "alignment 0 is not a power of 2"},
        {"struct.pack('bb', 1)", "argument 3: number expected, got no value"},
        {"struct.pack('I', {})", "argument 2: number expected, got table"},
        {"struct.pack('B', 256)", "argument 2: 256 is out of range"},
        {"struct.pack('b', -129)", "-129 is out of range"},
        {"struct.pack('i16', 2^64)", "is out of range"},
        {"struct.pack('i16', 0/0)", "is out of range"},
        {"struct.pack('d', 'x')", "argument 2: number expected, got string"},
        {"struct.pack('c3', 'ab')", "argument 2: string too short"},
        {"struct.pack('s', 'a\\0')", "argument 2: the string holds a zero byte"},
        {"struct.unpack('i', 'abc')", "argument 2: data string too short"},
        {"struct.unpack('!4 b i', '\\1\\0\\0\\0\\0\\0\\0')", "data string too short"},
        {"struct.unpack('x', '')", "data string too short"},
        {"struct.unpack('b', 'a', 2)", "data string too short"},
        {"struct.unpack('s', 'abc', 4)", "unfinished string in data"},
        {"struct.unpack('', 'a', 3)", "argument 3: offset out of range"},
        {"struct.unpack('b', 'a', -1)", "argument 3: offset out of range"},
        {"struct.unpack('Bc0', '\\9a')", "data string too short"},
        {"struct.unpack('s', 'abc')", "unfinished string in data"},
        {"struct.unpack('bc0', '\\255a')", "-1 is out of range"},
        {"struct.unpack('c0', 'a')", "format 'c0' needs a previous size"},
        {"struct.unpack('c1 c0', 'ab')", "format 'c0' needs a previous size"},
        {"struct.unpack('b', 'a', 0)", "argument 3: offset out of range"},
        {"struct.unpack('<I9', ('\\0'):rep(8) .. '\\1')", "9-byte integer does not fit into Lua"},
        {"struct.unpack('<i9', ('\\255'):rep(8) .. '\\0')", "9-byte integer does not fit"},
        {"struct.unpack('>i16', ('\\255'):rep(8) .. '\\127' .. ('\\255'):rep(7))",
         "16-byte integer does not fit"},
        {"struct.unpack('<I32', ('\\255'):rep(32))", "32-byte integer does not fit"},
        {"struct.size('s')", "argument 1: options 's' has no fixed size"},
        {"struct.size('b c0')", "argument 1: options 'c0' has no fixed size"},
    });
}

} // namespace
} // namespace tarnwick
