/*
 * Encrypts and decrypts through one routine on OpenSSL's EVP interface; the two public functions
 * differ only in the direction that they pass.
 */
#include "base/codec/aes.h"

#include <memory>

#include <openssl/err.h>
#include <openssl/evp.h>

#include "base/error.h"

namespace tarnwick {

namespace {

constexpr std::size_t keySize = 16;
constexpr std::size_t blockSize = 16;

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

std::string RunCipher(std::string_view input, std::string_view key, bool encrypts) {
    if (key.size() != keySize) throw Error("an AES key has {} bytes, not {}", keySize, key.size());
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, a whole block when the input already ends on one: 16 bytes
    // encrypt to 32, and 20 to 32 as well.
    std::string output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int size = 0;
    int lastSize = 0;
    // ECB takes no initialisation vector, hence the null. The final step writes the last block
    // behind what the update wrote; when decrypting, it checks the padding and so fails for a
    // wrong one.
    if (!EVP_CipherInit(context.get(), EVP_aes_128_ecb(), Unsigned(key), nullptr, encrypts) ||
        !EVP_CipherUpdate(context.get(), out, &size, Unsigned(input), input.size()) ||
        !EVP_CipherFinal(context.get(), out + size, &lastSize)) {
        // A failure left in the thread's queue would be blamed on its next TLS call.
        ERR_clear_error();
        throw Error("cannot {} {} bytes with AES", encrypts ? "encrypt" : "decrypt", input.size());
    }
    output.resize(size + lastSize);
    return output;
}

} // namespace

std::string EncryptAesEcb(std::string_view bytes, std::string_view key) {
    return RunCipher(bytes, key, true);
}

std::string DecryptAesEcb(std::string_view bytes, std::string_view key) {
    return RunCipher(bytes, key, false);
}

} // namespace tarnwick
