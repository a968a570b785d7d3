/*
 * Compiles two small schemas with the packer, loads the resulting modules in Lua, and checks
 * encoding, decoding and errors. The module reader set in the constructor turns a require into a
 * call of Compile, so a test gets its message classes by the same route as a script. The schemas
 * mix proto2 and proto3, which differ in required fields and defaults.
 */
#include "pack/convert/converters.h"
#include "support/binding/script_fixture.h"

namespace tarnwick {
namespace {

/// Modules are made by the packer, as a game's are.
class PbTest : public ScriptFixture {
protected:
    PbTest() {
        WriteFile("common.proto", R"(
            syntax = "proto2";
            package game;
            enum Kind { FOOT = 1; HORSE = 2; }
            message Unit {
                required int32 id = 1;
                optional Kind kind = 2 [default = HORSE];
                optional string name = 3;
            })");
        WriteFile("army.proto", R"(
            syntax = "proto3";
            package game;
            import "common.proto";
            message Army {
                message Flag { enum Side { RED = 0; BLUE = 1; } Side side = 1; bytes picture = 2; }
                sint64 id = 1;
                fixed64 seed = 2;
                repeated Unit units = 3;
                repeated float path = 4;
                Flag flag = 5;
                map<string, Unit> heroes = 6;
                oneof order { bool rest = 7; string target = 8; }
                Army escort = 9;
            })");
        // For army_pb the suffix is cut off, army.proto is compiled, and army_pb.lua is taken from
        // the result. It has to be set before the require below.
        runtime->SetModuleReader([this](const std::string& module) {
            return Compile(module.substr(0, module.rfind("_pb"))).at(module + ".lua");
        });
        RunLua("Army = require('army_pb').Army; common = require('common_pb'); Unit = common.Unit");
    }

    FileSet Compile(const std::string& name) {
        // The cache is opened anew for each call but lies in the same folder, so modules of one
        // test share it.
        PackCache cache(folder / "cache");
        return ConvertSources({folder / (name + ".proto")}, cache);
    }
};

TEST_F(PbTest, SpeaksTheWireFormat) {
    // Byte 8 is field 1 as a varint, and 150 takes two bytes: its low seven bits, 22, plus 128,
    // and then 1. Byte 26 is field 3 with a length, here 1. In the second text, 120 opens field
    // 15, which Unit does not have and the decoder must skip.
    ExpectTrue({R"(Unit.Encode{id = 150, kind = 'FOOT', name = 'a'} == '\8\150\1\16\1\26\1a')",
                R"(Unit.Decode('\8\150\1\120\7').id == 150)"});
}

TEST_F(PbTest, EveryKindOfFieldComesBackIntact) {
    RunLua(R"(army = Army.Decode(Army.Encode{
        id = -9007199254740993LL, seed = 18446744073709551615ULL, path = {0.5, 2},
        units = {{id = 1, kind = common.Kind.FOOT}, {id = 2}}, heroes = {wren = {id = 3}},
        flag = {side = Army.Flag.Side.BLUE, picture = '\0\255'}, rest = false,
    }); empty = Army.Decode(''))");
    // The second unit was sent without a kind and reads as the schema's default, HORSE, while its
    // name has no default and is nil. A false in a oneof still counts as set. An empty proto3
    // message gives 0 for numbers and nil for a nested message.
    ExpectTrue({
        "army.id == -9007199254740993LL and army.seed == 18446744073709551615ULL",
        "#army.units == 2 and army.units[1].kind == 1 and army.path[1] == 0.5",
        "army.units[2].kind == common.Kind.HORSE and army.units[2].name == nil",
        "army.flag.side == 1 and army.flag.picture == '\\0\\255' and army.heroes.wren.id == 3",
        "army.rest == false and army.target == nil",
        "empty.id == 0 and #empty.units == 0 and empty.flag == nil",
    });
}

TEST_F(PbTest, MalformedInputSaysWhatIsWrong) {
    // Paths in messages count from zero, so units[0] is the first Lua element. An army that
    // escorts itself has no end, so a limit on depth must stop it. In '\26\9a' the length promises
    // 9 bytes and one follows.
    ExpectErrors({
        {"Army.Encode{units = {{id = 'x'}}}", "game.Army.units.id: integer expected, got string"},
        {"Army.Encode{flag = {colour = 1}}", "game.Army.flag: there is no field 'colour'"},
        {"Army.Encode{units = {{}}}", "required fields are missing: units[0].id"},
        {"Army.Encode{rest = true, target = 'x'}", "only one field of 'order'"},
        {"Army.Encode{target = '\\255'}", "not UTF-8"},
        {"Army.Encode{units = 1}", "table expected, got number"},
        {"Army.Encode()", "table expected"},
        {"local a = {} a.escort = a Army.Encode(a)", "nested more than"},
        {"Unit.Encode{id = 2^31}", "out of range"},
        {"Unit.Encode{id = 1, kind = 3}", "3 is no Kind"},
        {"Unit.Decode('\\26\\9a')", "game.Unit: the 3 bytes are malformed"},
        {"Unit.Decode('')", "required fields are missing: id"},
        {"pb.load('\\255')", "descriptor is malformed"},
        {"pb.load('')", "the descriptor: Missing field: FileDescriptorProto.name"},
    });
}

TEST_F(PbTest, PackerReportsAFaultWithItsLine) {
    // Lost stands on the second line, and the message must give that line along with the file's
    // name.
    WriteFile("bad.proto", "syntax = 'proto3';\nmessage Bad { Lost lost = 1; }");
    EXPECT_THAT([&] { Compile("bad"); }, ThrowsWith("bad.proto:2: \"Lost\" is not defined"));
}

} // namespace
} // namespace tarnwick
