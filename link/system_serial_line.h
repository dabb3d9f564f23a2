#pragma once

#include <QtGlobal>

// The serial line of the system the program runs on: the Win32 communications API on
// Windows, where Qt Serial Port is not built, QSerialPort elsewhere.
#ifdef Q_OS_WIN
#include "link/win_serial_line.h"
#else
#include "link/qt_serial_line.h"
#endif

namespace norvel {

#ifdef Q_OS_WIN
using SystemSerialLine = WinSerialLine;
#else
using SystemSerialLine = QtSerialLine;
#endif

} // namespace norvel
