#pragma once

#include "engine/gfx/Renderer.h"

namespace eng {

/// Draws with OpenGL ES 2.0, in the current context.
class GlRenderer : public Renderer {
public:
    GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer() override;

    /// Clears the frame, and maps a scene of the design size to the viewport.
    void beginFrame(const Rect& viewport, Size designSize);
    void endFrame();
    /// Copies the finished frame, for `drawKeptFrame` to lay over a later one.
    void keepFrame();
    void drawKeptFrame(float opacity);
    static Image readPixels(Size frameSize);

    void drawQuad(Texture* texture, BlendMode mode, const Quad& quad) override;
    Vec2 getDensity() const override;
    void clipToRect(const Rect& sceneRect, const Painter& content) override;
    void clipToStencil(const Painter& stencil, float alphaThreshold, bool inverted, const Painter& content) override;
    void drawInto(Texture* target, Size extent, std::optional<Color4> clear, const Painter& content) override;
    void drawLater(int z, Painter content) override;

private:
    struct Program {
        unsigned name = 0;
        int scale = -1;
        int alphaThreshold = -1;
    };

    /// Where drawing goes.
    struct Target {
        unsigned framebuffer = 0;
        Rect viewport;
        Size extent;
        bool scissored = false;
        int stencilDepth = 0;
    };

    static Program link(const char* fragmentSource);
    void use(const Program& program) const;
    void applyTarget() const;
    void applyScissor() const;
    void applyStencilTest() const;
    void flush();

    Program plainProgram;
    Program alphaTestProgram;
    unsigned vertexBuffer = 0;
    unsigned indexBuffer = 0;
    RefPtr<Texture> white;
    RefPtr<Texture> keptFrame;
    Target target;

    std::vector<Quad> batch;
    RefPtr<Texture> batchTexture;
    BlendMode batchMode = BlendMode::Normal;
    std::vector<std::pair<int, Painter>> postponed;
};

}  // namespace eng
