#pragma once

#include "engine/ui/EditBox.h"
#include "flow/hub/MainModalLayers.h"

/// Shows the account's transfer ID, and sets the password with which another device can take the account over.
class HomeOtherReplaceLayer : public MainModalLayers, public EditBoxDelegate {
public:
    static HomeOtherReplaceLayer* create() { return make<HomeOtherReplaceLayer>(); }
    void onEnterAnimation(float delay) override;
    /// Keeps only the digits.
    void editBoxReturn(EditBox* box) override;

    void startGetReplace();
    /// Shows how long the password is still valid or, when there is none, the form that sets one.
    void setDisplay();
    /// Does nothing for a password of the wrong length.
    void callapiSetPass();

private:
    void addTransferId(At at);
    void addValidity();
    void addForm();
    void addFormButton(const char* frameName, const char* caption, Color4 outline, float x,
                       std::function<void()> onTap);
    void onConfirm();
    /// Otherwise it raises the alert; that of a network failure closes the dialog.
    bool succeeded(int code);

    Sprite* transferPaper = nullptr;
    std::string transferId;
    std::string transferPassword;
    int passwordSeconds = 0;
};
