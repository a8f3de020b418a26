#pragma once

#include "data/owned/QvOGreet.h"
#include "home/social/PlayerListScreen.h"

/// The footprint book: the stamps that other players have sent.
class HomeGreetLayer : public PlayerListScreen {
public:
    static HomeGreetLayer* create() { return make<HomeGreetLayer>(); }
    bool init() override;
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return "足跡手冊"; }

    void startGetGreet();

    int scrollMenuCount() override { return static_cast<int>(greetList.size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

private:
    void announce();

    RecordList<QvOGreet> greetList;
    bool hasNewGreet = false;  ///< From before the request, whose answer resets the counter.
};
