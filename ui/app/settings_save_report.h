#pragma once

#include <QString>

namespace norvel {

class Messenger;

// Tells the user, once a run, that the section "Setting" cannot be stored, naming the
// configuration file; the program goes on with the settings it holds. A save that fails
// during start-up is told once the window speaks its language.
class SettingsSaveReport {
  public:
    SettingsSaveReport(Messenger& messages, QString configFilePath)
        : messages_(messages), configFilePath_(std::move(configFilePath)) {}

    // What a save of the section returned.
    void saved(bool written);
    void startUpDone();

  private:
    void tell();

    Messenger& messages_;
    QString configFilePath_;
    bool failed_ = false;
    bool started_ = false;
    bool told_ = false;
};

} // namespace norvel
