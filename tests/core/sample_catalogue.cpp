#include "sample_catalogue.h"

#include <cstdio>
#include <string>

namespace norvel::testing {

namespace {

std::string printed(const char* format, int value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

QtDqtCatalogue sampleQtDqt() {
    QtDqtCatalogue catalogue;
    for (int p = 1; p <= kQtLast; ++p) {
        const int tenthsOfHertz = 670 + 45 * (p - 1);
        catalogue.codes[p] = printed("%04d", tenthsOfHertz);
        catalogue.shows[p] =
            printed("%d", tenthsOfHertz / 10) + "." + printed("%d", tenthsOfHertz % 10);
    }
    for (int p = kQtLast + 1; p < kDqtShiftedFirst; ++p) {
        catalogue.codes[p] = printed("80%02d", p - kQtLast - 1);
        catalogue.shows[p] = "D0" + printed("%02d", p - kQtLast - 1) + "N";
    }
    for (int p = kDqtShiftedFirst; p <= kQtDqtLast; ++p) {
        catalogue.codes[p] = printed("90%02d", p - kDqtShiftedFirst);
        catalogue.shows[p] = "D1" + printed("%02d", p - kDqtShiftedFirst) + "I";
    }
    return catalogue;
}

Catalogue sampleCatalogue() {
    Catalogue catalogue;
    catalogue.qtdqt = sampleQtDqt();
    catalogue.models = {
        {"N-450", 450, 470, "16", {0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18}, "450-470MHz"},
        {"N-446", 446, 446, "32", {0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28}, "446MHz"},
        {"N-400", 400, 420, "48", {0, 0, 0, 0, 0, 0, 0, 255}, "400-420MHz"},
    };
    return catalogue;
}

} // namespace norvel::testing
