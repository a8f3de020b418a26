#pragma once

#include "flow/dialogs/PagedCard.h"

class QvMHelper;
class QvOHelper;

/// The card of a helper spirit. The caller adds, places and removes it.
class HelperDetailView : public PagedCard {
public:
    /// These give null without a master.
    static HelperDetailView* create(QvMHelper* master);
    static HelperDetailView* create(QvOHelper* helper);
    using PagedCard::init;
    virtual bool init(QvMHelper* helperMaster);
    void onEnter() override;
    void onExit() override;

    void resetDetail() override;

private:
    int& storedPage() const override;
    int level() const;
    void addGrowth();
    void drawIcons();
    void drawTexts();

    RefPtr<QvMHelper> master;
    RefPtr<QvOHelper> helper;  ///< Null on the card of a master.
};
