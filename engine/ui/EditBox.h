#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace eng {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    /// Entry has ended, by the return key or by loss of focus.
    virtual void editBoxReturn(EditBox* box) = 0;
};

/// One line of text entry on a nine-slice background, anchored at its middle. A tap gives it the focus. While it has
/// the focus, a text too long for it scrolls to its end; otherwise it shows what fits, and a mark that more follows.
class EditBox : public Node {
public:
    enum class InputMode { Any, EmailAddress, Numeric, SingleLine };
    enum class ReturnKey { Default, Done };

    static EditBox* create(Size size, const std::string& backgroundImage) {
        return make<EditBox>(size, backgroundImage);
    }
    EditBox(Size size, const std::string& backgroundImage);
    ~EditBox() override;

    void setFont(const std::string& fontName, float fontSize);
    void setTextColor(Color3 value);
    void setPlaceholder(const std::string& text, float fontSize);
    /// In characters; 0 for no limit.
    void setMaxLength(int characters);
    void setInputMode(InputMode mode);
    void setReturnKey(ReturnKey key);
    /// A secret box shows a dot for each character, also of what an input method composes; its text stays as typed.
    void setSecret(bool secret);
    /// A disabled box takes no focus.
    void setEnabled(bool enabled);
    /// Not owned.
    void setDelegate(EditBoxDelegate* delegate);
    void setText(const std::string& text);
    const std::string& getText() const;

    void onEnter() override;
    void onExit() override;

private:
    friend class TextInput;
    struct State;

    void beginEntry();
    void endEntry();
    void dropFocus();
    void refresh();
    void shortenToFit();

    std::unique_ptr<State> state;
};

/// The way in for the host's keyboard. Without a focused box these do nothing.
class TextInput {
public:
    static EditBox* getFocus();
    static void insert(const std::string& text);
    /// What an input method is still composing: shown, but not yet part of the text.
    static void setComposition(const std::string& text);
    static void eraseLast();
    static void pressReturn();
};

}  // namespace eng
