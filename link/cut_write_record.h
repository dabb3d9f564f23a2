#pragma once

#include "config/program_folder.h"
#include "link/link_failure.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace norvel {

// A write to a port that was cut after the radio had taken part of it.
struct CutWrite {
    QString device;
    int blocksWritten = 0;
    int blockTotal = 0;
    QDateTime when; // UTC
};

// Which ports hold a radio left partly written, kept in "Data/CutWrites.ini" of the program
// folder, one key a device in the section "CutWrites", so that the window and norvel-cli see
// the same. A cut write notes its port; a write that succeeds on the port clears it. Safe to
// use from the threads of writes side by side.
class CutWriteRecord {
  public:
    explicit CutWriteRecord(const QString& programFolder = norvel::programFolder());

    std::optional<CutWrite> find(const QString& device) const;
    // Notes the failure when it left the radio partly written; false when it could not be kept.
    [[nodiscard]] bool noteCut(const LinkFailure& failure) const;
    // False when a note could not be cleared.
    [[nodiscard]] bool clear(const QString& device) const;
    // After a write on `device` that reached the radio: notes `failure` when it left the radio
    // partly written, clears the port's note when there is none. False when that failed.
    [[nodiscard]] bool noteWrite(const QString& device,
                                 const std::optional<LinkFailure>& failure) const;

    const QString& filePath() const { return filePath_; }

  private:
    bool store(const QString& device, const QString& value) const;

    QString filePath_;
};

} // namespace norvel
