#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace norvel {

// QT/DQT positions: 0 none, 1..39 QT tones, 40..122 DQT codes, 123..204 DQT codes whose
// first digit pair is stored with 30 added.
inline constexpr int kQtDqtLast = 204;
inline constexpr int kQtLast = 39;
inline constexpr int kDqtShiftedFirst = 123;

struct QtDqtCatalogue {
    std::array<std::string, kQtDqtLast + 1> codes; // four-digit code texts, 0..204
    std::array<std::string, kQtDqtLast + 1> shows; // display texts; shows[0] stays empty
};

struct RadioModel {
    std::string name;
    int lowEdge = 0; // band edges in whole MHz
    int highEdge = 0;
    std::string codeText; // model code as configured: a number 0..255 when usable
    std::array<int, 8> params{};
    std::string band; // caption such as "450-470MHz" or "446MHz"

    bool has446Band() const { return lowEdge == 446 && highEdge == 446; }
};

struct Catalogue {
    QtDqtCatalogue qtdqt;
    std::vector<RadioModel> models; // position = model list position
};

// First position 1..204 whose code text equals `text` exactly; 0 when none does.
int ConverQTDQT(const QtDqtCatalogue& catalogue, std::string_view text);

// Whether the configured model code is a whole number at all (blanks around it allowed).
bool isModelCodeNumeric(const RadioModel& model);

// The model code as a number 0..255, or -1 when the configured text is not such a number.
int modelCodeNumber(const RadioModel& model);

} // namespace norvel
