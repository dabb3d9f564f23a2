#pragma once

#include "link/radio_procedure.h"

#include <QString>
#include <functional>

namespace norvel::cli {

// Tells the user of norvel-cli how a radio session goes: a progress bar on stderr when it
// is a terminal, and the program's own English messages when something fails.
class SessionReporter final : public RadioObserver {
  public:
    using MessageSink = std::function<void(const QString& message)>;

    // Messages go to `sink`, by default printed at once. Sessions side by side pass a sink
    // that collects them and no progress bar, which would mix on the terminal.
    explicit SessionReporter(QString activity, MessageSink sink = {}, bool showProgress = true);

    // --force: a radio of another model is written all the same.
    void setWritesOtherModels(bool force) { writesOtherModels_ = force; }
    // A message of the command's own, beside the session's.
    void report(const QString& message) { sink_(message); }

    void stepStarting(RadioStep step) override;
    bool writeOtherModel(const ModelMismatch& mismatch) override;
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
    bool writesOtherModels_ = false;
};

} // namespace norvel::cli
