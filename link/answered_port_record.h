#pragma once

#include "config/program_folder.h"

#include <QString>

namespace norvel {

// The device a radio answered on last, by a session or a radio test, kept in
// "Data/AnsweredPort.ini" of the program folder so that the port dialog can propose it.
// Apart from the settings, which a radio test leaves alone.
class AnsweredPortRecord {
  public:
    explicit AnsweredPortRecord(const QString& programFolder = norvel::programFolder());

    // Empty when no radio has answered yet.
    QString device() const;
    // False when it could not be kept.
    [[nodiscard]] bool note(const QString& device) const;

  private:
    QString filePath_;
};

} // namespace norvel
