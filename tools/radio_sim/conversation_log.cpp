#include "tools/radio_sim/conversation_log.h"

#include <cstdio>

namespace norvel::sim {

bool ConversationLog::open(const QString& path, QString& error) {
    const bool opened = path == QLatin1String("-")
                            ? file_.open(stderr, QIODevice::WriteOnly)
                            : (file_.setFileName(path), file_.open(QIODevice::WriteOnly));
    if (!opened) {
        error = file_.errorString();
    }
    return opened;
}

void ConversationLog::record(Speaker speaker, QByteArrayView bytes) {
    if (!file_.isOpen() || bytes.isEmpty()) {
        return;
    }
    const std::chrono::duration<double, std::milli> since =
        std::chrono::steady_clock::now() - start_;
    const char* who = speaker == Speaker::Programmer ? "program" : "radio  ";
    const QByteArray line = QByteArray::number(since.count(), 'f', 3).rightJustified(11) + ' ' +
                            who + "  " + bytes.toByteArray().toHex(' ').toUpper() + '\n';
    // A line lost to a full disk must not stop the radio answering.
    (void)file_.write(line);
    (void)file_.flush();
}

} // namespace norvel::sim
