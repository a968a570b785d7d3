/*
 * Checks how JSON text is read and written: the wording of errors, reads from two threads, refused
 * input, repeated keys and large objects. Most tests parse a text, walk down it with At, Items and
 * Members, and compare a value or the message of the error that a failing read throws.
 * NumberedMembers builds objects big enough to be searched through an index, so the same checks
 * cover small and large ones.
 */
#include "base/json.h"

#include <thread>

#include "base/error.h"
#include "support/base/base_fixture.h"

namespace tarnwick {

/// {"k0": 0, "k1": 1, ...}, less its closing brace.
std::string NumberedMembers(int count, std::string_view prefix = "k") {
    // The comma after the last member stays, so a caller must append one more member and the
    // brace. NumberedMembers(2) ends in "k1": 1, and a comma, and appending "k2": 2} completes it.
    std::string text = "{";
    for (int i = 0; i < count; ++i) text += fmt::format("\"{}{}\": {}, ", prefix, i, i);
    return text;
}

TEST(Json, ErrorsNameTheFileAndThePlace) {
    // The id is 2^63, one more than a signed 64-bit integer can hold. It parses as a number, and
    // it is AsInteger that refuses it.
    const auto root = JsonValue::Parse(
        R"({"children": [{}, {"scale": "big"}], "id": 9223372036854775808})", "Main.json");
    const JsonValue child = root.At("children").Items()[1];
    EXPECT_THAT([&] { child.At("scale").AsNumber(); },
                ThrowsWith("Main.json: children[1].scale: expected a number"));
    // A missing member is reported at the object that lacks it, so the path stops at children[1]
    // and the key stands in the message.
    EXPECT_THAT([&] { child.At("name"); }, ThrowsWith("children[1]: \"name\" is missing"));
    EXPECT_THAT([&] { root.At("id").AsInteger(); }, ThrowsWith("id: expected a whole number"));
    EXPECT_THAT([] { JsonValue::Parse("{\n\"a\": ?}", "Main.json"); },
                ThrowsWith("Main.json: parse error at line 2"));
}

TEST(Json, ErrorsNameThePlaceHoweverItWasReached) {
    const auto root = JsonValue::Parse(R"({"rows": [[1, {"a": [true]}]], "n": 1})", "Rows.json");
    const JsonValue cell = root.At("rows").Items()[0].Items()[1];
    // Each case pairs a read with its message. The same cell is reached through At and through
    // Members, and the path must read the same; an error at the root has no path, just the file
    // name.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { cell.At("a").Items()[0].AsString(); },
         "Rows.json: rows[0][1].a[0]: expected a string"},
        {[&] { cell.Members()[0].second.Items()[0].Find("b"); },
         "Rows.json: rows[0][1].a[0]: expected an object"},
        {[&] { root.Members()[1].second.AsBool(); }, "Rows.json: n: expected true or false"},
        {[&] { root.Items(); }, "Rows.json: expected an array"},
    };
    for (const auto& [read, error] : cases) EXPECT_THAT(read, ThrowsWith(error));
}

TEST(Json, AValueSaysWhereItIsAfterItsDocumentAndParentsAreGone) {
    // Nested deep and inside a large object, whose members are found through an index.
    const JsonValue scale =
        JsonValue::Parse(NumberedMembers(20) + R"("kids": [[{"scale": "big"}]]})", "Main.json")
            .At("kids")
            .Items()[0]
            .Items()[0]
            .At("scale");
    // The root and the values between were temporaries of the expression above and are destroyed
    // by now, yet the message needs the file name and every step of the path.
    EXPECT_THAT([&] { scale.AsNumber(); },
                ThrowsWith("Main.json: kids[0][0].scale: expected a number"));
}

// Both threads fail on the same document, so building a path must not disturb another reader. Each
// writes to a string of its own.
TEST(Json, ValuesOfOneDocumentFailOnTwoThreadsAtOnce) {
    const JsonValue root = JsonValue::Parse(R"({"a": [1, "x"], "b": {"c": null}})", "Two.json");
    const JsonValue x = root.At("a").Items()[1];
    const JsonValue c = root.At("b").At("c");
    std::string errors[2];
    const auto failure = [](const JsonValue& value, std::string& error) {
        // The error has to be caught here, since an exception that leaves a thread's function ends
        // the process.
        try {
            value.AsInteger();
        } catch (const Error& raised) {
            error = raised.what();
        }
    };
    std::thread other(failure, std::cref(x), std::ref(errors[0]));
    failure(c, errors[1]);
    // Without the join, errors[0] would be read while the other thread may still write it.
    other.join();
    EXPECT_EQ(errors[0], "Two.json: a[1]: expected a whole number");
    EXPECT_EQ(errors[1], "Two.json: b.c: expected a whole number");
}

