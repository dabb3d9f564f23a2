#pragma once

#include <QString>

namespace norvel::sim {

// The radio's end of a pseudo-terminal pair; a programmer opens devicePath(). The far
// end is held open as well, so a programmer closing its port does not hang the line up.
class PseudoTerminal {
  public:
    PseudoTerminal() = default;
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    bool open(QString& error);
    int fd() const { return master_; }
    const QString& devicePath() const { return devicePath_; }

  private:
    int master_ = -1;
    int heldSlave_ = -1;
    QString devicePath_;
};

} // namespace norvel::sim
