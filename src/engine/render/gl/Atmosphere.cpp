/*
 * Holds the shaders of the backdrop and the particles, with a painter for each. The backdrop
 * covers the whole viewport without a depth test, so it has to be drawn before the models; the
 * particles are blended over what is there and tested against its depth. Neither painter restores
 * the GL state it changes: after the particles, blending is still on and depth writes are off.
 */
#include "engine/render/gl/Atmosphere.h"

#include <cstddef>

namespace Pellmire {
namespace {

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3): one triangle that covers the screen,
// without a buffer.
constexpr const char* BackdropVertex = R"(
out vec2 place;
void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(place, 0.0, 1.0);
}
)";

// The glow is 1 in the middle and ends about 0.71 above and below it, but 0.45 of it is left at
// the sides. The noise stays within half a step of an 8-bit colour.
constexpr const char* BackdropFragment = R"(
uniform vec3 top, bottom;
in vec2 place;
out vec4 pixel;
void main() {
    vec3 color = mix(bottom, top, smoothstep(-0.9, 0.9, place.y));
    float glow = max(1.0 - dot(place * place, vec2(0.55, 2.0)), 0.0);
    // A trace of noise keeps so gentle a gradient from showing bands.
    float noise = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(mix(color, vec3(1.0, 0.99, 0.96), 0.4 * glow * glow) + noise / 255.0, 1.0);
}
)";

// The corners are added in view space, so the square always faces the camera.
constexpr const char* ParticleVertex = R"(
layout(location = 0) in vec4 positionAndRadius;
layout(location = 1) in vec4 color;
layout(location = 2) in float look;
uniform mat4 toView, toScreen;
out vec2 corner;
flat out vec4 tint;
flat out float shape;
void main() {
    corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;
    tint = color;
    shape = look;
    // Drawn nearer by its own radius, so that the ground it stands on does not cut it.
    vec3 inView = (toView * vec4(positionAndRadius.xyz, 1.0)).xyz;
    inView -= normalize(inView) * positionAndRadius.w;
    gl_Position = toScreen * vec4(inView + vec3(corner * positionAndRadius.w, 0.0), 1.0);
}
)";

// The numbers follow the order of Particle::Look, with the ring as what remains. Colour leaves
// here already multiplied by its opacity, as the blending expects; a glow gives only 0.8 as its
// alpha, so it brightens what lies behind instead of covering it.
constexpr const char* ParticleFragment = R"(
const float Glow = 0.0, Star = 1.0, Cloud = 2.0;
in vec2 corner;
flat in vec4 tint;
flat in float shape;
out vec4 pixel;
void main() {
    float radius = length(corner);
    vec2 pinched = sqrt(abs(corner));
    float cover = shape == Glow    ? 1.0 - smoothstep(0.15, 1.0, radius)
                  : shape == Star  ? 1.0 - smoothstep(0.85, 1.0, pinched.x + pinched.y)
                  : shape == Cloud ? 1.0 - smoothstep(0.85, 1.0, radius)
                                   : 1.0 - smoothstep(0.0, 0.08, abs(radius - 0.9));
    vec3 color = shape == Cloud ? tint.rgb * (0.94 + 0.06 * corner.y) : tint.rgb;
    pixel = vec4(color, shape == Glow ? 0.8 : 1.0) * (cover * tint.a);
}
)";

}  // namespace

BackdropPainter::BackdropPainter() : program_(BackdropVertex, BackdropFragment) {}

void BackdropPainter::Draw(const Backdrop& backdrop) const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program_.Use();
    SetUniform(program_.Uniform("top"), Vector3(backdrop.Top));
    SetUniform(program_.Uniform("bottom"), Vector3(backdrop.Bottom));
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

ParticlePainter::ParticlePainter() : program_(ParticleVertex, ParticleFragment) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, particles_);
    // Four floats from Position on take in Radius as well, so the two must stay neighbours in
    // Particle.
    SetAttribute(0, 4, GL_FLOAT, false, sizeof(Particle), offsetof(Particle, Position));
    SetAttribute(1, 4, GL_FLOAT, false, sizeof(Particle), offsetof(Particle, Tint));
    SetAttribute(2, 1, GL_INT, false, sizeof(Particle), offsetof(Particle, Shape));
    // Moves on once per instance, so the four corners of a square share one particle.
    for (const GLuint location : {0, 1, 2}) glVertexAttribDivisor(location, 1);
}

// The view must have an eye.
void ParticlePainter::Draw(const View& view) const {
    glEnable(GL_DEPTH_TEST);
    // Models still hide particles, but a particle's clear corners must not cut those drawn after
    // it.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    SetUniform(program_.Uniform("toView"), view.Eye->ViewMatrix());
    SetUniform(program_.Uniform("toScreen"), view.Eye->ProjectionMatrix());
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, particles_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(view.Particles.size() * sizeof(Particle)),
                 view.Particles.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(view.Particles.size()));
}

}  // namespace Pellmire
