/*
 * Applies one to four random changes in turn to a copy, so a later one works on what the earlier
 * ones left. The draws share one `Random`, so an extra or a missing draw changes the variants that
 * follow.
 */
#include "support/base/mutations.h"

#include <algorithm>
#include <array>

#include "base/random.h"

namespace tarnwick {

namespace {

constexpr std::array<char, 22> telling = {'\0', '\x7f', '\x80', '\xff', '"',  '\\',  '{', '}',
                                          '[',  ']',    ':',    ',',    '\t', '\n',  '|', '<',
                                          '>',  '/',    '.',    '-',    '9',  '\xe4'};
constexpr int longestRun = 24;

int Draw(int min, int max) {
    return Random::Instance().Integer(min, max);
}

void Spoil(std::string& bytes) {
    const int size = static_cast<int>(bytes.size());
    const int at = Draw(0, std::max(size - 1, 0));
    // Stops at the end of the text: from position 8 of 10 bytes a run is at most 2 long, and with
    // no bytes it is 0.
    const int run = std::min(Draw(1, longestRun), size - at);
    // Empty text goes straight to inserting, since changing the byte at `at` needs one to be
    // there.
    switch (size == 0 ? 5 : Draw(0, 6)) {
        case 0: bytes[at] = static_cast<char>(bytes[at] ^ (1 << Draw(0, 7))); break;
        case 1: bytes[at] = telling[Draw(0, telling.size() - 1)]; break;
        case 2: bytes.erase(at, run); break;
        case 3: bytes.insert(Draw(0, size), bytes.substr(at, run)); break;
        case 4: bytes.resize(at); break;
        case 5:
            for (int count = Draw(1, 8); count > 0; --count)
                bytes.insert(bytes.begin() + Draw(0, static_cast<int>(bytes.size())),
                             static_cast<char>(Draw(0, 255)));
            break;
        default: std::fill_n(bytes.begin() + at, run, static_cast<char>(Draw(0, 255))); break;
    }
}

} // namespace

std::string Mutate(std::string_view original) {
    std::string bytes(original);
    for (int count = Draw(1, 4); count > 0; --count) Spoil(bytes);
    return bytes;
}

} // namespace tarnwick
