// Draws scenes without a display, for the preview tools and the benchmark.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Image.h"
#include "engine/render/Renderer.h"

namespace Pellmire {

class Studio {
public:
    /// Makes an offscreen GL context; throws if there is none to be had.
    Studio();
    ~Studio();

    /// Binds a multisampled framebuffer of this size, as a window's would be.
    void Resize(int width, int height);
    /// Waits for the drawing and resolves it, as showing it in a window would.
    void Finish();
    /// The picture should have the ratio of the scene's screen.
    Image Capture(Renderer& renderer, Scene& scene, int width, int height);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

/// The folder "assets" beside the running program.
std::string AssetsFolder();

/// "previews/<name>.png" beside the build's own folder.
std::string PreviewPath(const std::string& name);

/// Lays pictures out in rows no wider than `width`.
Image ContactSheet(const std::vector<Image>& pictures, int width);
/// Makes the folder if need be; throws if the file cannot be written.
void SavePng(const Image& picture, const std::string& path);

}  // namespace Pellmire
