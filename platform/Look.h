// The colours and faces the windows are drawn in. The program was designed
// for a classic desktop look; these map its system colours onto the current
// palette and its fonts onto free faces with Cyrillic.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QWidget;

namespace platform {

QColor ButtonFaceColor();  // the face of dialogs and buttons
QColor MenuColor();        // the background of menus and of the month sheet
QColor InfoColor();        // the background of tooltips
QColor HighlightColor();   // the light edge of raised controls

// Sets the colour a label draws its text in.
void SetTextColor(QWidget* label, const QColor& color);

// The dialog face (a plain sans serif at 11 pixels).
QFont DialogFont();
// A face of the given family stand-in and pixel height.
QFont SerifFont(int pixelHeight); // Times-like
QFont ArialFont(int pixelHeight); // Arial-like

// A picture from the program's resources by its base name ("week", "printer").
QPixmap Picture(const QString& name);
// The program's own icon, at every size it is drawn in.
QIcon ApplicationIcon();

// An icon with the normal picture and its greyed form for the disabled state.
QIcon PictureIcon(const QString& name);

} // namespace platform
