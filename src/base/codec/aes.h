#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// AES-128 in ECB mode with PKCS#7 padding, which is what the game server speaks. ECB shows
// repeated blocks and proves nothing about the sender: choose it for nothing new.
//
// Both throw for a key that is not 16 bytes long.

std::string EncryptAesEcb(std::string_view bytes, std::string_view key);

/// Throws for bytes that are not whole blocks with a sound padding.
std::string DecryptAesEcb(std::string_view bytes, std::string_view key);

} // namespace tarnwick
