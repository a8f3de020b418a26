#pragma once

#include "data/owned/QvOPresent.h"
#include "flow/hub/ListScreen.h"

/// One box of presents. Those that the player taps form a batch, which is received in one request.
class HomePresentLayer : public ListScreen {
public:
    using PresentType = QvOPresent::PresentType;

    static HomePresentLayer* create(PresentType type) { return make<HomePresentLayer>(type); }
    static std::string getBoxName(PresentType type);
    /// The store's own list.
    static const RecordList<QvOPresent>& getPresents(PresentType type);

    explicit HomePresentLayer(PresentType type) : type(type) {}
    void onEnterAnimation(float delay) override;
    std::string getTitle() const override { return getBoxName(type); }

    int scrollMenuCount() override { return static_cast<int>(getPresents(type).size()); }
    QvMenuChild* scrollCreateMenu(QvScrollLayer* list, int index) override;

    void showList();
    /// These three act on the current present, whose row the button is.
    void showDetail(QvMenuChild* button);
    void addPresentReceive(QvMenuChild* button);
    void removePresentReceive(QvMenuChild* button);
    /// Runs the function when the current present may join the batch, perhaps after a question.
    void checkPresentReceive(const std::function<void()>& accept);
    void resetSubmit();
    void startPresentReceive();
    void showItemGet(const std::vector<QvMMultiItem>& goods);

private:
    void onRow(QvOPresent* present, QvMenuChild* button);
    void removeDetail();
    void onReceiveAnswer(int code, const std::vector<QvMMultiItem>& goods);
    void leaveForExpiry();

    PresentType type;
    RefPtr<QvOPresent> current;  ///< Tapped, and not yet put into the batch or taken out of it.
    RecordList<QvOPresent> batch;
    QvMenuChild* submitButton = nullptr;
};
