#include "core/channel_set_folders.h"

#include "core/channel_set_reader.h"
#include "core/text_case.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace norvel {

namespace {

namespace fs = std::filesystem;

// Sets are a few kilobytes; anything far larger is not one.
constexpr std::uintmax_t kLargestSetFile = 1 << 20;

constexpr std::string_view kCsvExtension = ".csv";
constexpr std::string_view kRulesExtension = ".rules";

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

bool hasExtension(const fs::path& path, std::string_view extension) {
    return equalsIgnoringCase(utf8(path.extension()), extension);
}

// The set files of a folder by their name without extension: the CSV file and the rules.
struct SetFilePair {
    fs::path csv;
    fs::path rules;
};

std::map<std::string, SetFilePair> setFilesIn(const fs::path& folder) {
    std::map<std::string, SetFilePair> pairs;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        const std::string stem = utf8(path.stem());
        if (hasExtension(path, kCsvExtension)) {
            pairs[stem].csv = path;
        } else if (hasExtension(path, kRulesExtension)) {
            pairs[stem].rules = path;
        }
    }
    return pairs;
}

std::optional<std::string> readText(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    std::ifstream file(path, std::ios::binary);
    if (error || size > kLargestSetFile || !file) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(file), {});
}

class SetLoader {
  public:
    ChannelSetLibrary take() { return std::move(library_); }

    void load(const fs::path& folder, bool usersOwn) {
        for (const auto& [stem, files] : setFilesIn(folder)) {
            if (files.csv.empty() || files.rules.empty()) {
                const fs::path& present = files.csv.empty() ? files.rules : files.csv;
                const TextId missing =
                    files.csv.empty() ? TextId::gstrSetNoCsvFile : TextId::gstrSetNoRulesFile;
                const std::string extension(files.csv.empty() ? kCsvExtension : kRulesExtension);
                error(present, {missing, {stem + extension}});
                continue;
            }
            loadPair(stem, files, usersOwn);
        }
    }

  private:
    void loadPair(const std::string& stem, const SetFilePair& files, bool usersOwn) {
        if (usersOwn && findChannelSet(library_, stem)) {
            error(files.csv, {TextId::gstrSetSameName, {stem}});
            return;
        }
        const auto csv = readText(files.csv);
        const auto rules = readText(files.rules);
        if (!csv || !rules) {
            error(csv ? files.rules : files.csv, {TextId::gstrSetUnreadable, {}});
            return;
        }
        ChannelSetReading reading =
            readChannelSet({utf8(files.csv), *csv, utf8(files.rules), *rules}, stem, usersOwn);
        if (reading.error) {
            library_.errors.push_back(std::move(*reading.error));
        } else {
            library_.sets.push_back(std::move(*reading.set));
        }
    }

    void error(const fs::path& file, TextWithValues reason) {
        library_.errors.push_back({utf8(file), 0, std::move(reason)});
    }

    ChannelSetLibrary library_;
};

} // namespace

ChannelSetLibrary loadChannelSets(const fs::path& shipped, const fs::path& usersOwn) {
    SetLoader loader;
    loader.load(shipped, false);
    loader.load(usersOwn, true);
    return loader.take();
}

const ChannelSet* findChannelSet(const ChannelSetLibrary& library, std::string_view id) {
    const auto found =
        std::find_if(library.sets.begin(), library.sets.end(),
                     [id](const ChannelSet& set) { return equalsIgnoringCase(set.id, id); });
    return found == library.sets.end() ? nullptr : &*found;
}

} // namespace norvel
