#pragma once

#include "engine/scene/Node.h"

namespace eng {

/// A node of the visible size, anchored at its middle but placed by its bottom left corner.
class Layer : public Node {
public:
    static Layer* create() { return make<Layer>(); }
    Layer();
};

/// A layer filled with its colour. The colour's alpha is the layer's opacity.
class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color) { return make<ColorLayer>(color); }
    static ColorLayer* create(Color4 color, Size size);
    explicit ColorLayer(Color4 color = {0, 0, 0, 0});

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }
    /// A scene around one layer; null for a null layer.
    static Scene* createWith(Node* layer);
};

}  // namespace eng
