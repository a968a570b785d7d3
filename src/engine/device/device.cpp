/*
 * Tells the game about the machine it runs on and reaches the desktop's clipboard and browser,
 * mostly through SDL. The model, system, language, memory and core count are gathered once, in the
 * constructor. Reachability is worked out anew at each call from the network interfaces, unless a
 * forced value is set. Failures to set the clipboard or open an address are logged, not thrown.
 */
#include "engine/device/device.h"

#include <fstream>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/loop/application.h"

namespace tarnwick {

namespace {

// An interface whose name begins with one of these counts as mobile data; "ww" covers "wwan0", for
// example.
constexpr std::string_view modemPrefixes[] = {"rmnet", "ccmni", "ww", "ppp"};

using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;

/// Empty where the firmware does not tell.
std::string ProductName() {
    std::string name;
    // If the file cannot be opened the name stays empty, and the constructor falls back on the
    // platform and machine type.
    std::getline(std::ifstream("/sys/devices/virtual/dmi/id/product_name"), name);
    return std::string(Trim(name));
}

std::string PreferredLanguage() {
    // SDL returns the whole list as one allocation, so a single SDL_free releases it. Only the
    // first entry, the most preferred, is used.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(),
                                                                 SDL_free);
    if (!first || !first->language || std::string_view(first->language) == "C") return "en";
    // "de" with "AT" gives "de_AT"; without a country it is just "de".
    return first->country ? fmt::format("{}_{}", first->language, first->country) : first->language;
}

/// Without one, the system's opener would take the text for a file or for an option of its own.
bool HasScheme(std::string_view url) {
    // Finds the first character that cannot be part of a scheme, which must be a colon. "mailto:x"
    // stops at its colon and passes; "/home/x" stops at the slash and fails. Empty text gives
    // npos, so its first character is not read. Capitals are not in the set, so the caller passes
    // lower case.
    const std::size_t end = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+.-");
    return end != url.npos && url[end] == ':' && url[0] >= 'a' && url[0] <= 'z';
}

} // namespace

Device::Device()
    : model(ProductName()),
      platform(SDL_GetPlatform()),
      language(PreferredLanguage()),
      memoryMegabytes(SDL_GetSystemRAM()),
      coreCount(SDL_GetCPUCount()) {
    utsname system{};
    uname(&system);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    // Gives a name such as "Linux x86_64".
    if (model.empty()) model = fmt::format("{} {}", platform, system.machine);
}

Reachability Device::GetReachability() const {
    if (forcedReachability) return *forcedReachability;
    ifaddrs* interfaces = nullptr;
    // If the interfaces cannot be listed, a network is assumed rather than none.
    if (getifaddrs(&interfaces) != 0) return Reachability::LocalNetwork;
    const ScopeExit release = [&] { freeifaddrs(interfaces); };

    bool hasModem = false;
    bool hasLoopback = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
        // An interface may have no address at all, and its pointer is then null.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        if (!(each->ifa_flags & IFF_RUNNING) || (family != AF_INET && family != AF_INET6)) continue;
        const std::string_view name = each->ifa_name;
        if (each->ifa_flags & IFF_LOOPBACK) {
            hasLoopback = true;
        } else if (std::ranges::any_of(modemPrefixes,
                                       [&](auto p) { return name.starts_with(p); })) {
            hasModem = true;
        } else {
            // One running interface that is neither loopback nor modem settles the answer,
            // whatever else is in the list. A modem counts only when the whole list holds no such
            // interface.
            return Reachability::LocalNetwork;
        }
    }
    if (hasModem) return Reachability::MobileData;
    // Loopback alone still counts as a local network. None is left for when no running interface
    // has an IPv4 or IPv6 address.
    return hasLoopback ? Reachability::LocalNetwork : Reachability::None;
}

std::string Device::Clipboard() const {
    // SDL hands over a copy that the caller must free.
    const SdlText text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::SetClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Error("the clipboard cannot be set: {}", SDL_GetError());
    }
}

void Device::OpenUrl(const std::string& url) {
    // A query may hold a session's token, so the log has the address without it.
    const std::string_view shown = std::string_view(url).substr(0, url.find('?'));
    // Lower case serves this test alone. The address is opened as it was given, since its path may
    // depend on case.
    if (!HasScheme(ToLowerAscii(url))) return Log::Error("\"{}\" is not an address to open", shown);
    // A headless run only logs the address, and does so after the check, so a faulty one is still
    // reported.
    if (Application::Instance().isHeadless) return Log::Info("Opening {}", shown);
    if (SDL_OpenURL(url.c_str()) != 0) Log::Error("the browser did not open: {}", SDL_GetError());
}

} // namespace tarnwick
