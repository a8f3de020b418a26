#pragma once

#include "engine/ui/EditBox.h"
#include "home/social/ProfileEditDialog.h"

/// Edits one of the texts by which others know the player. Only an empty text is refused on the device.
class ProfileTextDialog : public ProfileEditDialog, public EditBoxDelegate {
public:
    /// The first three count from the panel's middle, the button's from its bottom edge.
    struct Heights {
        float prompt;
        float box;
        float hint;
        float button;
    };

    struct Subject {
        std::string (*currentText)();
        void (*send)(const std::string& text, const ResultCallback& callback);
        int maxLength;
        Heights heights;
        bool hubWaits;  ///< While the request runs.
        const char* title;
        const char* prompt;
        const char* hint;
        const char* done;
    };

    void onEnterAnimation(float delay) override;
    void editBoxReturn(EditBox* box) override;

    /// Sends the text.
    void callapiSetMassage();

protected:
    explicit ProfileTextDialog(const Subject& subject) : subject(subject), text(subject.currentText()) {}

private:
    void onChange();

    const Subject& subject;
    std::string text;
};

/// Of the profile's message, under the player's list row as it was before.
class HomeProfileMassageLayer : public ProfileTextDialog {
public:
    HomeProfileMassageLayer();
    void onEnterAnimation(float delay) override;
};

/// Of the player's name.
class HomeProfileNameEditLayer : public ProfileTextDialog {
public:
    HomeProfileNameEditLayer();
};

/// Of the fairy's name.
class HomeProfileMobNameEditLayer : public ProfileTextDialog {
public:
    HomeProfileMobNameEditLayer();
};
