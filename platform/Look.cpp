#include "Look.h"

#include <QApplication>
#include <QPalette>

namespace platform {

QColor ButtonFaceColor() { return QApplication::palette().color(QPalette::Button); }
QColor MenuColor() { return QApplication::palette().color(QPalette::Window); }
QColor InfoColor() { return QApplication::palette().color(QPalette::ToolTipBase); }
QColor HighlightColor() { return QApplication::palette().color(QPalette::Light); }

namespace {

QFont Face(const QString& family, const QString& fallback, int pixelHeight) {
    QFont font(family);
    font.setFamilies({family, fallback});
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QFont DialogFont() { return Face(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), 11); }
QFont SerifFont(int pixelHeight) {
    return Face(QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), pixelHeight);
}
QFont GaramondFont(int pixelHeight) {
    return Face(QStringLiteral("EB Garamond"), QStringLiteral("Liberation Serif"), pixelHeight);
}
QFont ArialFont(int pixelHeight) {
    return Face(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), pixelHeight);
}

QPixmap Picture(const QString& name) { return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name)); }

QIcon ApplicationIcon() {
    QIcon icon;
    // The window manager gets every size the icon has, decoded; the large
    // drawings are for the launcher and come from the icon theme.
    for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/pictures/app%1.png").arg(size));
    return icon;
}

QIcon PictureIcon(const QString& name) {
    // QIcon derives the greyed form for QIcon::Disabled from the normal one.
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/%1.png").arg(name));
    return icon;
}

} // namespace platform
