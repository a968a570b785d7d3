#include "base/json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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

/// Records of six members and a nested object, as a list from a server; a hundredth of them in a
/// brief run.
std::string RecordsReply(int records) {
    const int count = Bench::IsBrief() ? records / 100 : records;
    std::string text = R"({"records": [)";
    for (int record = 0; record < count; ++record) {
        text += fmt::format(R"({}{{"id": {}, "name": "unit{}", "level": {}, "power": {}.5, )"
                            R"("guild": "guild{}", "online": {}, "place": {{"x": {}, "y": {}}}}})",
                            record ? ", " : "", record, record, record % 60, record, record % 50,
                            record % 2 ? "true" : "false", record % 300, record / 300);
    }
    return text + "]}";
}

/// 1 when the read throws, as reading a value as what it is not does.
template <class Read>
int Fails(const Read& read) {
    try {
        read();
        return 0;
    } catch (const Error&) {
        return 1;
    }
}

/// In each record, a member and a member of its nested object are read as what they are not, and
/// the errors are caught. The first failure on a document pays for finding the place of any failure
/// in it, so each round reads a document of its own, parsed and freed while the clock is stopped.
Bench::Timed FailedReadsOf(int records) {
    return [records](benchmark::State& state) {
        const std::string text = RecordsReply(records);
        std::optional<JsonValue> reply;
        for (auto _ : state) {
            state.PauseTiming();
            reply.reset();
            reply = JsonValue::Parse(text, "reply");
            state.ResumeTiming();
            int failures = 0, reads = 0;
            for (const JsonValue& record : reply->At("records").Items()) {
                failures += Fails([&] { record.At("name").AsInteger(); });
                failures += Fails([&] { record.At("place").At("x").AsString(); });
                reads += 2;
            }
            if (failures != reads) throw Error("a member is read as what it is not");
        }
    };
}

/// What a reader makes of the members of the records, so that both readers do the same work.
struct Tally {
    std::int64_t numbers = 0;
    std::size_t letters = 0;
    int online = 0;

    bool operator==(const Tally&) const = default;

    /// What the first `records` of `RecordsReply` come to.
    static Tally Of(std::size_t records) {
        Tally tally;
        for (int record = 0; record < static_cast<int>(records); ++record) {
            tally.numbers += 2 * record + record % 60 + record % 300 + record / 300;
            tally.letters += fmt::formatted_size("unit{}guild{}", record, record % 50);
            tally.online += record % 2;
        }
        return tally;
    }
};

/// Every member of every record is read by its key with `At`, as a screen reads its list.
void ReadRecord(const JsonValue& record, Tally& tally) {
    tally.numbers += record.At("id").AsInteger() + record.At("level").AsInteger();
    tally.numbers += static_cast<std::int64_t>(record.At("power").AsNumber());
    tally.letters += record.At("name").AsString().size() + record.At("guild").AsString().size();
    tally.online += record.At("online").AsBool();
    const JsonValue place = record.At("place");
    tally.numbers += place.At("x").AsInteger() + place.At("y").AsInteger();
}

/// The same reads straight from the library.
void ReadBareRecord(const nlohmann::ordered_json& record, Tally& tally) {
    tally.numbers += record.at("id").get<std::int64_t>() + record.at("level").get<std::int64_t>();
    tally.numbers += static_cast<std::int64_t>(record.at("power").get<double>());
    tally.letters += record.at("name").get_ref<const std::string&>().size() +
                     record.at("guild").get_ref<const std::string&>().size();
    tally.online += record.at("online").get<bool>();
    const auto& place = record.at("place");
    tally.numbers += place.at("x").get<std::int64_t>() + place.at("y").get<std::int64_t>();
}

Bench::Timed RecordReading(int records) {
    return [records](benchmark::State& state) {
        const JsonValue reply = JsonValue::Parse(RecordsReply(records), "reply");
        const Tally expected = Tally::Of(reply.At("records").Items().size());
        for (auto _ : state) {
            Tally tally;
            for (const JsonValue& record : reply.At("records").Items()) ReadRecord(record, tally);
            if (tally != expected) throw Error("the records are read wrongly");
        }
    };
}

Bench::Timed BareRecordReading(int records) {
    return [records](benchmark::State& state) {
        const auto reply = nlohmann::ordered_json::parse(RecordsReply(records));
        const Tally expected = Tally::Of(reply.at("records").size());
        for (auto _ : state) {
            Tally tally;
            for (const auto& record : reply.at("records")) ReadBareRecord(record, tally);
            if (tally != expected) throw Error("the records are read wrongly");
        }
    };
}

const Bench::Entry reading =
    Bench::Comparison{"json/80,000 members to 8,000", ReadingOf(80'000), ReadingOf(8'000), 12};
const Bench::Entry failing =
    Bench::Comparison{"json/80,000 failed reads in nested records to 8,000", FailedReadsOf(40'000),
                      FailedReadsOf(4'000), 12};
const Bench::Entry nested =
    Bench::Comparison{"json/20,000 records read to the bare library", RecordReading(20'000),
                      BareRecordReading(20'000), 1.25};

} // namespace

} // namespace tarnwick
