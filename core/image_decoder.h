#pragma once

#include "core/catalogue.h"
#include "core/radio_image.h"

#include <array>
#include <string>

namespace norvel {

// What the channel information grid shows: eight texts per channel and whether the row
// has the background of a channel in use.
struct ChannelGrid {
    std::array<std::array<std::string, kFieldCount>, kChannelCount> texts;
    std::array<bool, kChannelCount> rowInUse{};
};

// Language-dependent cell texts.
struct GridTexts {
    std::string none = "None";
    std::string yes = "Yes";
    std::string no = "No";
};

struct DecodeInput {
    Programming programming; // the state before decoding
    ChannelGrid grid;
};

enum class DecodeStop {
    None,      // the whole image was decoded
    ModelCode, // a model code text is not a number: nothing changed
    Squelch,   // byte 1011 outside 0..9
    Monitor,   // byte 1012 outside 0..3
    TimeOut,   // byte 1013 outside 0..10
};

struct DecodeResult {
    Programming programming;
    ChannelGrid grid;
    bool modelChanged = false; // the model change emptied table and grid and reset settings
    DecodeStop stop = DecodeStop::None;

    bool complete() const { return stop == DecodeStop::None; }
};

// Turns an image back into model, settings, channel table and grid, in the radio's order.
// On an early stop the result holds exactly what was changed up to that point.
DecodeResult SoftDisplay(const RadioImage& image, const DecodeInput& before,
                         const Catalogue& catalogue, const FunctionSettings& defaults,
                         const GridTexts& texts);

} // namespace norvel
