/*
 * Compares UTF-8 texts with an ICU collator that is set up once, from the locale that is the
 * default at that moment. A later change of the default does not reach it.
 */
#include "base/format/collation.h"

#include <memory>

#include <unicode/coll.h>

#include "base/error.h"
#include "base/single.h"

namespace tarnwick {

namespace {

struct DeviceCollator : Single<DeviceCollator> {
    DeviceCollator() {
        // The "C" locale names no readers, and ICU would order by code point for it.
        const icu::Locale& device = icu::Locale::getDefault();
        // ICU turns "C" into a locale with the variant "POSIX"; the root order stands in for it.
        const bool isPlain = std::string_view(device.getVariant()) == "POSIX";
        UErrorCode status = U_ZERO_ERROR;
        collator.reset(
            icu::Collator::createInstance(isPlain ? icu::Locale::getRoot() : device, status));
        if (U_FAILURE(status)) throw Error("cannot compare texts: {}", u_errorName(status));
    }

    std::unique_ptr<icu::Collator> collator;
};

} // namespace

std::weak_ordering CompareForReaders(std::string_view a, std::string_view b) {
    UErrorCode status = U_ZERO_ERROR;
    // Texts that differ may still tie, hence a weak ordering.
    return DeviceCollator::Instance().collator->compareUTF8(a, b, status) <=> UCOL_EQUAL;
}

} // namespace tarnwick
