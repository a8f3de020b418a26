#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

struct RecordedQuad;

/// A picture that nodes are painted into and that keeps them. It is shown centred on this node's position.
class RenderTexture : public Node {
public:
    /// Null when a side is not within 1 to `Image::kMaxSide`. Starts transparent.
    static RenderTexture* create(int width, int height);
    RenderTexture(int width, int height);
    ~RenderTexture() override;

    void clear(Color4 color = {0, 0, 0, 0});
    /// Paints the node and its children as they look now, placed from the picture's bottom left.
    void paint(Node* node);
    Texture* getTexture() const { return texture; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Texture> texture;
    std::optional<Color4> pendingClear;
    std::vector<RecordedQuad> pendingQuads;
};

}  // namespace eng
