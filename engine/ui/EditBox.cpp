/*
 * A one-line text field made of a label, a placeholder and a caret inside a scroll window that the
 * box moves itself. At most one box has the focus; a tap gives it, and return, a touch elsewhere,
 * disabling or leaving the stage takes it away. TextInput sends typed text, compositions and
 * erasures to that box. Changes to the text or the focus end in refresh(), which rebuilds what is
 * shown from the state, so the stored text is not affected by dots or shortening.
 */
#include "engine/ui/EditBox.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Utf8.h"
#include "engine/gfx/Sprite.h"
#include "engine/platform/View.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace eng {
namespace {

constexpr float kPadding = 12;
constexpr float kCaretWidth = 2;
constexpr float kCaretBlinkSeconds = 1;
constexpr int kPlaceholderOpacity = 110;
constexpr char32_t kDelete = 0x7F;
constexpr char kSecretDot[] = "●";
/// Ends what a box shows of a text too long for it, while it is not typed in.
constexpr char kMore[] = "…";

// Not an owner, so the box clears it in dropFocus() or at the latest in its destructor.
EditBox* focus = nullptr;

/// Null while no window is open.
const View* viewWithKeyboard() {
    const View* view = Director::getInstance()->getView();
    return view && view->getWindow() ? view : nullptr;
}

/// An input method shows its candidates beside the area.
void openKeyboard(const Rect& sceneArea) {
    const View* view = viewWithKeyboard();
    if (!view) return;
    const Rect viewport = view->getViewport();
    const float scale = viewport.width / view->getDesignSize().width;
    const Rect area = Transform::compose(viewport.origin(), 0, {scale, scale}).apply(sceneArea);
    // SDL counts y from the top, the scene from the bottom. In a frame 600 high, an area from 100
    // to 140 starts at 600 - 140 = 460.
    SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(view->getFrameSize().height - area.maxY()),
                    static_cast<int>(area.width), static_cast<int>(area.height)};
    SDL_SetTextInputRect(&pixels);
    SDL_StartTextInput();
}

void closeKeyboard() {
    if (viewWithKeyboard()) SDL_StopTextInput();
}

bool accepts(EditBox::InputMode mode, char32_t character) {
    if (mode == EditBox::InputMode::Numeric) return character >= U'0' && character <= U'9';
    // Keeps out control characters such as tab and line breaks, which lie below the space.
    return character >= U' ' && character != kDelete;
}

/// What a box shows of what was typed.
std::string shownText(const std::string& typed, bool secret) {
    if (!secret) return typed;
    std::string dots;
    for (std::size_t count = utf8::length(typed); count > 0; --count) dots += kSecretDot;
    return dots;
}

}  // namespace

struct EditBox::State {
    std::string text;
    // Text the input method has not settled yet. It is shown after the text but is not part of
    // getText().
    std::string composition;
    std::string fontName;
    // 0 takes the size of the box's own font.
    float placeholderSize = 0;
    // 0 sets no limit.
    std::size_t maxLength = 0;
    InputMode inputMode = InputMode::Any;
    bool secret = false;
    bool enabled = true;
    EditBoxDelegate* delegate = nullptr;

    RefPtr<ScrollView> window;
    RefPtr<Label> label;
    RefPtr<Label> placeholder;
    RefPtr<Sprite> caret;
};

EditBox::EditBox(Size size, const std::string& backgroundImage) : state(std::make_unique<State>()) {
    setContentSize(size);
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacity(true);
    if (NineSlice* background = addChild(NineSlice::create(backgroundImage))) {
        background->setContentSize(size);
        background->placeCenter();
    }

    state->window = addChild(ScrollView::create({size.width - 2 * kPadding, size.height}));
    state->window->setPositionX(kPadding);
    state->window->setDirection(ScrollView::Direction::None);
    // Only refresh() scrolls the window. Touches are left to the listener of the box itself.
    state->window->setTouchEnabled(false);
    state->window->setCascadeOpacity(true);

    state->label = make<Label>();
    state->placeholder = make<Label>();
    state->placeholder->setOpacity(kPlaceholderOpacity);
    state->caret = Sprite::create();
    for (Node* part : std::initializer_list<Node*>{state->label, state->placeholder, state->caret}) {
        state->window->getContainer()->addChild(part);
        part->setAnchorPoint({0, 0.5f});
        part->placeCenter(0, 0, 0);
    }
    refresh();
}

EditBox::~EditBox() {
    if (focus == this) focus = nullptr;
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    // A font that can't be set leaves the box as it was, with the old name still in use for the
    // placeholder.
    if (!state->label->setTtf(fontName, fontSize)) return;
    state->fontName = fontName;
    state->placeholder->setTtf(fontName, state->placeholderSize > 0 ? state->placeholderSize : fontSize);
    state->caret->setTextureRect({0, 0, kCaretWidth, fontSize});
    refresh();
}

void EditBox::setTextColor(Color3 value) {
    for (Node* part : state->window->getContainer()->getChildren()) part->setColor(value);
}

void EditBox::setPlaceholder(const std::string& text, float fontSize) {
    state->placeholderSize = fontSize;
    state->placeholder->setText(text);
    if (!state->fontName.empty()) state->placeholder->setTtf(state->fontName, fontSize);
}

// A negative limit becomes 0, which is none. Only typing is held to it: text already there or
// given to setText() is not cut.
void EditBox::setMaxLength(int characters) { state->maxLength = std::max(characters, 0); }

void EditBox::setInputMode(InputMode mode) { state->inputMode = mode; }

// The caption of the return key belongs to on-screen keyboards, and SDL offers no way to set it.
void EditBox::setReturnKey(ReturnKey) {}

void EditBox::setSecret(bool secret) {
    state->secret = secret;
    refresh();
}

