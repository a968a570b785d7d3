#pragma once

#include "base/codec/aes.h"
#include "base/single.h"

namespace tarnwick {

/// The packet cipher, which a socket applies only with `isEncrypt` on.
struct Cryptography : Single<Cryptography> {
    static constexpr auto AESEncrypt = EncryptAesEcb;
    static constexpr auto AESDecrypt = DecryptAesEcb;

    std::string AESKEY; ///< Sixteen characters, for both directions.
};

} // namespace tarnwick
