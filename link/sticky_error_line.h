#pragma once

#include "link/serial_line.h"

namespace norvel {

// The error keeping every line shares: the first error since the last open sticks, so that a
// caller may test it after each step, and an operation on a closed line is an error too.
class StickyErrorLine : public SerialLine {
  public:
    LineError error() const override { return error_; }
    QString errorText() const override { return errorText_; }

  protected:
    // Called by open(): a new open starts without an error.
    void forgetError();
    // Keeps `error` unless an earlier one is kept already.
    void record(LineError error, const QString& text);
    // True when the line is open; otherwise records NotOpen.
    bool requireOpen();

  private:
    LineError error_ = LineError::None;
    QString errorText_;
};

} // namespace norvel
