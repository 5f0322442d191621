// Owners for the OpenGL objects that the passes of the renderer share.
#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/math/Math.h"

namespace Pellmire {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name_); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject() { Delete(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

class GlProgram {
public:
    /// The sources come without their version and precision lines. Throws with the compiler's words.
    GlProgram(const std::string& vertex, const std::string& fragment);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(name_); }

    void Use() const { glUseProgram(name_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

private:
    GLuint name_;
};

/// These set a uniform of the program in use.
inline void SetUniform(GLint uniform, const Matrix& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0][0]);
}
inline void SetUniform(GLint uniform, Vector3 value) {
    glUniform3f(uniform, value.x, value.y, value.z);
}

/// Describes one member of the vertices in the bound buffer. Whole numbers are read as fractions if `normalized`.
void SetAttribute(GLuint location, GLint size, GLenum type, bool normalized, GLsizei stride, std::size_t offset);

/// Makes the texture bound to `target` smooth, and clamped at its edges.
void SetSmoothSampling(GLenum target, bool mipmapped = false);

}  // namespace Pellmire
