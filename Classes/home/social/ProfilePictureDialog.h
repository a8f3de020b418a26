#pragma once

#include "data/master/QvMMedia.h"
#include "data/owned/QvOProfile.h"
#include "frame/QvScrollLayer.h"
#include "home/social/ProfileEditDialog.h"

/// Chooses one of the profile's two pictures from the player's collectibles, with the player's list row as a preview.
class ProfilePictureDialog : public ProfileEditDialog, public QvScrollDelegate {
public:
    struct Subject {
        QvMMedia::MediaKey kind;
        QvInt QvOProfile::*field;
        const char* parameter;
        const char* title;
        const char* prompt;
        const char* alreadySet;
        const char* done;
    };

    bool init() override;
    void onEnterAnimation(float delay) override;

    /// Previews the collectible of that number.
    void showListMenu(int number);

    int scrollMenuCount() override { return static_cast<int>(mediaList.size()); }
    int scrollMenuViewValue() override { return 1; }
    Size scrollMenuCellSize() override { return {140, 140}; }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

protected:
    explicit ProfilePictureDialog(const Subject& subject) : subject(subject) {}
    virtual QvMenuChild* createCell(const QvMMedia& candidate) const = 0;
    /// Has the server set the chosen picture.
    virtual void sendChoice() = 0;
    void requestChange();

    RecordList<QvMMedia> mediaList;

private:
    int currentNumber() const;
    void choose(int number);
    void onChange();

    const Subject& subject;
    QvMenuChild* previewRow = nullptr;
    int chosenNumber = 0;
};

/// Of the model that stands for the player.
class HomeProfileFigureLayer : public ProfilePictureDialog {
public:
    HomeProfileFigureLayer();
    void callapiSetFigure() { requestChange(); }

private:
    QvMenuChild* createCell(const QvMMedia& candidate) const override;
    void sendChoice() override { callapiSetFigure(); }
};

/// Of the miniature behind the model.
class HomeProfileVignetteLayer : public ProfilePictureDialog {
public:
    HomeProfileVignetteLayer();
    bool init() override;
    void callapiSetVignette() { requestChange(); }

private:
    QvMenuChild* createCell(const QvMMedia& candidate) const override;
    void sendChoice() override { callapiSetVignette(); }
};
