/*
 * Draws scenes into a multisampled offscreen framebuffer, resolves that into a single-sampled one
 * and reads it back as an image whose top row comes first. The context holds the hidden window and
 * the GL objects that live in it. Resize must come before drawing, since it allocates the storage
 * and leaves Drawn bound; Finish and Capture bind Drawn again before returning normally. The free
 * functions find folders, tile images into one sheet and write PNG files.
 */
#include "studio/Studio.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/render/gl/Gl.h"

namespace Pellmire {
namespace {

// Colour and depth must share this count, or the framebuffer is incomplete.
constexpr int Samples = 4;

class OffscreenWindow {
public:
    OffscreenWindow() {
        // Must precede SDL_Init, which picks the driver; the override priority beats the
        // environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
            SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
            window_ = SDL_CreateWindow("Pellmire", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        }
        // A failed SDL_Init leaves window_ null too, so the one check below catches all three
        // failures.
        context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
        if (!context_) throw std::runtime_error(std::string("no offscreen OpenGL ES 3: ") + SDL_GetError());
    }
    OffscreenWindow(const OffscreenWindow&) = delete;
    ~OffscreenWindow() {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

// Works on whichever framebuffer is bound. Zero samples gives plain storage, and calling it again
// replaces the old storage.
void Attach(GLuint renderbuffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

void Paste(const Image& picture, Image& sheet, int left, int top) {
    for (int row = 0; row < picture.Height; ++row) {
        std::copy_n(&picture.Pixels[4 * row * picture.Width], 4 * picture.Width,
                    &sheet.Pixels[4 * ((top + row) * sheet.Width + left)]);
    }
}

}  // namespace

struct Studio::Context {
    // Declared first, so that the GL context exists before the objects below and outlives them.
    OffscreenWindow Window;
    GlFramebuffer Drawn, Resolved;
    GlRenderbuffer Color, Depth, ResolvedColor;
    glm::ivec2 Size{0};
};

Studio::Studio() : context_(std::make_unique<Context>()) {}

Studio::~Studio() = default;

void Studio::Resize(int width, int height) {
    Context& gl = *context_;
    if (gl.Size == glm::ivec2(width, height)) return;
    gl.Size = {width, height};
    // Drawn comes second so that it stays bound for the caller.
    glBindFramebuffer(GL_FRAMEBUFFER, gl.Resolved);
    Attach(gl.ResolvedColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, gl.Size);
    glBindFramebuffer(GL_FRAMEBUFFER, gl.Drawn);
    Attach(gl.Color, GL_COLOR_ATTACHMENT0, GL_RGBA8, Samples, gl.Size);
    Attach(gl.Depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Samples, gl.Size);
}

void Studio::Finish() {
    const glm::ivec2 size = context_->Size;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, context_->Resolved);
    // Reads from Drawn, which must still be bound on entry: only the draw binding has changed.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, context_->Drawn);
    glFinish();
}

Image Studio::Capture(Renderer& renderer, Scene& scene, int width, int height) {
    Resize(width, height);
    renderer.Draw(scene, {0, 0, width, height});
    Finish();

    std::vector<std::uint8_t> bottomUp(4 * width * height);
    // glReadPixels cannot read a multisampled framebuffer, hence the resolved one.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, context_->Resolved);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, context_->Drawn);
    if (const GLenum error = glGetError()) throw std::runtime_error("GL error " + std::to_string(error));

    Image picture{width, height, std::vector<std::uint8_t>(bottomUp.size())};
    for (int row = 0; row < height; ++row) {
        // GL's first row is the bottom one: with height 3, row 0 goes to row 2.
        std::copy_n(&bottomUp[4 * row * width], 4 * width, &picture.Pixels[4 * (height - 1 - row) * width]);
    }
    return picture;
}

std::string AssetsFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return std::string(folder ? folder.get() : "") + "assets";
}

std::string PreviewPath(const std::string& name) {
    // A program in /p/build/ gets /p/previews/name.png; the path is tidied as text, without
    // touching the disk.
    return std::filesystem::path(AssetsFolder() + "/../../previews/" + name + ".png").lexically_normal();
}

Image ContactSheet(const std::vector<Image>& pictures, int width) {
    constexpr int Gap = 4;
    std::vector<glm::ivec2> places;
    glm::ivec2 next(0), size(0);
    for (const Image& picture : pictures) {
        // With width 100, three 40 by 30 pictures land at (0,0), (44,0) and (0,34). A picture
        // wider than `width` still gets placed, and widens the sheet.
        if (next.x > 0 && next.x + picture.Width > width) next = {0, size.y + Gap};
        places.push_back(next);
        size = glm::max(size, next + glm::ivec2(picture.Width, picture.Height));
        next.x += picture.Width + Gap;
    }
    Image sheet{size.x, size.y, std::vector<std::uint8_t>(4 * size.x * size.y, 255)};
    for (std::size_t i = 0; i < pictures.size(); ++i) Paste(pictures[i], sheet, places[i].x, places[i].y);
    return sheet;
}

void SavePng(const Image& picture, const std::string& path) {
    std::vector<std::uint8_t> straight = picture.Pixels;
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const int alpha = straight[i + 3];
        for (std::size_t channel = i; alpha > 0 && channel < i + 3; ++channel) {
            // Undoes premultiplied alpha, as PNG stores straight colour: 64 at alpha 128 becomes
            // 127. Alpha 0 is skipped to avoid dividing by zero.
            straight[channel] = static_cast<std::uint8_t>(std::min(255, straight[channel] * 255 / alpha));
        }
    }
    // Made absolute so that a bare file name still has a parent folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (!stbi_write_png(path.c_str(), picture.Width, picture.Height, 4, straight.data(), 4 * picture.Width)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace Pellmire
