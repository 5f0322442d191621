/*
 * Compiles and links shader programs, and sets up vertex attributes and texture sampling. A
 * program's constructor sends both sources through one compile helper and then links them; a
 * failure at either step throws with the driver's log. The two setup functions work on whatever
 * buffer, vertex array or texture is bound when they are called.
 */
#include "engine/render/gl/Gl.h"

#include <array>
#include <stdexcept>

namespace Pellmire {
namespace {

void Attach(GLuint program, GLenum type, const std::string& body) {
    // GLSL wants its version line before all else, so it is put in front here, and a body may
    // itself begin with `#define` lines.
    const std::string source = "#version 300 es\nprecision highp float;\n" + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Zeroed, so that the text is terminated even if the driver writes nothing.
    std::array<char, 2048> log{};
    if (!compiled) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: it lives on for as long as the program has it attached.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

GlProgram::GlProgram(const std::string& vertex, const std::string& fragment) : name_(glCreateProgram()) {
    Attach(name_, GL_VERTEX_SHADER, vertex);
    Attach(name_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(name_);
    GLint linked = GL_FALSE;
    glGetProgramiv(name_, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> log{};
    glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
    throw std::runtime_error(std::string("a shader does not link: ") + log.data());
}

// The offset is in bytes into the buffer bound to `GL_ARRAY_BUFFER`, passed as a pointer because
// GL's signature asks for one. An unsigned byte of 200 reaches the shader as 200.0, or as about
// 0.78 if normalized.
void SetAttribute(GLuint location, GLint size, GLenum type, bool normalized, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, stride, reinterpret_cast<const void*>(offset));
}

void SetSmoothSampling(GLenum target, bool mipmapped) {
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum side : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R}) {
        glTexParameteri(target, side, GL_CLAMP_TO_EDGE);
    }
}

}  // namespace Pellmire
