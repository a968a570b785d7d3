#include "base/json.h"

#include <fmt/format.h>

#include "base/error.h"
#include "harness/bench.h"

namespace tarnwick {

namespace {

std::string KeyOf(int member) {
    return fmt::format("key{}", member);
}

/// A reply of one flat object, as a server might send it, each member read by its key.
Bench::Timed ReadingOf(int members) {
    return [members](benchmark::State& state) {
        const int count = Bench::IsBrief() ? members / 100 : members;
        std::vector<std::string> keys;
        std::string text = "{";
        for (int member = 0; member < count; ++member) {
            keys.push_back(KeyOf(member));
            text += fmt::format("{}\"{}\": \"value{}\"", member ? ", " : "", keys.back(), member);
        }
        text += '}';
        if (JsonValue::Parse(text, "reply").TextAt(keys.back()) !=
            fmt::format("value{}", count - 1))
            throw Error("the reply is read wrongly");
        for (auto _ : state) benchmark::DoNotOptimize(JsonValue::TryParseObject(text, "reply"));
    };
}

const Bench::Entry reading =
    Bench::Comparison{"json/80,000 members to 8,000", ReadingOf(80'000), ReadingOf(8'000), 12};

} // namespace

} // namespace tarnwick
