/*
 * Converts between CHIRP's text squelch columns and a pair of codes: one sent on transmit and one
 * required on receive. chirpSquelchOf names the codes with the simplest tone mode from
 * plainToneMode. It fills only the columns that mode uses and leaves the others at ChirpSquelch's
 * defaults. channelSquelchOf goes the other way: the Tone column chooses which columns to read,
 * and SideReader parses each side, writing any refused column into the caller's `fault`.
 * kCrossModes serves both directions, mapping a cross-mode name to the kinds of its two sides.
 */
#include "core/chirp_squelch.h"

#include "core/number_text.h"
#include "core/text_trim.h"

#include <array>
#include <cmath>

namespace norvel {

namespace {

using Kind = SquelchCode::Kind;

// Cross modes say what is sent, then what opens the receiver. The transmit side takes the
// tone from rToneFreq and the code from DtcsCode, the receive side from cToneFreq and
// RxDtcsCode; the two letters of DtcsPolarity follow the same order.
struct CrossMode {
    std::string_view name;
    Kind encode;
    Kind decode;
};

// No entry has None on both sides, so crossModeName gives an empty name for that pair;
// plainToneMode returns "" before that case could reach it.
constexpr std::array<CrossMode, 8> kCrossModes = {{
    {"Tone->Tone", Kind::Tone, Kind::Tone},
    {"Tone->DTCS", Kind::Tone, Kind::Dcs},
    {"DTCS->Tone", Kind::Dcs, Kind::Tone},
    {"DTCS->DTCS", Kind::Dcs, Kind::Dcs},
    {"->Tone", Kind::None, Kind::Tone},
    {"->DTCS", Kind::None, Kind::Dcs},
    {"Tone->", Kind::Tone, Kind::None},
    {"DTCS->", Kind::Dcs, Kind::None},
}};

// One decimal place, so 88.5 stays "88.5" and 100 becomes "100.0".
std::string toneText(double hz) {
    return formatFixed(hz, 1);
}

// Tone and no-squelch sides always write N, since only a DCS code carries a polarity.
char polarityLetter(const SquelchCode& code) {
    return code.kind == Kind::Dcs && code.inverted ? 'R' : 'N';
}

const CrossMode* crossModeNamed(std::string_view name) {
    for (const CrossMode& mode : kCrossModes) {
        if (mode.name == name) {
            return &mode;
        }
    }
    return nullptr;
}

std::string_view crossModeName(Kind encode, Kind decode) {
    for (const CrossMode& mode : kCrossModes) {
        if (mode.encode == encode && mode.decode == decode) {
            return mode.name;
        }
    }
    return {};
}

// The tests run in order, so each later case excludes the earlier ones. Tone with an equal code on
// receive is TSQL, while encode Tone 100.0 with decode Tone 123.0 falls through to Cross, named
// "Tone->Tone". DTCS needs the same code both ways but allows different polarities, which the two
// letters of DtcsPolarity carry.
std::string_view plainToneMode(const ChannelSquelch& squelch) {
    const Kind encode = squelch.encode.kind;
    const Kind decode = squelch.decode.kind;
    if (encode == Kind::None && decode == Kind::None) {
        return "";
    }
    if (encode == Kind::Tone && decode == Kind::None) {
        return "Tone";
    }
    if (encode == Kind::Tone && squelch.encode == squelch.decode) {
        return "TSQL";
    }
    if (encode == Kind::Dcs && decode == Kind::Dcs &&
        squelch.encode.dcsCode == squelch.decode.dcsCode) {
        return "DTCS";
    }
    return "Cross";
}

// Reads one side of a row; `fault` names the column at fault.
class SideReader {
  public:
    SideReader(const ChirpSquelch& columns, std::optional<ChirpFault>& fault)
        : columns_(columns), fault_(fault) {}

    std::optional<SquelchCode> tone(const std::string& text, const char* column) const {
        const auto hz = readNumber(trimBlanks(text));
        if (!hz || !std::isfinite(*hz) || *hz <= 0) {
            return refuseValue(column, text, TextId::gstrCsvNotTone);
        }
        return SquelchCode{Kind::Tone, *hz, 0, false};
    }

    // `side` 0 is transmit, 1 receive: the letter of DtcsPolarity to read.
    std::optional<SquelchCode> dcs(const std::string& text, const char* column, int side) const {
        // Up to three octal digits, read as the decimal number they spell: "023" becomes 23 and
        // "754" becomes 754; 8 and 9 are refused.
        const std::string_view digits = trimBlanks(text);
        if (digits.empty() || digits.size() > 3 ||
            digits.find_first_not_of("01234567") != std::string_view::npos) {
            return refuseValue(column, text, TextId::gstrCsvNotDcsCode);
        }
        // DtcsPolarity is checked on each DCS side read, so a bad value is refused only when some
        // side uses DCS.
        const std::string_view polarity = trimBlanks(columns_.dtcsPolarity);
        if (polarity.size() != 2 || polarity.find_first_not_of("NR") != std::string_view::npos) {
            return refuse("DtcsPolarity", columns_.dtcsPolarity,
                          {TextId::gstrCsvBadPolarity, {columns_.dtcsPolarity}});
        }
        int code = 0;
        for (const char digit : digits) {
            code = code * 10 + (digit - '0');
        }
        // `side` picks the letter: DtcsPolarity "NR" gives a normal transmit code and a reversed
        // receive code.
        return SquelchCode{Kind::Dcs, 0, code, polarity[side] == 'R'};
    }

