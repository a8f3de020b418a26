#pragma once

#include "frame/QvCommon.h"

class QvMenu;
class RollpaperHObject;

/// The modal message box. It has "確定", and "取消" too when both functions are set.
class QvAlertLayer : public Layer {
public:
    enum class AlertTapFlag { Ok = 1, Cancel = 2 };

    static QvAlertLayer* create(const std::string& title, const std::string& message) {
        return make<QvAlertLayer>(title, message);
    }
    /// Makes an alert and adds it at `ZOrder::Alert`. The functions may capture the parent as a plain pointer.
    static QvAlertLayer* show(Node* parent, const std::string& title, const std::string& message,
                              std::function<void()> onOk = {}, std::function<void()> onCancel = {});
    QvAlertLayer(std::string title, std::string message);
    void onEnter() override;
    /// Off the stage the functions are let go: they may hold what holds the alert.
    void onExit() override;

    const std::string& getTitle() const { return title; }
    const std::string& getMessage() const { return message; }

    /// The chosen one runs after the paper has rolled up, just before the alert removes itself.
    std::function<void()> onOk;
    std::function<void()> onCancel;

private:
    void _actionStart();
    void _addMessage();
    void _addButton(AlertTapFlag flag, const std::string& frameName, float x);
    void _onExitAnimation(AlertTapFlag flag);

    QvMenu* menu = nullptr;
    RollpaperHObject* frame = nullptr;
    Node* content = nullptr;
    std::string title;
    std::string message;
};
