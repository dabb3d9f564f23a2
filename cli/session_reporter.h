#pragma once

#include "link/session_observer.h"

#include <QString>

namespace norvel::cli {

// Tells the user of norvel-cli how a radio session goes: a progress bar on stderr when it
// is a terminal, and the program's own English messages when something fails.
class SessionReporter final : public SessionObserver {
  public:
    explicit SessionReporter(QString activity);

    void portNotSet() override;
    void portOpenFailed(const PortOpenFailure& failure) override;
    void progress(int framed, int total) override;
    void cannotEncode(EncodeError error) override;
    void communicationFailed() override;
    void communicationSucceeded() override;

  private:
    void endProgressLine();

    QString activity_;
    bool showProgress_;
    bool progressShown_ = false;
};

} // namespace norvel::cli