    // A side of kind None reads no column and cannot fail.
    std::optional<SquelchCode> encode(Kind kind) const {
        if (kind == Kind::None) {
            return SquelchCode{};
        }
        return kind == Kind::Tone ? tone(columns_.rToneFreq, "rToneFreq")
                                  : dcs(columns_.dtcsCode, "DtcsCode", 0);
    }

    std::optional<SquelchCode> decode(Kind kind) const {
        if (kind == Kind::None) {
            return SquelchCode{};
        }
        return kind == Kind::Tone ? tone(columns_.cToneFreq, "cToneFreq")
                                  : dcs(columns_.rxDtcsCode, "RxDtcsCode", 1);
    }

    // Returning nullopt_t lets callers return the refusal directly as an empty optional of any
    // type, as channelSquelchOf does.
    std::nullopt_t refuse(const char* column, const std::string& text,
                          TextWithValues reason) const {
        fault_ = ChirpFault{column, text, std::move(reason)};
        return std::nullopt;
    }

  private:
    // A value the column cannot hold, told with the column's name.
    std::nullopt_t refuseValue(const char* column, const std::string& text, TextId reason) const {
        return refuse(column, text, {reason, {column, text}});
    }

    const ChirpSquelch& columns_;
    std::optional<ChirpFault>& fault_;
};

// A missing side means its reader has already set `fault`, so nothing is added here.
std::optional<ChannelSquelch> bothSides(const std::optional<SquelchCode>& encode,
                                        const std::optional<SquelchCode>& decode) {
    if (!encode || !decode) {
        return std::nullopt;
    }
    return ChannelSquelch{*encode, *decode};
}

} // namespace

ChirpSquelch chirpSquelchOf(const ChannelSquelch& squelch) {
    ChirpSquelch columns;
    columns.toneMode = plainToneMode(squelch);
    const SquelchCode& encode = squelch.encode;
    const SquelchCode& decode = squelch.decode;
    if (encode.kind == Kind::Tone) {
        columns.rToneFreq = toneText(encode.toneHz);
    }
    if (decode.kind == Kind::Tone) {
        columns.cToneFreq = toneText(decode.toneHz);
    }
    if (encode.kind == Kind::Dcs) {
        columns.dtcsCode = dcsDigits(encode.dcsCode);
    }
    if (decode.kind == Kind::Dcs) {
        columns.rxDtcsCode = dcsDigits(decode.dcsCode);
    }
    // When only the receive side is DCS, DtcsCode would otherwise keep its default "023"; it takes
    // the receive code's digits instead, e.g. for "->DTCS".
    if (columns.toneMode == "DTCS" || (decode.kind == Kind::Dcs && encode.kind != Kind::Dcs)) {
        columns.dtcsCode = columns.rxDtcsCode; // one code for both sides, as CHIRP keeps it
    }
    columns.dtcsPolarity = {polarityLetter(encode), polarityLetter(decode)};
    if (columns.toneMode == "TSQL") {
        columns.rToneFreq = columns.cToneFreq;
    }
    // Only Cross writes CrossMode; otherwise it keeps the default "Tone->Tone", which
    // channelSquelchOf reads only when Tone is Cross.
    if (columns.toneMode == "Cross") {
        columns.crossMode = crossModeName(encode.kind, decode.kind);
    }
    return columns;
}

std::optional<ChannelSquelch> channelSquelchOf(const ChirpSquelch& columns,
                                               std::optional<ChirpFault>& fault) {
    const SideReader read(columns, fault);
    const std::string_view mode = trimBlanks(columns.toneMode);
    // Mode is trimmed but compared case-sensitively, so "tsql" is refused as a bad tone mode.
    if (mode.empty()) {
        return ChannelSquelch{};
    }
    if (mode == "Tone") {
        return bothSides(read.encode(Kind::Tone), SquelchCode{});
    }
    if (mode == "TSQL") {
        // TSQL takes its one tone from cToneFreq for both sides; rToneFreq is not read.
        const auto tone = read.decode(Kind::Tone);
        return bothSides(tone, tone);
    }
    if (mode == "DTCS") {
        // One code both ways; RxDtcsCode counts only in the cross modes.
        const auto encode = read.encode(Kind::Dcs);
        // Letter 1 of DtcsPolarity still sets the receive polarity of the shared code.
        const auto decode = read.dcs(columns.dtcsCode, "DtcsCode", 1);
        return bothSides(encode, decode);
    }
    if (mode == "Cross") {
        const CrossMode* cross = crossModeNamed(trimBlanks(columns.crossMode));
        if (!cross) {
            return read.refuse("CrossMode", columns.crossMode,
                               {TextId::gstrCsvBadCrossMode, {columns.crossMode}});
        }
        return bothSides(read.encode(cross->encode), read.decode(cross->decode));
    }
    // Reverse squelch modes get their own reason, naming the mode, instead of the reason for an
    // unknown tone mode.
    if (mode == "TSQL-R" || mode == "DTCS-R") {
        return read.refuse("Tone", columns.toneMode,
                           {TextId::gstrCsvReverseSquelch, {std::string(mode)}});
    }
    return read.refuse("Tone", columns.toneMode, {TextId::gstrCsvBadToneMode, {columns.toneMode}});
}

} // namespace norvel
