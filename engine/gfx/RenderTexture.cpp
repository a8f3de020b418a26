/*
 * Collects what is painted as a list of quads and sends it to the texture only when this node is
 * itself drawn. Painting runs a node's visit against a recording renderer; drawing replays the
 * list through drawInto, then shows the texture like any picture. A clear and the quads after it
 * wait together and are used up together.
 */
#include "engine/gfx/RenderTexture.h"

#include "engine/gfx/Renderer.h"

namespace eng {
namespace {

/// Keeps quads for when the picture is next drawn, so that painting needs no surface.
class Recorder : public Renderer {
public:
    // With the picture as its bounds, drawRect already drops quads that fall wholly outside it.
    Recorder(Size extent, std::vector<RecordedQuad>& quads) : quads(quads) { bounds = {{}, extent}; }

    void drawQuad(Texture* texture, BlendMode mode, const Quad& quad) override {
        quads.push_back({texture, mode, quad});
    }

private:
    std::vector<RecordedQuad>& quads;
};

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    const bool fits = width >= 1 && height >= 1 && width <= Image::kMaxSide && height <= Image::kMaxSide;
    return fits ? make<RenderTexture>(width, height) : nullptr;
}

// The image has a size but no pixels, which leaves the driver's copy undefined; the pending clear
// wipes it at the first draw.
RenderTexture::RenderTexture(int width, int height) : texture(Texture::create({width, height, {}})) { clear(); }

RenderTexture::~RenderTexture() = default;

void RenderTexture::clear(Color4 color) {
    pendingClear = color;
    // Quads recorded before a clear would be covered by it, so they are dropped.
    pendingQuads.clear();
}

void RenderTexture::paint(Node* node) {
    Recorder recorder(texture->getSize(), pendingQuads);
    if (node) node->visit(recorder, {});
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
    const Size size = texture->getSize();
    if (pendingClear || !pendingQuads.empty()) {
        renderer.drawInto(texture, size, pendingClear, [&] {
            // Emptied inside the painter, so a renderer whose drawInto does not run it leaves the
            // work pending for a later draw.
            pendingClear.reset();
            for (const RecordedQuad& recorded : std::exchange(pendingQuads, {})) {
                renderer.drawQuad(recorded.texture, recorded.blendMode, recorded.quad);
            }
        });
    }
    // The target's rows run from the bottom up, so the source starts at the full height and runs
    // back by a negative one.
    renderer.drawRect(state, {{-size.width / 2, -size.height / 2}, size}, texture,
                      {0, size.height, size.width, -size.height});
}

}  // namespace eng
