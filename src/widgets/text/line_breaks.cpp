/*
 * Marks the characters that may begin a line, using ICU's line rules for the root locale. The
 * characters are joined into one string and the boundaries found in it are matched back to them.
 * All calls share one iterator and its string, so they must not overlap.
 */
#include "widgets/text/line_breaks.h"

#include <unicode/brkiter.h>

#include "base/error.h"
#include "base/single.h"

namespace tarnwick {

namespace {

/// Kept because it takes far longer to make than to use.
struct LineBreaker : Single<LineBreaker> {
    LineBreaker() {
        UErrorCode status = U_ZERO_ERROR;
        iterator.reset(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) throw Error("no rules for line breaks: {}", u_errorName(status));
    }

    // Declared before the iterator, so it is destroyed after it.
    icu::UnicodeString text; ///< The iterator refers to it.
    std::unique_ptr<icu::BreakIterator> iterator;
};

} // namespace

std::vector<bool> FindLineStarts(const std::vector<StyledCharacter>& characters) {
    LineBreaker& breaker = LineBreaker::Instance();
    breaker.text.remove();
    for (const StyledCharacter& character : characters) {
        breaker.text.append(static_cast<UChar32>(character.code));
    }
    breaker.iterator->setText(breaker.text);

    std::vector<bool> starts;
    int offset = 0;
    int boundary = breaker.iterator->first();
    for (const StyledCharacter& character : characters) {
        starts.push_back(offset == boundary);
        // Boundaries count UTF-16 units, as `offset` does. "a b" has them at 0, 2 and 3, which
        // gives true, false, true.
        if (offset == boundary) boundary = breaker.iterator->next();
        offset += U16_LENGTH(character.code);
    }
    return starts;
}

} // namespace tarnwick
