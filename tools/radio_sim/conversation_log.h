#pragma once

#include <QByteArrayView>
#include <QFile>
#include <chrono>

namespace norvel::sim {

// The conversation in hex, one line per burst, stamped in milliseconds since the start.
class ConversationLog {
  public:
    enum class Speaker { Programmer, Radio };

    // "-" writes to standard error.
    bool open(const QString& path, QString& error);
    void record(Speaker speaker, QByteArrayView bytes);

  private:
    QFile file_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace norvel::sim
