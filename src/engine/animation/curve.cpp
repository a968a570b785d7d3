/*
 * Reads curves from JSON and evaluates them. ReadValue refuses keys that go back in time, because
 * Evaluate finds its place by binary search.
 */
#include "engine/animation/curve.h"

#include "engine/object/fields.h"

namespace tarnwick {

namespace {

Curve::Key ReadKey(const JsonValue& json) {
    const std::vector<JsonValue> items = json.Items();
    if (items.size() < 2 || items.size() > 5) json.Fail("expected a time and one to four numbers");

    Curve::Key key;
    ReadValue(items[0], key.time);
    if (items[1].IsString()) {
        Color color;
        ReadValue(items[1], color);
        key.value = color.ToVector();
    } else {
        for (int i = 1; i < std::ssize(items); ++i) ReadValue(items[i], key.value[i - 1]);
    }
    return key;
}

} // namespace

Vector4 Curve::Evaluate(float time, Ease ease) const {
    if (keys.empty()) return {};
    // The first key later than `time`, so of several keys at one time the last holds from that
    // moment on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& previous = next[-1];
    if (next == keys.end() || ease == Ease::Step) return previous.value;

    // The divisor is above zero, as `next` is later than `time` and `previous` is not. Between
    // keys at 1 and 3, a time of 1.5 gives 0.25, which Smooth turns into 0.15625.
    const float t = (time - previous.time) / (next->time - previous.time);
    return Lerp(previous.value, next->value, ease == Ease::Smooth ? t * t * (3 - 2 * t) : t);
}

void ReadValue(const JsonValue& json, Curve& curve) {
    curve.keys.clear();
    for (const JsonValue& item : json.Items()) {
        const Curve::Key key = ReadKey(item);
        // EndTime is 0 while the curve is empty, so this also refuses a negative first key. Equal
        // times pass and make a jump.
        if (key.time < curve.EndTime()) item.Fail("keys must come in order of time, from 0 on");
        curve.keys.push_back(key);
    }
}

} // namespace tarnwick
