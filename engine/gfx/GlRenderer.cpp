/*
 * Draws textured quads with OpenGL ES 2.0, in as few calls as their order allows. Quads gather in
 * `batch` while texture and blend mode stay the same. Clips and changes of target flush before
 * they touch the GL state, because waiting quads belong to the state they were queued under. They
 * nest as calls: each sets its state, runs the content painter, flushes and restores what was
 * there. A frame runs from `beginFrame` to `endFrame`, which runs the postponed painters and sends
 * the last batch.
 */
#include "engine/gfx/GlRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace eng {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t kMaxQuads = 16384;
constexpr int kStencilBits = 8;

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr char kVertexShader[] = R"(
    uniform vec2 scale;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
        place = uv;
        tint = color;
    })";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr char kFragmentHead[] = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D image;
    varying vec2 place;
    varying vec4 tint;
)";

constexpr char kPlainShader[] = "void main() { gl_FragColor = texture2D(image, place) * tint; }";

// Discarded fragments never reach the stencil test, so they leave no mark. At a threshold of 0
// only wholly transparent pixels are dropped.
constexpr char kAlphaTestShader[] = R"(
    uniform float alphaThreshold;
    void main() {
        if (texture2D(image, place).a <= alphaThreshold) discard;
        gl_FragColor = tint;
    })";

void attachShader(GLuint program, GLenum type, const std::vector<const char*>& source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(source.size()), source.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only flagged here, and goes when its program is deleted.
    glDeleteShader(shader);
}

