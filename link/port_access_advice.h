#pragma once

#include <QString>

namespace norvel {

// How to get the right to use `device` when opening it was refused for lack of
// permission; empty where the system has no such remedy. `language`: 1 Simplified
// Chinese, 2 English.
QString portAccessAdvice(const QString& device, int language);

} // namespace norvel
