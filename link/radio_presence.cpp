#include "link/radio_presence.h"

#include "link/programming_protocol.h"
#include "link/serial_line.h"
#include "link/session_observer.h"

namespace norvel {

bool radioAnswers(SerialLine& line, const QString& device) {
    line.close();
    if (!line.open(device)) {
        return false;
    }
    SessionObserver quiet;
    ProgrammingProtocol protocol(line, quiet);
    protocol.transmit(QByteArrayView(kLeadCode.data(), qsizetype(kLeadCode.size())));
    const bool answered = protocol.awaitReply(kAcknowledgeWait, kAcknowledge);
    line.close();
    return answered;
}

} // namespace norvel
