#pragma once

#include "core/interface_texts.h"

#include <QList>
#include <QString>
#include <QStringList>

class QPainter;

namespace norvel {

// A radio-wide function as the window shows it.
struct SheetFunction {
    QString label; // "Squelch Level:"; a closing colon is dropped on the sheet
    QString value; // the selected item's text
};

// Everything the printed channel sheet shows, as display texts of the interface language.
struct ChannelSheet {
    QString title;                  // the window's title
    QString model;                  // the model's name
    QString band;                   // the model's band as the window shows it
    QList<SheetFunction> functions; // in the window's order
    QStringList headings;           // the grid's visible column headings
    QList<QStringList> channels;    // per channel: its number, then one text per heading
    QString fileName;               // the current file; empty when there is none
    QString date;                   // the day it is printed, as the user writes dates
    int language = kChinese;        // picks the sheet's own labels and its fonts
};

// Paints the sheet on the page the painter is open on, filling its width from the top;
// a page too short for it gets the whole sheet scaled down.
void paintChannelSheet(QPainter& painter, const ChannelSheet& sheet);

} // namespace norvel
