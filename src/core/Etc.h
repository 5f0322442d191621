// The cipher of the save text, and a few general utilities. Key and IV follow from password and salt alone, so the
// same text always gives the same result: it keeps a save from casual editing, and no more than that.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/math/Random.h"
#include "platform/BuildSettings.h"
#include "platform/Bytes.h"

namespace Pellmire {
class Camera;
class Object;
}  // namespace Pellmire

namespace Pellmire::Etc {

/// Base64 of the text, enciphered under the SHA-256 digest of the password.
std::string EncryptText(std::string_view input, std::string_view password, const Salt& saltBytes);
/// Throws std::runtime_error on text that is not Base64, and whenever AES_Decrypt does.
std::string DecryptText(std::string_view input, std::string_view password, const Salt& saltBytes);

/// AES-256-CBC with PKCS7 padding, under a key and an IV derived with PBKDF2.
Bytes AES_Encrypt(const Bytes& data, const Bytes& password, const Salt& saltBytes);
/// Throws std::runtime_error if the padding does not check out: a wrong key, or damaged data.
Bytes AES_Decrypt(const Bytes& data, const Bytes& password, const Salt& saltBytes);

/// The sine and cosine of `deg` + 90 degrees, for `deg` from -360 to 720.
float getSin(int deg);
float getCos(int deg);

/// The first object of that name, depth first, from `top` itself down; null if there is none.
Object* getChildGameObject(Object& top, std::string_view name);

/// Sizes an orthographic camera by the factor that fits 720 x 1280 onto the screen, and returns that factor.
float setCameraSize(Camera& camera, float magnification);

/// Shuffles the elements from `iBegin` on.
template <class Array>
void ShuffleArray(Random& random, Array& array, int iBegin = 0) {
    const int length = static_cast<int>(std::size(array));
    for (int i = iBegin; i < length; ++i) {
        const int first = random.Range(iBegin, length);
        const int second = random.Range(iBegin, length);
        std::swap(array[first], array[second]);
    }
}

}  // namespace Pellmire::Etc