TEST(Json, HostileRepliesAreNoAnswer) {
    // A parser that calls itself for each of these 100,000 levels could run out of stack.
    const std::string deep =
        "{\"a\":" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    // After the deep text come an empty one, an array where an object is wanted, a web page, and a
    // number beyond the largest double, about 1.8e308. Each must give an empty result rather than
    // an exception.
    for (const std::string& text : {deep, {""}, {"[]"}, {"<html>"}, {"{\"a\": 1e999}"}}) {
        EXPECT_FALSE(JsonValue::TryParseObject(text, "reply")) << text.substr(0, 20);
    }
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndTakesTheLastValue) {
    // Small objects are searched in place, larger ones through an index: both must agree.
    for (const int count : {3, 40}) {
        // The key k1 comes three times: as a number, as an object with 40 members, and as "last".
        // The object in the middle must vanish without upsetting its neighbours.
        const std::string text = NumberedMembers(count) + R"("k1": )" + NumberedMembers(40, "x") +
                                 R"("x0": 0}, "k1": "last", "k2": 2, "y": )" +
                                 NumberedMembers(40, "y") + R"("y0": "again"}})";
        const JsonValue root = JsonValue::Parse(text, "Dup.json");
        const auto members = root.Members();
        // For a count of 3 the members are k0, k1, k2 and y, hence count + 1.
        ASSERT_EQ(members.size(), static_cast<std::size_t>(count + 1)) << count;
        EXPECT_EQ(members[1].first, "k1");
        EXPECT_EQ(members[1].second.AsString(), "last");
        EXPECT_EQ(members.back().first, "y");
        // Starts at 2 because k1 now holds a string.
        for (int i = 2; i < count; ++i) EXPECT_EQ(root.At(fmt::format("k{}", i)).AsInteger(), i);
        EXPECT_FALSE(root.Find("k1x"));
        const JsonValue y = root.At("y");
        EXPECT_EQ(y.At("y0").AsString(), "again");
        EXPECT_EQ(y.At("y39").AsInteger(), 39);
        EXPECT_EQ(y.Members().front().first, "y0");
        EXPECT_THAT([&] { y.At("y7").AsString(); },
                    ThrowsWith("Dup.json: y.y7: expected a string"));
    }
}

TEST(Json, ALargeObjectKeepsItsMembersWhenTheObjectHoldingItGrows) {
    // The object that holds "a" grows after "a" is read, at a place that depends on `between`.
    for (const int between : {1, 3, 4, 7, 8, 20, 33}) {
        // Here "a" gets 11 members and "b" gets 13, while the outer object ends with between + 2.
        std::string text = R"({"a": )" + NumberedMembers(10) + R"("k10": 10})";
        for (int i = 0; i < between; ++i) text += fmt::format(R"(, "m{}": {})", i, i);
        text += R"(, "b": )" + NumberedMembers(12, "y") + R"("y12": 12}})";
        const JsonValue root = JsonValue::Parse(text, "Grown.json");
        const JsonValue a = root.At("a");
        const JsonValue b = root.At("b");
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(a.At(fmt::format("k{}", i)).AsInteger(), i) << between;
        for (int i = 0; i <= 12; ++i)
            EXPECT_EQ(b.At(fmt::format("y{}", i)).AsInteger(), i) << between;
        // The key k3 belongs to "a", so finding it in "b" would mean that the two objects' lookups
        // are mixed up.
        EXPECT_FALSE(b.Find("k3")) << between;
    }
}

TEST(Json, ObjectsAreWrittenInOrderAndEscaped) {
    // The order given is kept, z before a. The byte FF cannot occur in UTF-8 and comes out as a
    // replacement character.
    EXPECT_EQ(MakeJsonObject({{"z", "\"\n"}, {"a", "\xFF"}}), R"({"z":"\"\n","a":"�"})");
    std::vector<std::pair<std::string, std::string>> many;
    // Each key comes twice, m0 with 0 and then with 10, so the later value must win and 10 members
    // remain.
    for (int i = 0; i < 20; ++i) many.emplace_back(fmt::format("m{}", i % 10), std::to_string(i));
    EXPECT_EQ(MakeJsonObject(many).substr(0, 21), R"({"m0":"10","m1":"11",)");
    EXPECT_EQ(JsonValue::Parse(MakeJsonObject(many), "many").Members().size(), 10u);
}

} // namespace tarnwick
