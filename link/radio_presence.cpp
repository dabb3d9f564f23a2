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
    const bool answered = protocol.exchangeLeadCode();
    line.close();
    return answered;
}

} // namespace norvel
