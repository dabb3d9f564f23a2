#include "config/programming_json.h"

#include "core/codecs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <algorithm>
#include <cmath>

namespace norvel {

namespace {

struct ListSetting {
    const char* key;
    int FunctionSettings::*member;
    int items;
};

const ListSetting kListSettings[] = {
    {"MoniKey", &FunctionSettings::moniKey, kMoniKeyItems},
    {"TimeOut", &FunctionSettings::timeOut, kTimeOutItems},
    {"Sql", &FunctionSettings::sql, kSqlItems},
    {"BatSave", &FunctionSettings::batSave, kBatSaveItems},
    {"ToneHint", &FunctionSettings::toneHint, kToneHintItems},
    {"WideNarrow", &FunctionSettings::wideNarrow, kWideNarrowItems},
};

const char* const kFieldNames[kFieldCount] = {"ReceFre",     "TransFre", "ReceQT",  "TransQT",
                                              "ForbidTrans", "Shift",    "field 6", "field 7"};

const QStringList kIgnoredMembers = {QStringLiteral("Complete"), QStringLiteral("Grid")};

std::optional<int> wholeNumber(const QJsonValue& value, int last) {
    const double number = value.toDouble(-2);
    if (!value.isDouble() || number != std::trunc(number) || number < -1 || number > last) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}

bool isFrequencyField(const QJsonValue& value) {
    const double mhz = value.toDouble();
    return value.isDouble() && (mhz == kNotSet || isStorableFrequency(mhz));
}

// What a field accepts, for the check and for the message that explains a refusal.
bool fieldAccepts(int field, const QJsonValue& value, QString* expected) {
    switch (field) {
    case ReceFre:
    case TransFre:
        *expected = QStringLiteral("-1 or a frequency from 100 to below 999 MHz");
        return isFrequencyField(value);
    case ReceQT:
    case TransQT:
        *expected = QStringLiteral("a whole number from -1 to %1").arg(kQtDqtLast);
        return wholeNumber(value, kQtDqtLast).has_value();
    case ForbidTrans:
    case Shift:
        *expected = QStringLiteral("-1, 0 or 1");
        return wholeNumber(value, 1).has_value();
    default:
        *expected = QStringLiteral("-1 (reserved)");
        return value.isDouble() && value.toDouble() == kNotSet;
    }
}

bool readChannel(const QJsonValue& value, int channel, ChannelRow& row, QString* error) {
    const QJsonArray fields = value.toArray();
    if (!value.isArray() || fields.size() != kFieldCount) {
        *error = QStringLiteral("channel %1 must be a list of %2 numbers")
                     .arg(channel + 1)
                     .arg(kFieldCount);
        return false;
    }
    for (int field = 0; field < kFieldCount; ++field) {
        QString expected;
        if (!fieldAccepts(field, fields[field], &expected)) {
            *error = QStringLiteral("channel %1 %2 must be %3")
                         .arg(channel + 1)
                         .arg(kFieldNames[field], expected);
            return false;
        }
        row[field] = fields[field].toDouble();
    }
    return true;
}

bool readChannels(const QJsonValue& value, ChannelTable& channels, QString* error) {
    const QJsonArray rows = value.toArray();
    if (!value.isArray() || rows.size() != kChannelCount) {
        *error = QStringLiteral("\"Channels\" must be a list of %1 channels").arg(kChannelCount);
        return false;
    }
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (!readChannel(rows[channel], channel, channels[channel], error)) {
            return false;
        }
    }
    return true;
}

bool readPosition(const QJsonObject& object, const QString& key, int items, int& position,
                  QString* error) {
    const auto number = wholeNumber(object.value(key), items - 1);
    if (!number) {
        *error =
            QStringLiteral("\"%1\" must be a whole number from -1 to %2").arg(key).arg(items - 1);
        return false;
    }
    position = *number;
    return true;
}

bool hasOnlyKnownMembers(const QJsonObject& object, QString* error) {
    for (const QString& key : object.keys()) {
        const bool known =
            key == QLatin1String("Model") || key == QLatin1String("Channels") ||
            kIgnoredMembers.contains(key) ||
            std::any_of(std::begin(kListSettings), std::end(kListSettings),
                        [&](const ListSetting& s) { return key == QLatin1String(s.key); });
        if (!known) {
            *error = QStringLiteral("unknown member \"%1\"").arg(key);
            return false;
        }
    }
    return true;
}

std::optional<QJsonObject> parseObject(const QByteArray& json, QString* error) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not valid JSON: %1 at offset %2")
                     .arg(parseError.errorString())
                     .arg(parseError.offset);
        return std::nullopt;
    }
    if (!document.isObject()) {
        *error = QStringLiteral("the table must be a JSON object");
        return std::nullopt;
    }
    return document.object();
}

} // namespace

QJsonObject programmingToJson(const Programming& programming) {
    QJsonObject object{{"Model", programming.model}};
    for (const ListSetting& setting : kListSettings) {
        object.insert(setting.key, programming.settings.*setting.member);
    }
    QJsonArray channels;
    for (const ChannelRow& row : programming.channels) {
        QJsonArray fields;
        for (const double value : row) {
            fields.append(value);
        }
        channels.append(fields);
    }
    object.insert("Channels", channels);
    return object;
}

std::optional<Programming> programmingFromJson(const QByteArray& json, const Catalogue& catalogue,
                                               QString* error) {
    const auto object = parseObject(json, error);
    if (!object || !hasOnlyKnownMembers(*object, error)) {
        return std::nullopt;
    }
    Programming programming;
    const int modelCount = static_cast<int>(catalogue.models.size());
    if (!readPosition(*object, QStringLiteral("Model"), modelCount, programming.model, error)) {
        return std::nullopt;
    }
    for (const ListSetting& setting : kListSettings) {
        if (!readPosition(*object, setting.key, setting.items, programming.settings.*setting.member,
                          error)) {
            return std::nullopt;
        }
    }
    if (!readChannels(object->value("Channels"), programming.channels, error)) {
        return std::nullopt;
    }
    return programming;
}

} // namespace norvel
