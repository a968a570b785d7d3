#include "client/ui/helper/label_text.h"

#include "base/text.h"
#include "base/unicode.h"
#include "widgets/text/label.h"
#include "widgets/text/markup.h"

namespace tarnwick::UIHelper {

namespace {
constexpr int charactersUnderEllipsis = 2;
} // namespace

void SetOrnitMsg(const std::string& message, Label& label, int index, int width) {
    const std::u16string units = ToUtf16(message);
    const auto first = [&](int count) { return ToUtf8(units.substr(0, std::max(count, 0))); };
    const int length = std::ssize(ToUtf16(StripMarkup(message)));
    for (int count = index; count < length; ++count) {
        label.SetText(first(count));
        if (label.PrintedSize().x > width)
            return label.SetText(first(count - charactersUnderEllipsis) + "...");
    }
    label.SetText(message);
}

void SetLabelAlignment(Label& label, bool isCenter) {
    label.SetAlignment(isCenter ? TextAlignment::Center : TextAlignment::Left);
}

} // namespace tarnwick::UIHelper
