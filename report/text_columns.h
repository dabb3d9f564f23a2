#pragma once

#include <QString>
#include <QStringList>

namespace norvel {

// Columns a text takes in a terminal: East Asian wide characters take two.
int displayWidth(const QString& text);

// Rows of cells joined into lines whose columns line up, two blanks apart.
QStringList alignedRows(const QList<QStringList>& rows);

} // namespace norvel
