// The month sheet as the windows hold it: the off-screen picture the sheet
// command draws on and the sheet window shows and prints.
#pragma once

#include "core/MonthSheet.h"

#include <QImage>

#include <memory>

// Created at start-up, drawn by the month-sheet command, shown and printed by
// the sheet window, released when the main window closes.
extern std::unique_ptr<QImage> SheetBitmap;

// Makes SheetBitmap at the screen's pixel density, so the sheet stays sharp
// on a high-density screen; its coordinates stay logical pixels. Its pixels
// are undefined until the first steps are drawn (every sheet begins by
// clearing it).
void CreateSheetBitmap();
void ReleaseSheetBitmap();

// Draws the steps on SheetBitmap while it exists (as ReplaySheetSteps does).
void DrawOnSheetBitmap(const SheetSteps& steps);

// Draws the steps as the sheet is seen: paper, whatever the desktop's palette
// (the same light face and ink under a dark one), in the dialog face.
void ReplaySheetSteps(const SheetSteps& steps, QImage& image);
