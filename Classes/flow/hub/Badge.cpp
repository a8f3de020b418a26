/*
 * Hangs a captioned bubble on a button; a further call adds another bubble and leaves the earlier
 * one.
 */
#include "flow/hub/Badge.h"

void Badge::add(Node* button, const std::string& text, At at) {
    if (!button || text.empty()) return;
    Sprite* bubble = Qv::addSprite(button, "100.015.10.png", at);
    // Without the cascade the caption would stay bright on a fading bubble.
    bubble->setCascadeOpacity(true);
    bubble->setCascadeColor(true);
    Qv::addCaption(bubble, text, 27, {170, 100, 50}, 3, 5);
}

void Badge::addCount(Node* button, int count, At at) {
    if (count >= 1) add(button, std::to_string(count), at);
}
