#pragma once

#include "data/owned/QvORescue.h"
#include "engine/ui/EditBox.h"
#include "flow/hub/MainLayers.h"

/// Finds a request for rescue by its code, which is typed or comes from a link.
class RescueSearchLayer : public MainLayers, public EditBoxDelegate {
public:
    static RescueSearchLayer* create() { return make<RescueSearchLayer>(); }
    void onExit() override;
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "救援代碼搜索"; }
    void loadResource() override;
    void editBoxReturn(EditBox* box) override;

    void startSearch();
    /// Shows the found request's card, or none.
    void setDetailView();

private:
    void addCodeBox();
    void addSearchButton();
    void takeLinkCode(float delay);
    void onFound(QvORescue* rescue);

    std::string rescueCode;
    RefPtr<QvORescue> found;
    EditBox* codeBox = nullptr;
};
