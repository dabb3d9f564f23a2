#include "link/session_signals.h"

#include <QThread>

namespace norvel {

SessionSignals::SessionSignals(Question ask, QObject* parent)
    : QObject(parent), ask_(std::move(ask)) {}

bool SessionSignals::writeOtherModel(const ModelMismatch& mismatch) {
    if (!ask_)
        return false;
    bool answer = false;
    const Qt::ConnectionType connection =
        QThread::currentThread() == thread() ? Qt::DirectConnection : Qt::BlockingQueuedConnection;
    QMetaObject::invokeMethod(
        this, [this, &mismatch, &answer] { answer = ask_(mismatch); }, connection);
    return answer;
}

} // namespace norvel
