/*
 * Sets up the full-size nodes that scenes are built from: a plain layer, one filled with colour,
 * and the root scene.
 */
#include "engine/scene/Layer.h"

#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"

namespace eng {

Layer::Layer() {
    setIgnoreAnchor(true);
    setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(Director::getInstance()->getVisibleSize());
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    ColorLayer* layer = create(color);
    if (layer) layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color4 color) {
    Node::setColor(color.rgb());
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    // The layer's colour and opacity are already in the tint of `state`, so the rectangle brings
    // none of its own.
    renderer.drawRect(state, {{}, getContentSize()}, nullptr, {});
}

Scene* Scene::createWith(Node* layer) {
    Scene* scene = layer ? create() : nullptr;
    if (scene) scene->addChild(layer);
    return scene;
}

}  // namespace eng
