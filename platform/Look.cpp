#include "Look.h"

#include <QApplication>
#include <QIconEngine>
#include <QPalette>
#include <QWidget>

namespace platform {

QColor ButtonFaceColor() { return QApplication::palette().color(QPalette::Button); }
QColor MenuColor() { return QApplication::palette().color(QPalette::Window); }
QColor InfoColor() { return QApplication::palette().color(QPalette::ToolTipBase); }
QColor HighlightColor() { return QApplication::palette().color(QPalette::Light); }

void SetTextColor(QWidget* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

namespace {

QFont Face(const QString& family, QFont::StyleHint hint, int pixelHeight) {
    // One family (each further family costs a font fallback search at start-up)
    // and, where it helps, a style hint: if the family is missing, the
    // desktop's own substitution picks a face of the same kind.
    QFont font(family);
    if (hint != QFont::AnyStyle) font.setStyleHint(hint);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QFont DialogFont() { return Face(QStringLiteral("Liberation Sans"), QFont::SansSerif, 11); }
QFont SerifFont(int pixelHeight) { return Face(QStringLiteral("Liberation Serif"), QFont::Serif, pixelHeight); }
QFont ArialFont(int pixelHeight) { return Face(QStringLiteral("Liberation Sans"), QFont::SansSerif, pixelHeight); }

QPixmap Picture(const QString& name) { return QPixmap(QStringLiteral(":/pictures/%1.png").arg(name)); }

QIcon ApplicationIcon() {
    QIcon icon;
    // The window manager gets every size the icon has, decoded; the large
    // drawings are for the launcher and come from the icon theme.
    for (int size : {16, 32, 48}) icon.addFile(QStringLiteral(":/pictures/app%1.png").arg(size));
    return icon;
}

namespace {

// An icon whose picture is read the first time it is drawn: most pictures
// (menu items, buttons of windows not yet opened) are not needed at start-up.
class PictureEngine : public QIconEngine {
public:
    explicit PictureEngine(QString name) : name_(std::move(name)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Loaded().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Loaded().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new PictureEngine(name_); }

private:
    // QIcon finds the double-size drawing (name@2x.png) on a high-density
    // screen and derives the greyed form for the disabled state.
    const QIcon& Loaded() {
        if (loaded_.isNull()) loaded_.addFile(QStringLiteral(":/pictures/%1.png").arg(name_));
        return loaded_;
    }
    QString name_;
    QIcon loaded_;
};

} // namespace

QIcon PictureIcon(const QString& name) { return QIcon(new PictureEngine(name)); }

} // namespace platform
