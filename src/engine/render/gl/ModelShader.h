// The game's lighting. With PICTURE defined, a picture gives the colour.
#pragma once

namespace Pellmire::ModelShader {

// Holds the GLSL for lighting models, as two stages without version and precision lines, since
// `GlProgram` adds those. The vertex stage places each vertex and finds where to look in the
// shadow map and the occlusion volume. The fragment stage combines sun, sky and bounced light,
// adds what the finish calls for, and writes a colour multiplied by its alpha. Outputs and inputs
// are matched by name, so change both together.
inline constexpr const char* Vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndDecal;
layout(location = 2) in vec4 colorAndFinish;
layout(location = 3) in vec2 pictureCoordinate;

uniform mat4 toWorld, forNormals, toScreen, toShadowMap, toVolume;
uniform vec3 eye;
uniform float shadowTexel, volumeLift;

out vec3 normal, toEye, albedo, inShadowMap, inVolume;
flat out float finish;
#ifdef PICTURE
out vec2 uv;
#endif

void main() {
    vec3 world = (toWorld * vec4(position, 1.0)).xyz;
    normal = normalize(mat3(forNormals) * normalAndDecal.xyz);
    toEye = eye - world;
    albedo = pow(colorAndFinish.rgb / 255.0, vec3(2.2));
    finish = colorAndFinish.a;
    // Each is looked up a little off the surface, so that a surface does not shade itself.
    inShadowMap = (toShadowMap * vec4(world + normal * (2.2 * shadowTexel), 1.0)).xyz;
    inVolume = (toVolume * vec4(world + normal * volumeLift, 1.0)).xyz;
#ifdef PICTURE
    uv = pictureCoordinate;
#endif
    gl_Position = toScreen * vec4(world + toEye * (normalAndDecal.w * 0.0002), 1.0);
}
)";

inline constexpr const char* Fragment = R"(
const float Glossy = 1.0, Metal = 2.0, Glass = 3.0, Glowing = 4.0;
const vec3 Sunlight = vec3(0.86, 0.77, 0.62);
const vec3 Sky = vec3(0.44, 0.48, 0.59);
const vec3 Ground = vec3(0.31, 0.25, 0.23);
const vec3 Fill = vec3(0.27, 0.25, 0.23);

uniform highp sampler2DShadow shadowMap;
uniform mediump sampler3D volume;
uniform vec3 toSun, sunTint;
uniform float shadowStep, shadowStrength, occlusionStrength;

in vec3 normal, toEye, albedo, inShadowMap, inVolume;
flat in float finish;
#ifdef PICTURE
uniform sampler2D picture;
in vec2 uv;
#endif
out vec4 pixel;

float Sunlit() {
    // Four filtered taps on a turned square blur the edge over about four texels.
    vec3 a = vec3(1.15, 0.45, 0.0) * shadowStep;
    vec3 b = vec3(-a.y, a.x, 0.0);
    float lit = texture(shadowMap, inShadowMap + a) + texture(shadowMap, inShadowMap - a) +
                texture(shadowMap, inShadowMap + b) + texture(shadowMap, inShadowMap - b);
    return mix(1.0, smoothstep(0.0, 4.0, lit), shadowStrength);
}

void main() {
    vec3 base = albedo;
    float alpha = 1.0;
#ifdef PICTURE
    vec4 texel = texture(picture, uv, -0.6);
    base *= pow(texel.rgb / max(texel.a, 0.004), vec3(2.2));
    alpha = texel.a;
#endif
    vec3 n = normalize(normal);
    vec3 v = normalize(toEye);
    float facing = clamp(dot(n, v), 0.0, 1.0);
    float rim = (1.0 - facing) * (1.0 - facing) * (1.0 - facing);
    float open = 1.0 - occlusionStrength * min(1.15 * texture(volume, inVolume).r, 0.66);
    vec3 sun = Sunlight * sunTint * (Sunlit() * clamp((dot(n, toSun) + 0.08) / 1.08, 0.0, 1.0));
    // Light in a crease has bounced, and has taken the surface's colour on the way.
    vec3 bounced = mix(base * 0.3, vec3(1.0), open);
    vec3 color = base * (sun * (0.6 + 0.4 * open) + (mix(Ground, Sky, 0.5 + 0.5 * n.y) + Fill * facing) * bounced);

    // What a polished surface mirrors: the sun, a soft lamp above the viewer, and a bright sky over a dark floor.
    vec3 mirrored = reflect(-v, n);
    float glint = max(dot(mirrored, toSun), 0.0);
    float lamp = smoothstep(0.88, 0.99, dot(mirrored, normalize(v + vec3(0.0, 0.9, 0.0))));
    glint *= glint; glint *= glint; glint *= glint;
    vec3 shine = sun * (glint * glint * glint) * 0.75 + (0.1 * lamp + 0.2 * rim) * open;
    if (finish == Metal) {
        float streak = smoothstep(0.5, 0.9, abs(2.0 * fract(0.8 * mirrored.y + 0.4 * (mirrored.x * v.z - mirrored.z * v.x) + 0.07) - 1.0));
        float surroundings = 0.2 + 0.25 * smoothstep(-0.6, 0.4, mirrored.y) + 0.42 * streak;
        color = 0.36 * color + base * (surroundings * open + sun * glint * 1.2) + (0.05 * streak + 0.22 * lamp) * open + shine;
    } else if (finish == Glossy) {
        color += shine;
    } else if (finish == Glass) {
        color += 2.0 * shine;
        alpha *= min(0.24 + 0.9 * rim + 1.6 * shine.g, 0.9);
    } else if (finish == Glowing) {
        color = base * (1.05 + 0.35 * facing) + 0.08 * facing;
    } else {
        color += sun * glint * 0.025 + Sky * base * (0.35 * rim * open);
    }

    // Bright colours roll off instead of clipping, and keep their hue as they do.
    float peak = max(color.r, max(color.g, color.b));
    float over = max(peak - 0.75, 0.0);
    color *= 1.0 + (over / (1.0 + over / 0.28) - over) / max(peak, 0.001);
    // Close to the power 1 / 2.2, and far cheaper.
    vec3 root = sqrt(clamp(color, 0.0, 1.0));
    pixel = vec4(root * (1.138 - 0.138 * root), 1.0) * alpha;
}
)";

}  // namespace Pellmire::ModelShader
