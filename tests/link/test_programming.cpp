/*
 * Builds the catalogues and programmings that link tests send to and read from the simulated
 * radio. shippedCatalogue loads the settings from the source tree's Setting folder,
 * oneModelCatalogue builds a one-model catalogue by hand, and the two programmings start from
 * InitChannelParameter's empty channels.
 */
#include "test_programming.h"

#include "config/catalogue_loader.h"

#include <QDir>

namespace norvel::testing {

Catalogue shippedCatalogue() {
    const QString dataDir = QStringLiteral(NORVEL_SOURCE_DATA_DIR);
    // NORVEL_SOURCE_DATA_DIR is a build-time path, so the real settings files are read and no copy
    // is made.
    const QString settingDir = QDir(dataDir).filePath(QStringLiteral("Setting"));
    return loadCatalogue(SettingsFiles(settingDir));
}

Catalogue oneModelCatalogue() {
    Catalogue catalogue;
    catalogue.models = {{"NV-16U1", 400, 470, "49", {16, 1, 49, 68, 0, 7, 255, 255}, "400-470MHz"}};
    return catalogue;
}

Programming variedProgramming() {
    Programming programming;
    programming.model = 1;
    programming.settings = {2, 4, 7, 0, 1, 0};
    InitChannelParameter(programming.channels);
    // Channel 9 is skipped and keeps its empty initial values.
    for (int c = 0; c < kChannelCount; ++c) {
        if (c == 9) {
            continue;
        }
        ChannelRow& row = programming.channels[c];
        // Frequencies step by 4.3125 from 400.0125; channel 5, for example, gets 421.575 for
        // receive and 426.575 for transmit.
        row[ReceFre] = 400.0125 + c * 4.3125;
        // Every fourth channel (3, 7, 11, ...) has no transmit frequency.
        row[TransFre] = c % 4 == 3 ? kNotSet : row[ReceFre] + 5.0;
        // The modulo keeps tone indexes within 0 to kQtDqtLast.
        row[ReceQT] = (c * 13) % (kQtDqtLast + 1);
        row[TransQT] = (c * 29 + 7) % (kQtDqtLast + 1);
        row[ForbidTrans] = c % 2;
        // ForbidTrans alternates on every channel and Shift on every pair, so neighbouring
        // channels differ in both.
        row[Shift] = (c / 2) % 2;
    }
    return programming;
}

Programming emptyProgramming() {
    Programming programming;
    programming.model = 0;
    InitChannelParameter(programming.channels);
    return programming;
}

} // namespace norvel::testing
