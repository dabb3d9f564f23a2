#pragma once

#include "core/radio_image.h"

#include <QString>
#include <optional>

namespace norvel {

struct ModelMismatch {
    QString radioModel;       // the model names that carry the radio's code, or the code
    QString programmingModel; // the model of the programming
};

// Whether the radio's model code (image byte 1028 of what was read from it) differs from the
// code of the programming's model. Nothing when they agree, or when the programming's model
// has no usable code (such a programming is not written anyway).
std::optional<ModelMismatch> modelMismatch(const RadioImage& radio, const Programming& programming,
                                           const Catalogue& catalogue, int language);

// "The radio is a …, the programming is for a …."
QString modelMismatchText(const ModelMismatch& mismatch, int language);

} // namespace norvel
