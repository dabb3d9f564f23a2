#pragma once

#include "config/catalogue_loader.h"
#include "config/user_settings.h"
#include "core/catalogue.h"
#include "core/function_settings.h"
#include "core/interface_texts.h"
#include "core/model_band.h"
#include "ui/kit/theme.h"

#include <QString>

namespace norvel {

// What the window loads at start and keeps for the run besides the programming.
struct WindowSettings {
    Catalogue catalogue;
    FunctionSettings defaults;
    Titles titles;
    Colours colours;             // as the shown theme draws them
    Colours configuredColours;   // as the settings file gives them
    Theme shownTheme = Theme::Light;
    bool valLegal = true; // "ValLegal": frequencies checked against the band
    QString overFreFont = QStringLiteral("True"); // "OverFreFont": see warningColourMode
    // The language chosen; the window words its texts in Messenger::textLanguage().
    int language = kChinese;
    int comPort = 1;
    QString comText = QStringLiteral("1"); // "COM" as the settings file gave it
    // "FreEqual": the transmit frequency follows the receive frequency. Shown by the
    // never-shown check box chkFreReceEquTrans.
    bool freEqual = false;
    // "CheckModel": each write reads the radio first, keeps it and asks before writing over
    // another model.
    bool checkModelBeforeWrite = false;
    // "VerifyWrite": each write from the window is read back and compared.
    bool verifyAfterWrite = false;
    // "PMR446Channels16": the 446 band holds all 16 PMR446 channels instead of the first 8.
    Pmr446Plan pmr446Plan = Pmr446Plan::Channels8;
    // "CheckBeforeWrite": each write checks the programming against the channel sets first.
    bool checkBeforeWrite = false;

    // Takes the configured colours and draws them in the shown theme.
    void showColours(const Colours& configured) {
        configuredColours = configured;
        colours = themedColours(configured, shownTheme);
    }
    // Out-of-band frequencies are kept and shown in the warning colour instead of refused.
    bool warningColourMode() const { return overFreFontIsOn(overFreFont); }
    // The model at `position` of the model list; null for a position it does not hold.
    const RadioModel* model(int position) const {
        if (position < 0 || position >= static_cast<int>(catalogue.models.size()))
            return nullptr;
        return &catalogue.models[static_cast<std::size_t>(position)];
    }
    // Text colour of a frequency that was checked and found outside the band or not.
    std::uint32_t frequencyTextColour(bool outOfBand) const {
        return warningColourMode() && outOfBand ? colours.hint : colours.black;
    }
    // Whether a stored frequency is outside the band, checked as the editor checks it when
    // band checking is on.
    bool storedFrequencyOutOfBand(int modelPosition, double frequency) const {
        const RadioModel* band = model(modelPosition);
        return valLegal && band && frequency != -1.0 &&
               !isInModelBand(*band, frequency, pmr446Plan);
    }
    // Text colour of a stored frequency.
    std::uint32_t storedFrequencyColour(int modelPosition, double frequency) const {
        return frequencyTextColour(storedFrequencyOutOfBand(modelPosition, frequency));
    }
};

} // namespace norvel