void EditBox::setEnabled(bool enabled) {
    state->enabled = enabled;
    // Ends the entry just as return does, so the delegate is told.
    if (!enabled) endEntry();
}

void EditBox::setDelegate(EditBoxDelegate* delegate) { state->delegate = delegate; }

void EditBox::setText(const std::string& text) {
    state->text = text;
    state->composition.clear();
    refresh();
}

const std::string& EditBox::getText() const { return state->text; }

void EditBox::onEnter() {
    Node::onEnter();
    const auto isHit = [this](const Touch& touch) { return state->enabled && isShownAt(touch.location); };
    // The place is tested again at the end, so a finger that slides off the box before lifting
    // does not start entry.
    addTouchListener({.swallow = true, .onBegan = isHit, .onEnded = [this, isHit](const Touch& touch) {
                          if (isHit(touch)) beginEntry();
                      }});
}

void EditBox::onExit() {
    // The delegate is leaving too, so it is not told.
    dropFocus();
    Node::onExit();
}

void EditBox::beginEntry() {
    if (focus == this) return;
    // Ends entry in the other box, if there is one. Its delegate may take this box off the stage,
    // hence the check that follows.
    TextInput::pressReturn();
    if (!isRunning()) return;
    focus = this;
    // The hook looks up the focus when it runs and captures no box, so it may stay set after entry
    // ends or the box is gone.
    touches::setWillBeginHook([](Vec2 location) {
        if (focus && !focus->isShownAt(location)) focus->endEntry();
    });
    openKeyboard(getWorldTransform().apply(Rect({}, getContentSize())));
    refresh();
}

void EditBox::endEntry() {
    if (focus != this) return;
    // The delegate may drop the last other reference to the box. The focus is given up before it
    // is told, so it can start entry in a box again.
    const RefPtr<EditBox> self = this;
    dropFocus();
    if (state->delegate) state->delegate->editBoxReturn(this);
}

void EditBox::dropFocus() {
    if (focus != this) return;
    // Cleared before the refresh, which then hides the caret and shortens the text.
    focus = nullptr;
    closeKeyboard();
    state->composition.clear();
    refresh();
}

void EditBox::refresh() {
    const bool focused = focus == this;
    // Set in full each time, as the label may still hold a shortened text from when the box was
    // not focused.
    state->label->setText(shownText(state->text + state->composition, state->secret));
    state->placeholder->setVisible(state->label->getText().empty());
    if (!focused) shortenToFit();

    const float textWidth = state->label->getContentSize().width;
    state->caret->setPositionX(textWidth);
    // Without this each refresh would add another blink to those running. The new one starts with
    // the caret shown, so it stays visible for half a period after each key.
    state->caret->stopAllActions();
    state->caret->setVisible(focused);
    if (focused) {
        state->caret->runAction(act::forever(act::sequence(
            {act::delay(kCaretBlinkSeconds / 2), act::hide(), act::delay(kCaretBlinkSeconds / 2), act::show()})));
    }

    // Scrolls just far enough to keep the caret in view. A box 200 wide has a window of 176; text
    // 200 wide gives 200 + 2 - 176 = 26, so the content moves 26 to the left. Without focus the
    // start of the text is shown.
    const float overflow = textWidth + kCaretWidth - state->window->getContentSize().width;
    state->window->setContentOffset({focused ? -std::max(overflow, 0.0f) : 0, 0});
}

void EditBox::shortenToFit() {
    Label& label = *state->label;
    const float room = state->window->getContentSize().width;
    if (label.getContentSize().width <= room) return;
    // The most characters that fit before the mark, found by halving.
    const std::u32string whole = utf8::decode(label.getText());
    std::size_t fits = 0;
    for (std::size_t low = 0, high = whole.size(); low < high;) {
        // Rounds up so that the range shrinks each time: with low 3 and high 4, rounding down
        // would try 3 forever.
        const std::size_t middle = (low + high + 1) / 2;
        label.setText(utf8::encode(whole.substr(0, middle)) + kMore);
        if (label.getContentSize().width <= room) {
            fits = low = middle;
        } else {
            high = middle - 1;
        }
    }
    // The last try may have been too long. With 8 characters of which 4 fit, the tries are 4, 6
    // and 5, and the label is left with 5. If none fit, the mark stands alone.
    label.setText(utf8::encode(whole.substr(0, fits)) + kMore);
}

EditBox* TextInput::getFocus() { return focus; }

void TextInput::insert(const std::string& text) {
    if (!focus) return;
    const EditBox::State& state = *focus->state;
    std::u32string characters = utf8::decode(state.text);
    for (const char32_t character : utf8::decode(text)) {
        // Counts characters, not bytes, and skips those that don't fit or aren't accepted instead
        // of refusing the whole input. With a limit of 3, "ab" and an inserted "cd" give "abc".
        const bool full = state.maxLength > 0 && characters.size() >= state.maxLength;
        if (!full && accepts(state.inputMode, character)) characters += character;
    }
    // Also clears the composition, which the settled text replaces.
    focus->setText(utf8::encode(characters));
}

void TextInput::setComposition(const std::string& text) {
    if (!focus) return;
    // Neither the limit nor the input mode applies yet; insert() checks the text once it is
    // settled.
    focus->state->composition = text;
    focus->refresh();
}

void TextInput::eraseLast() {
    // While it composes, the input method has the key.
    if (!focus || !focus->state->composition.empty()) return;
    // Decoded first so that a whole character goes, not one byte of it.
    std::u32string characters = utf8::decode(focus->getText());
    if (!characters.empty()) characters.pop_back();
    focus->setText(utf8::encode(characters));
}

void TextInput::pressReturn() {
    if (focus) focus->endEntry();
}

}  // namespace eng
