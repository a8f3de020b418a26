#pragma once

#include "engine/scene/Node.h"

namespace eng {

/// Shows its children only where its stencil would draw. The stencil is placed in this node's coordinates; it may also
/// be a node that stands elsewhere in the scene, and is then followed as it moves.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil = nullptr) : stencil(stencil) {}

    void setStencil(Node* node) { stencil = node; }
    Node* getStencil() const { return stencil; }
    /// Shows the children outside the stencil instead.
    void setInverted(bool invert) { inverted = invert; }
    bool isInverted() const { return inverted; }
    /// Only stencil pixels whose alpha (0 to 1) is above this count. At 1, the default, its whole rectangles count.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }

protected:
    void drawTree(Renderer& renderer, const DrawState& state) override;

private:
    RefPtr<Node> stencil;
    bool inverted = false;
    float alphaThreshold = 1;
};

}  // namespace eng
