#include "link/side_by_side.h"

#include "link/session_threads.h"

#include <QThread>
#include <memory>
#include <vector>

namespace norvel {

void runSideBySide(int count, const std::function<void(int index)>& job) {
    if (count == 1) {
        job(0);
        return;
    }
    std::vector<std::unique_ptr<QThread>> threads;
    for (int index = 0; index < count; ++index) {
        threads.emplace_back(QThread::create(job, index));
        startSessionThread(*threads.back());
    }
    for (const auto& thread : threads) {
        thread->wait();
    }
}

} // namespace norvel
