#include "link/radio_worker.h"

#include "link/session_threads.h"

#include <QEventLoop>

namespace norvel {

RadioWorker::RadioWorker() : inThread_(new QObject) {
    thread_.setObjectName(QStringLiteral("radio"));
    inThread_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, inThread_, &QObject::deleteLater);
    startSessionThread(thread_);
}

RadioWorker::~RadioWorker() {
    thread_.quit();
    thread_.wait();
}

void RadioWorker::post(std::function<void()> job) {
    QMetaObject::invokeMethod(inThread_, std::move(job), Qt::QueuedConnection);
}

void RadioWorker::run(const std::function<void()>& job) {
    QEventLoop waiting;
    post([&job, &waiting] {
        job();
        QMetaObject::invokeMethod(
            &waiting, [&waiting] { waiting.quit(); }, Qt::QueuedConnection);
    });
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace norvel
