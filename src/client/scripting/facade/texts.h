#pragma once

#include <string>
#include <vector>

#include "binding/runtime/value.h"

namespace tarnwick::LuaUtils {

/// `pairs` holds a name and a value in turn. Each name stands in the text where its number would.
std::string FormatText(std::string_view id, const Args& pairs);

/// Each value in turn replaces the first span in braces, wherever that occurs.
std::string FormatDesc(std::string_view id, const Args& values);

/// A chat message in black, with each "[url]...[/url]" made into a link.
std::string CheckUrl(std::string_view message);

/// The first `count` UTF-16 units. Throws when there are fewer.
std::string Substring(std::string_view text, int count);

/// `addHeight` for each line after the first that holds an emoji, at `width` characters a line.
int JudgeHaveEmajiAddHeight(std::string_view text, int width, int addHeight);

/// As `GameUtils::GetTimeDHMS`, but "99 +" from a hundred days on.
std::string GetTimeChange(int t);

/// Whether a server time stamp is of today, in the device's time zone.
bool IsSameDayWithCurSysTime(int time);

} // namespace tarnwick::LuaUtils
