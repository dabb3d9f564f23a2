#include "config/catalogue_loader.h"
#include "config/profile_edit.h"
#include "config/profile_snapshot.h"
#include "config/user_settings.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>

using namespace norvel;

namespace {

struct Name {
    const char* section;
    const char* key;
};

// Keys the loaders read, beside the one the check writes.
const Name kOtherKeys[] = {{"Setting", "COM"},       {"Setting", "Path"}, {"Setting", "Model"},
                           {"Setting", "ColorFull"}, {"Model", "ModCnt"}, {"Model", "0"},
                           {"Title", "EngTitle"},    {"QTDQT", "1"},      {"QTDQTList", "204"}};

// Setting one key changes what that key reads and nothing else.
void checkWrite(const QByteArray& bytes, const ProfileSnapshot& before) {
    static const auto language = profile::keyAssignment("Setting", "Language", "1");
    const ProfileSnapshot after(profile::withKeySet(bytes, *language));
    if (after.read("setting", "LANGUAGE", "", 1) != "1") {
        std::abort();
    }
    for (const Name& name : kOtherKeys) {
        if (after.read(name.section, name.key, "-", 299) !=
            before.read(name.section, name.key, "-", 299)) {
            std::abort();
        }
    }
}

using Reader = std::function<void(const QByteArray&, const ProfileSnapshot&)>;

// What start-up reads from the two files, and a write, in pieces of similar cost.
const Reader kReaders[] = {
    [](const QByteArray&, const ProfileSnapshot& file) {
        QtDqtCatalogue catalogue;
        loadQtDqtCodes(file, catalogue);
    },
    [](const QByteArray&, const ProfileSnapshot& file) {
        QtDqtCatalogue catalogue;
        loadQtDqtShows(file, catalogue);
    },
    [](const QByteArray&, const ProfileSnapshot& file) {
        (void)loadModels(file);
        (void)loadTitles(file);
        (void)loadDefaults(file);
    },
    [](const QByteArray&, const ProfileSnapshot& file) {
        (void)loadUserSettings(file, QStringLiteral("/default"));
    },
    checkWrite,
};

} // namespace

// Any bytes as a settings file, in memory. Every input is parsed; its first byte, which
// stays part of the text, picks what reads it, so that one input costs one reader: the
// catalogue, titles, defaults and user settings must load, and a write must change exactly
// the key it sets.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const ProfileSnapshot file(bytes);
    const auto& reader = kReaders[size > 0 ? data[0] % std::size(kReaders) : 0];
    reader(bytes, file);
    return 0;
}
