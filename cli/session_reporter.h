#pragma once

#include "link/session_observer.h"

#include <QString>
#include <functional>

namespace norvel::cli {

// Tells the user of norvel-cli how a radio session goes: a progress bar on stderr when it
// is a terminal, and the program's own English messages when something fails.
class SessionReporter final : public SessionObserver {
  public:
    using MessageSink = std::function<void(const QString& message)>;

    // Messages go to `sink`, by default printed at once. Sessions side by side pass a sink
    // that collects them and no progress bar, which would mix on the terminal.
    explicit SessionReporter(QString activity, MessageSink sink = {}, bool showProgress = true);

    void setActivity(QString activity) { activity_ = std::move(activity); }
    // A message of the command's own, beside the session's.
    void report(const QString& message) { sink_(message); }

    void linkFailed(const LinkFailure& failure) override;
    void portOpenFailed(const PortOpenFailure& failure) override;
    void progress(int framed, int total) override;
    void cannotEncode(EncodeError error) override;
    void communicationSucceeded() override;

  private:
    void endProgressLine();

    QString activity_;
    MessageSink sink_;
    bool showProgress_;
    bool progressShown_ = false;
};

} // namespace norvel::cli
