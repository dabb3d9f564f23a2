#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

namespace norvel {

// The dialog's own accepting and cancelling buttons in a button box, which orders them as the
// platform does and lets Escape cancel.
inline QDialogButtonBox* acceptCancelButtons(QDialog* dialog, QPushButton* accept,
                                             QPushButton* cancel) {
    QObject::connect(accept, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    auto* buttons = new QDialogButtonBox(dialog);
    buttons->addButton(accept, QDialogButtonBox::AcceptRole);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    return buttons;
}

} // namespace norvel
