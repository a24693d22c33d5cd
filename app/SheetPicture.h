// The month sheet as the windows hold it: the off-screen picture the sheet
// command draws on and the sheet window shows and prints.
#pragma once

#include "core/MonthSheet.h"

#include <QImage>

#include <memory>

// Created at start-up, drawn by the month-sheet command, shown and printed by
// the sheet window, released when the main window closes.
extern std::unique_ptr<QImage> SheetBitmap;

// Draws the steps as the sheet is seen: paper, whatever the desktop's palette
// (the same light face and ink under a dark one), in the dialog face.
void ReplaySheetSteps(const SheetSteps& steps, QImage& image);
