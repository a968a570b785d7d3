#include "base/json.h"

#include <fmt/format.h>

#include "base/error.h"
#include "harness/bench.h"

namespace tarnwick {

namespace {

std::string KeyOf(int member) {
    return fmt::format("key{}", member);
}

/// One flat object of `members` string members, as a server might send it; a hundredth of that in
/// a brief run.
std::string FlatReply(int members) {
    const int count = Bench::IsBrief() ? members / 100 : members;
    std::string text = "{";
    for (int member = 0; member < count; ++member)
        text += fmt::format("{}\"{}\": \"value{}\"", member ? ", " : "", KeyOf(member), member);
    return text + '}';
}

Bench::Timed ReadingOf(int members) {
    return [members](benchmark::State& state) {
        const std::string text = FlatReply(members);
        const auto reply = JsonValue::Parse(text, "reply").Members();
        if (reply.back().second.AsString() != fmt::format("value{}", reply.size() - 1))
            throw Error("the reply is read wrongly");
        for (auto _ : state) benchmark::DoNotOptimize(JsonValue::TryParseObject(text, "reply"));
    };
}

/// Every member is read by its key as a number, which it is not, and the error is caught.
Bench::Timed FailedReadsOf(int members) {
    return [members](benchmark::State& state) {
        const JsonValue reply = JsonValue::Parse(FlatReply(members), "reply");
        const int count = static_cast<int>(reply.Members().size());
        for (auto _ : state) {
            int failures = 0;
            for (int member = 0; member < count; ++member) {
                try {
                    reply.At(KeyOf(member)).AsInteger();
                } catch (const Error&) {
                    ++failures;
                }
            }
            if (failures != count) throw Error("a member is read as what it is not");
        }
    };
}

const Bench::Entry reading =
    Bench::Comparison{"json/80,000 members to 8,000", ReadingOf(80'000), ReadingOf(8'000), 12};
const Bench::Entry failing = Bench::Comparison{"json/80,000 failed reads to 8,000",
                                               FailedReadsOf(80'000), FailedReadsOf(8'000), 12};

} // namespace

} // namespace tarnwick