std::vector<GLushort> quadIndices() {
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * 6);
    for (std::size_t quad = 0; quad < kMaxQuads; ++quad) {
        // The two triangles share the edge between corners 1 and 2; quad 1 gives 4, 5, 6, 6, 5, 7.
        // The last index is 16383 * 4 + 3 = 65535, the most a GLushort holds.
        for (const int corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    return indices;
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Color bytes are normalized, so 255 reaches the shader as 1.0. The offset counts from the
    // start of the buffer bound at this moment, so the vertex buffer must be bound first.
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

GLint whole(float pixels) { return static_cast<GLint>(std::lround(pixels)); }

void setEnabled(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace

GlRenderer::GlRenderer()
    : plainProgram(link(kPlainShader)),
      alphaTestProgram(link(kAlphaTestShader)),
      white(Texture::create(Image::filled(1, 1, kWhite))) {
    const std::vector<GLushort> indices = quadIndices();
    glGenBuffers(1, &indexBuffer);
    // Both buffers stay bound from here on, and `flush` relies on that: it uploads and draws
    // without binding them.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    glGenBuffers(1, &vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
}

GlRenderer::~GlRenderer() {
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
    glDeleteProgram(plainProgram.name);
    glDeleteProgram(alphaTestProgram.name);
}

GlRenderer::Program GlRenderer::link(const char* fragmentSource) {
    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(name, GL_FRAGMENT_SHADER, {kFragmentHead, fragmentSource});
    // Locations take effect at the link. They must be the same in both programs, because the
    // vertex layout is described only once, in the constructor.
    glBindAttribLocation(name, kPosition, "position");
    glBindAttribLocation(name, kUv, "uv");
    glBindAttribLocation(name, kColor, "color");
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // A shader that did not compile also ends up here, since its program cannot link.
    if (!linked) throw std::runtime_error("The graphics driver refused the engine's shaders");
    return {name, glGetUniformLocation(name, "scale"), glGetUniformLocation(name, "alphaThreshold")};
}

void GlRenderer::beginFrame(const Rect& viewport, Size designSize) {
    statistics = {};
    target = {.viewport = viewport, .extent = designSize};
    bounds = {{}, designSize};
    // This must come before the clear, which ignores the viewport but obeys the scissor: with the
    // scissor off, the bars around the viewport are cleared too.
    applyTarget();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::endFrame() {
    // Stable, so painters with equal z run in the order in which they were postponed.
    std::ranges::stable_sort(postponed, {}, &std::pair<int, Painter>::first);
    // The list is emptied before the first painter runs. One that calls `drawLater` itself does
    // not disturb this loop; its content waits for the next `endFrame`.
    for (const auto& [z, content] : std::exchange(postponed, {})) content();
    flush();
    // Keeps the renderer from holding the last texture alive between frames.
    batchTexture.reset();
}

void GlRenderer::keepFrame() {
    const Rect& viewport = target.viewport;
    if (!keptFrame || keptFrame->getSize() != viewport.size()) {
        keptFrame = Texture::create({whole(viewport.width), whole(viewport.height), {}});
    }
    keptFrame->bind();
    // Reads the bound framebuffer, so the frame's last flush must have happened already.
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, whole(viewport.x), whole(viewport.y), whole(viewport.width),
                     whole(viewport.height), 0);
}

void GlRenderer::drawKeptFrame(float opacity) {
    const Size size = keptFrame->getSize();
    // GL copied the lowest row first, so the source rectangle starts at the far edge and has a
    // negative height to turn the picture upright. `keepFrame` must have run before.
    drawRect({{}, {kWhite, whole(opacity * 255)}}, bounds, keptFrame, {0, size.height, size.width, -size.height});
    flush();
}

Image GlRenderer::readPixels(Size frameSize) {
    Image image = Image::filled(whole(frameSize.width), whole(frameSize.height), {});
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the lowest row first. Rows swap with their mirror image: of five, 0 and 1 trade
    // with 4 and 3, and 2 stays.
    for (int y = 0; y < image.height / 2; ++y) {
        Color4* row = &image.at(0, y);
        std::swap_ranges(row, row + image.width, &image.at(0, image.height - 1 - y));
    }
    return image;
}

void GlRenderer::drawQuad(Texture* texture, BlendMode mode, const Quad& quad) {
    // A white pixel leaves the tint unchanged, so plain colored quads need no shader of their own.
    if (!texture) texture = white;
    // A full batch is sent as well, because the index buffer reaches no further.
    if (texture != batchTexture || mode != batchMode || batch.size() == kMaxQuads) {
        flush();
        batchTexture = texture;
        batchMode = mode;
    }
    batch.push_back(quad);
}

Vec2 GlRenderer::getDensity() const {
    return {target.viewport.width / target.extent.width, target.viewport.height / target.extent.height};
}

void GlRenderer::clipToRect(const Rect& sceneRect, const Painter& content) {
    // Intersecting with the current bounds keeps a nested clip from widening the outer one. When
    // nothing is left, the content is not run at all.
    const Rect inner = bounds.intersection(sceneRect);
    if (inner.width == 0 || inner.height == 0) return;
    flush();
    const Rect outerBounds = std::exchange(bounds, inner);
    const bool wasScissored = std::exchange(target.scissored, true);
    applyScissor();
    content();
    flush();
    bounds = outerBounds;
    target.scissored = wasScissored;
    applyScissor();
}

// Each level of nesting owns one bit of the stencil buffer, and content shows where the bits of all levels are set.
void GlRenderer::clipToStencil(const Painter& stencil, float alphaThreshold, bool inverted, const Painter& content) {
    // `drawInto` attaches no stencil buffer, each level uses up one of the eight bits, and a
    // stencil being drawn cannot set up another. In these cases the content is drawn without this
    // clip.
    if (target.framebuffer != 0 || target.stencilDepth == kStencilBits || drawingStencil) {
        content();
        return;
    }
    flush();
    const GLint bit = 1 << target.stencilDepth;
    glEnable(GL_STENCIL_TEST);
    // The mask confines the clear and the marks to this level's bit (4 at depth 2), so the outer
    // levels keep theirs.
    glStencilMask(bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // Every fragment fails the test, so no color is written, and the failure itself stores the
    // reference value: the bit, or 0 when inverted, where the clear has set the bit everywhere.
    glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    if (alphaThreshold < 1) {
        use(alphaTestProgram);
        glUniform1f(alphaTestProgram.alphaThreshold, alphaThreshold);
    }
    drawingStencil = true;
    stencil();
    flush();
    drawingStencil = false;
    use(plainProgram);

    ++target.stencilDepth;
    applyStencilTest();
    content();
    flush();
    --target.stencilDepth;
    applyStencilTest();
}

void GlRenderer::drawInto(Texture* texture, Size extent, std::optional<Color4> clear, const Painter& content) {
    flush();
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    // The new target starts without scissor or stencil depth, so the clips around this call do not
    // reach into the texture.
    const Target outerTarget = std::exchange(target, {framebuffer, {{}, texture->getSize()}, extent});
    const Rect outerBounds = std::exchange(bounds, {{}, extent});
    applyTarget();
    // Attaches to the framebuffer that is bound, so it has to follow `applyTarget`.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->bind(), 0);
    if (clear) {
        const float alpha = clear->a / 255.0f;
        // Multiplied by alpha, to match the blending in `flush`: red 255 at alpha 128 clears to
        // about 0.5 in both channels.
        glClearColor(clear->r / 255.0f * alpha, clear->g / 255.0f * alpha, clear->b / 255.0f * alpha, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    content();
    flush();

    target = outerTarget;
    bounds = outerBounds;
    applyTarget();
    glDeleteFramebuffers(1, &framebuffer);
}

void GlRenderer::drawLater(int z, Painter content) { postponed.emplace_back(z, std::move(content)); }

void GlRenderer::use(const Program& program) const {
    glUseProgram(program.name);
    // Uniforms belong to their program, so the scale is set at each switch. With an extent 960
    // wide, x = 480 becomes 480 * 2 / 960 - 1 = 0, the middle.
    glUniform2f(program.scale, 2 / target.extent.width, 2 / target.extent.height);
}

void GlRenderer::applyTarget() const {
    const Rect& viewport = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(whole(viewport.x), whole(viewport.y), whole(viewport.width), whole(viewport.height));
    use(plainProgram);
    applyScissor();
    applyStencilTest();
}

void GlRenderer::applyScissor() const {
    setEnabled(GL_SCISSOR_TEST, target.scissored);
    if (!target.scissored) return;
    // The scissor wants framebuffer pixels: with the viewport at x = 100 and a density of 2, a
    // bound at 30 lands on 160.
    const Rect pixels = Transform::compose(target.viewport.origin(), 0, getDensity()).apply(bounds);
    glScissor(whole(pixels.x), whole(pixels.y), whole(pixels.width), whole(pixels.height));
}

void GlRenderer::applyStencilTest() const {
    setEnabled(GL_STENCIL_TEST, target.stencilDepth > 0);
    // At depth 2 this is 3, so a pixel passes only with both bits set.
    const GLint levels = (1 << target.stencilDepth) - 1;
    glStencilFunc(GL_EQUAL, levels, levels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GlRenderer::flush() {
    if (batch.empty()) return;
    batchTexture->bind();
    // The source is added as it is, so colors must arrive already multiplied by their alpha.
    glBlendFunc(GL_ONE, batchMode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(Quad)), batch.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.size() * 6), GL_UNSIGNED_SHORT, nullptr);
    ++statistics.drawCalls;
    statistics.quads += static_cast<int>(batch.size());
    batch.clear();
}

}  // namespace eng
