#pragma once

#include "link/radio_procedure.h"

#include <QObject>
#include <functional>

namespace norvel {

// The observer of a procedure that runs on a radio worker: what it tells goes out as signals,
// which reach receivers on other threads queued, in order. The model question is put to `ask`
// on this object's thread, and the procedure waits for the answer.
class SessionSignals final : public QObject, public RadioObserver {
    Q_OBJECT

  public:
    using Question = std::function<bool(const ModelMismatch&)>;

    explicit SessionSignals(Question ask = {}, QObject* parent = nullptr);

    void stepStarting(RadioStep step) override { emit stepStarted(step); }
    void handshakeStarting() override { emit handshakeStarted(); }
    void progress(int framed, int total) override { emit progressed(framed, total); }
    bool writeOtherModel(const ModelMismatch& mismatch) override;

  signals:
    void stepStarted(norvel::RadioStep step);
    void handshakeStarted();
    void progressed(int framed, int total);

  private:
    Question ask_;
};

} // namespace norvel
