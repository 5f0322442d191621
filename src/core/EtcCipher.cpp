/*
 * Enciphers and deciphers text with mbedTLS. The password is hashed, key and IV are derived from
 * the hash and the salt, AES runs over the data, and Base64 makes the result storable as text.
 * Deciphering undoes Base64 first and then AES with the same derived bytes. Library errors become
 * exceptions through Check, and the contexts free themselves on the way out.
 */
#include <mbedtls/base64.h>
#include <mbedtls/cipher.h>
#include <mbedtls/pkcs5.h>
#include <mbedtls/sha256.h>

#include <stdexcept>

#include "core/Etc.h"

namespace Pellmire::Etc {
namespace {

constexpr std::size_t KeyBytes = 32;
constexpr std::size_t BlockBytes = 16;
constexpr std::size_t DigestBytes = 32;
// This count, the sizes above and the hash functions all shape the result: after a change to one
// of them, existing saves can no longer be deciphered.
constexpr unsigned DerivationRounds = 1000;

// The library reports success as 0 and failures as other codes.
void Check(int result, const char* failure) {
    if (result != 0) throw std::runtime_error(failure);
}

/// One of the library's contexts, freed however its scope is left.
template <class State, void (*Init)(State*), void (*Free)(State*)>
class Context {
public:
    Context() { Init(&state_); }
    // A copy would share what the state points to, and both would free it.
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() { Free(&state_); }

    State* Get() { return &state_; }

private:
    State state_;
};

Bytes Digest(std::string_view text) {
    const Bytes bytes = StringToBytes(text);
    Bytes digest(DigestBytes);
    // The final 0 selects SHA-256; 1 would give SHA-224.
    Check(mbedtls_sha256_ret(bytes.data(), bytes.size(), digest.data(), 0), "SHA-256 failed");
    return digest;
}

/// The key, followed by the IV.
std::array<std::uint8_t, KeyBytes + BlockBytes> Derive(const Bytes& password, const Salt& salt) {
    Context<mbedtls_md_context_t, mbedtls_md_init, mbedtls_md_free> hmac;
    // The final 1 asks for HMAC buffers, which PBKDF2 needs.
    Check(mbedtls_md_setup(hmac.Get(), mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), 1), "HMAC-SHA1 is not available");
    std::array<std::uint8_t, KeyBytes + BlockBytes> derived{};
    // One run yields 48 bytes: the first 32 are the key, the last 16 the IV.
    Check(mbedtls_pkcs5_pbkdf2_hmac(hmac.Get(), password.data(), password.size(), salt.data(), salt.size(),
                                    DerivationRounds, derived.size(), derived.data()),
          "the key could not be derived");
    return derived;
}

Bytes RunCipher(mbedtls_operation_t direction, const Bytes& data, const Bytes& password, const Salt& salt) {
    const auto derived = Derive(password, salt);
    Context<mbedtls_cipher_context_t, mbedtls_cipher_init, mbedtls_cipher_free> cipher;
    Check(mbedtls_cipher_setup(cipher.Get(), mbedtls_cipher_info_from_type(MBEDTLS_CIPHER_AES_256_CBC)),
          "AES is not available");
    // Needs the cipher chosen by the setup above, since padding modes apply to CBC only.
    Check(mbedtls_cipher_set_padding_mode(cipher.Get(), MBEDTLS_PADDING_PKCS7), "PKCS7 is not available");
    // The library wants the key length in bits, here 256. The direction is fixed at this point,
    // and the call below follows it.
    Check(mbedtls_cipher_setkey(cipher.Get(), derived.data(), KeyBytes * 8, direction), "the key was refused");

    // Padding adds between 1 and 16 bytes, so one spare block is enough: 16 bytes of data become
    // 32.
    Bytes output(data.size() + BlockBytes);
    std::size_t length = 0;
    Check(mbedtls_cipher_crypt(cipher.Get(), derived.data() + KeyBytes, BlockBytes, data.data(), data.size(),
                               output.data(), &length),
          "the data are damaged, or enciphered under another key");
    // Cuts the buffer to what was written, which after deciphering is the text without its
    // padding.
    output.resize(length);
    return output;
}

// Encoding and decoding have the same signature in mbedTLS, so the caller passes the one it wants.
Bytes ConvertBase64(decltype(mbedtls_base64_encode) convert, const Bytes& input) {
    // Room for either direction: four characters for every three bytes begun, and a final zero.
    Bytes output((input.size() / 3 + 1) * 4 + 1);
    std::size_t length = 0;
    Check(convert(output.data(), output.size(), &length, input.data(), input.size()), "the text is not Base64");
    // The length leaves out the final zero that encoding writes: 16 bytes get a buffer of 25 and
    // yield 24 characters.
    output.resize(length);
    return output;
}

}  // namespace

Bytes AES_Encrypt(const Bytes& data, const Bytes& password, const Salt& saltBytes) {
    return RunCipher(MBEDTLS_ENCRYPT, data, password, saltBytes);
}

Bytes AES_Decrypt(const Bytes& data, const Bytes& password, const Salt& saltBytes) {
    return RunCipher(MBEDTLS_DECRYPT, data, password, saltBytes);
}

std::string EncryptText(std::string_view input, std::string_view password, const Salt& saltBytes) {
    // The password is hashed here and not in AES_Encrypt, which uses the bytes it is given.
    // DecryptText has to do the same to arrive at the same key.
    const Bytes enciphered = AES_Encrypt(StringToBytes(input), Digest(password), saltBytes);
    return BytesToString(ConvertBase64(mbedtls_base64_encode, enciphered));
}

std::string DecryptText(std::string_view input, std::string_view password, const Salt& saltBytes) {
    const Bytes enciphered = ConvertBase64(mbedtls_base64_decode, StringToBytes(input));
    return BytesToString(AES_Decrypt(enciphered, Digest(password), saltBytes));
}

}  // namespace Pellmire::Etc
