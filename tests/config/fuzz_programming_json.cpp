#include "config/programming_json.h"
#include "sample_catalogue.h"

#include <QJsonDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace norvel;

// Any bytes as the channel table of "norvel-cli encode": a table that is accepted must
// encode, and must read back the same from the JSON written for it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Catalogue catalogue = testing::sampleCatalogue();
    const QByteArray json(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const auto programming = programmingFromJson(json, catalogue, &error);
    if (!programming) {
        return 0;
    }
    const QByteArray written = QJsonDocument(programmingToJson(*programming)).toJson();
    const auto again = programmingFromJson(written, catalogue, &error);
    if (!again || again->model != programming->model || again->settings != programming->settings ||
        again->channels != programming->channels) {
        std::abort();
    }
    (void)SetConvert(*programming, catalogue);
    return 0;
}
