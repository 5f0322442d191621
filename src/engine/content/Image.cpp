/*
 * Turns a picture's bare name into an asset path, and that file into pixels. PictureName checks
 * the name while its field is at hand, so a mistake is reported where it was written.
 */
#include "engine/content/Image.h"

#include <stb_image.h>

#include <memory>

#include "engine/content/Field.h"

namespace Pellmire {
namespace {

std::string PathOf(const std::string& name) {
    return "pictures/" + name + ".png";
}

}  // namespace

bool Image::Exists(const Assets& assets, const std::string& name) {
    return assets.Exists(PathOf(name));
}

Image Image::Load(const Assets& assets, const std::string& name) {
    const std::string file = assets.Read(PathOf(name));
    Image image;
    // Four channels are asked for whatever the file holds; the size Width * Height * 4 below
    // relies on it.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), static_cast<int>(file.size()),
                              &image.Width, &image.Height, nullptr, 4),
        stbi_image_free);
    if (!pixels) throw ContentError(PathOf(name) + ": " + stbi_failure_reason());
    image.Pixels.assign(pixels.get(), pixels.get() + image.Width * image.Height * 4);
    // Adding 127 rounds to the nearest: 255 under alpha 128 gives (32640 + 127) / 255 = 128.
    for (std::size_t i = 0; i < image.Pixels.size(); i += 4) {
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            image.Pixels[channel] =
                static_cast<std::uint8_t>((image.Pixels[channel] * image.Pixels[i + 3] + 127) / 255);
        }
    }
    return image;
}

std::string PictureName(const Assets& assets, const Field& name) {
    std::string text = name.Text();
    if (!Image::Exists(assets, text)) name.Fail("unknown picture \"" + text + "\"");
    return text;
}

}  // namespace Pellmire
