#include "base/json.h"

#include "support/base/base_fixture.h"

namespace tarnwick {

TEST(Json, ErrorsNameTheFileAndThePlace) {
    const auto root = JsonValue::Parse(
        R"({"children": [{}, {"scale": "big"}], "id": 9223372036854775808})", "Main.json");
    const JsonValue child = root.At("children").Items()[1];
    EXPECT_THAT([&] { child.At("scale").AsNumber(); },
                ThrowsWith("Main.json: children[1].scale: expected a number"));
    EXPECT_THAT([&] { child.At("name"); }, ThrowsWith("children[1]: \"name\" is missing"));
    EXPECT_THAT([&] { root.At("id").AsInteger(); }, ThrowsWith("id: expected a whole number"));
    EXPECT_THAT([] { JsonValue::Parse("{\n\"a\": ?}", "Main.json"); },
                ThrowsWith("Main.json: parse error at line 2"));
}

TEST(Json, HostileRepliesAreNoAnswer) {
    const std::string deep =
        "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : {deep, {""}, {"[]"}, {"<html>"}, {"{\"a\": 1e999}"}}) {
        EXPECT_FALSE(JsonValue::TryParseObject(text, "reply")) << text.substr(0, 20);
    }
}

TEST(Json, ObjectsAreWrittenInOrderAndEscaped) {
    EXPECT_EQ(MakeJsonObject({{"z", "\"\n"}, {"a", "\xFF"}}), R"({"z":"\"\n","a":"�"})");
}

} // namespace tarnwick
