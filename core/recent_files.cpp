#include "core/recent_files.h"

namespace norvel {

void RecentFiles::add(const std::string& path) {
    paths_.insert(paths_.begin(), path);
    if (count() > kCapacity) {
        paths_.pop_back();
    }
}

std::string RecentFiles::caption(int index) const {
    return "&" + std::to_string(index + 1) + "  " + path(index);
}

} // namespace norvel
