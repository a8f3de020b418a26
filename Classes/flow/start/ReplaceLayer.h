#pragma once

#include "engine/ui/EditBox.h"
#include "frame/QvCommon.h"

class QvMenu;

/// The title's dialog that takes over an account by its transfer ID and password.
class ReplaceLayer : public Layer, public EditBoxDelegate {
public:
    static ReplaceLayer* create() { return make<ReplaceLayer>(); }
    void onEnter() override;
    void editBoxReturn(EditBox* box) override;

    void callapiReplace();
    /// Fades the dialog out and removes it.
    void actionEnd();

    /// Just before the dialog removes itself.
    std::function<void()> onClose;

private:
    void addPanel();
    EditBox* addField(const std::string& name, float y, int z, int boxTag, int length);
    void addButtons();
    void enableButtons(bool enable);
    void onOk();
    void onAnswer(int code);
    void refuse(const std::string& reason);

    Sprite* panel = nullptr;
    QvMenu* menu = nullptr;
    std::string transferId;
    std::string password;
};
