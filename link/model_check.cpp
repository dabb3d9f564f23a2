/*
 * Compares the model code held in an image read from the radio with the code of the programming's
 * catalogue model, and puts any difference into localized text. modelMismatch finds the
 * programming's model by index and reads the radio's code from the image; modelsOfCode turns that
 * code into names.
 */
#include "link/model_check.h"

#include "config/qt_text.h"

#include <QStringList>

namespace norvel {

namespace {

// Several models may share a code; each is named.
QString modelsOfCode(int code, const Catalogue& catalogue, int language) {
    QStringList names;
    for (const RadioModel& model : catalogue.models) {
        if (modelCodeNumber(model) == code) {
            names += QString::fromStdString(model.name);
        }
    }
    // When no catalogue model has the code, the bare number is named instead, so the radio side of
    // the message is never empty.
    return names.isEmpty() ? qtText(TextId::gstrModelOfCode, language).arg(code)
                           : names.join(QStringLiteral(" / "));
}

} // namespace

std::optional<ModelMismatch> modelMismatch(const RadioImage& radio, const Programming& programming,
                                           const Catalogue& catalogue, int language) {
    // An index outside the catalogue leaves nothing to compare against, so no mismatch is
    // reported.
    if (programming.model < 0 || std::size_t(programming.model) >= catalogue.models.size()) {
        return std::nullopt;
    }
    const RadioModel& model = catalogue.models[std::size_t(programming.model)];
    const int wanted = modelCodeNumber(model);
    const int radioCode = radio[kModelCodeOffset];
    // If the programming's model has code 5 and the image byte also holds 5, nothing is returned.
    if (wanted < 0 || wanted == radioCode) {
        return std::nullopt;
    }
    return ModelMismatch{modelsOfCode(radioCode, catalogue, language),
                         QString::fromStdString(model.name)};
}

QString modelMismatchText(const ModelMismatch& mismatch, int language) {
    return qtText(TextId::gstrMsgModelMismatch, language)
        .arg(mismatch.radioModel, mismatch.programmingModel);
}

} // namespace norvel
