#pragma once

#include "data/owned/QvOPresent.h"

/// Whether a present may join the batch that is received in one request.
struct PresentCheck {
    enum class Verdict { Accept, AskFirst, Refuse };

    static constexpr int kLargestBatch = 10;

    static PresentCheck of(const QvMMultiItem& reward, const RecordList<QvOPresent>& batch);

    Verdict verdict = Verdict::Accept;
    std::string message = {};  ///< The question or the reason.
};
