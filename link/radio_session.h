#pragma once

#include "core/radio_image.h"
#include "link/link_failure.h"
#include "link/programming_protocol.h"
#include "link/session_observer.h"

#include <QString>
#include <atomic>
#include <optional>

namespace norvel {

class SerialLine;

// The read and write sessions. Each opens the line on `device` (empty: the port is not
// set), runs the whole conversation, closes the line in every case and only then reports
// its outcome to the observer. Once `stop` is set, a session fails before its next frame,
// as a radio that stopped there would leave it.
class RadioSession {
  public:
    RadioSession(SerialLine& line, SessionObserver& observer,
                 const std::atomic<bool>* stop = nullptr);

    // Writes the image encoded from `programming`; refuses to start when it cannot be
    // encoded.
    SessionOutcome WriteFre(const QString& device, const Programming& programming,
                            const Catalogue& catalogue);
    // Reads the radio into image(). The header (bytes 0 to 49) is the blank one, so an
    // unencodable programming does not stand in the way.
    SessionOutcome ReadFre(const QString& device, const Programming& programming,
                           const Catalogue& catalogue);

    // The image of the last session: after a read, bytes 50 to 1073 as the radio sent them.
    const RadioImage& image() const { return protocol_.image(); }
    // Why the last session failed; nothing after a success or a refusal to encode.
    const std::optional<LinkFailure>& failure() const { return failure_; }

  private:
    SessionOutcome OpenCom(const QString& device);
    void startTransfer(const QString& device, int blockTotal, bool writing);
    bool transferWriteBlocks();
    bool transferReadBlocks();
    SessionOutcome endHandshake();
    SessionOutcome succeed();
    SessionOutcome failurePath();
    void tellFailure(LinkFailure failure);
    bool stopRequested();

    SerialLine& line_;
    SessionObserver& observer_;
    ProgrammingProtocol protocol_;
    std::optional<LinkFailure> failure_;
    LinkFailure transfer_; // where the session stands, for the failure it may end in
    const std::atomic<bool>* stop_;
    bool stopped_ = false;
};

} // namespace norvel
