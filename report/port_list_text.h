#pragma once

#include <QString>

namespace norvel {

class PortLister;
class PortMap;

// The ports as a table, in English: each number with its device, whether it is there and the
// adapter behind it; then the devices no number stands for, with how to give them one, and
// what helps with an adapter Windows refuses.
QString portListText(const PortMap& map, const PortLister& lister);

} // namespace norvel
