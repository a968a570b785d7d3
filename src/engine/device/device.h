#pragma once

#include <optional>
#include <string>

#include "base/single.h"

namespace tarnwick {

enum class Reachability { None, MobileData, LocalNetwork };

/// The machine that the game runs on. The facts are read once, and a test may set others.
class Device : public Single<Device> {
public:
    Device();

    /// By the network interfaces that are up now. Loopback counts as a local network, since a
    /// server may be running on this machine.
    Reachability GetReachability() const;

    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    /// Hands the address to the browser, through no shell. A headless run logs "Opening URL"
    /// instead. Anything but an address with a scheme is refused with an error.
    void OpenUrl(const std::string& url);

    std::string model;
    std::string platform;        ///< "Linux", "Android".
    std::string operatingSystem; ///< With its version.
    std::string language;        ///< The player's, such as "en" or "zh_CN".
    int memoryMegabytes = 0;
    int coreCount = 0;
    std::optional<Reachability> forcedReachability;
};

} // namespace tarnwick
