#pragma once

#include <string>
#include <vector>

namespace norvel {

// Files opened in this run, newest first, at most ten; a path opened twice is listed twice.
class RecentFiles {
  public:
    static constexpr int kCapacity = 10;

    void add(const std::string& path);
    int count() const { return static_cast<int>(paths_.size()); }
    const std::string& path(int index) const { return paths_.at(index); }
    // "&1  " + path for the newest entry, "&10  " + path for the tenth.
    std::string caption(int index) const;

  private:
    std::vector<std::string> paths_;
};

} // namespace norvel
