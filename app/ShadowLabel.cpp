#include "ShadowLabel.h"

#include "platform/Look.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>

namespace {

// Screen readers see the caption as static text.
class ShadowLabelAccessible : public QAccessibleWidget {
public:
    explicit ShadowLabelAccessible(TShadowLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<TShadowLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ShadowLabelFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TShadowLabel") && object && object->isWidgetType())
        return new ShadowLabelAccessible(static_cast<TShadowLabel*>(object));
    return nullptr;
}

} // namespace

TShadowLabel::TShadowLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
    static const bool registered = (QAccessible::installFactory(ShadowLabelFactory), true);
    Q_UNUSED(registered);
    FitToText();
}

void TShadowLabel::setText(const QString& text) {
    text_ = text;
    FitToText();
    update();
}

void TShadowLabel::FitToText() {
    // Measuring the text loads its font. A caption that is not on the screen
    // is measured when it is shown, so start-up loads no font for a window
    // nobody has opened.
    if (isVisible()) resize(sizeHint());
}

void TShadowLabel::setTextColor(const QColor& color) {
    color_ = color;
    update();
}

QSize TShadowLabel::sizeHint() const {
    const QFontMetrics metrics(font());
    // One more pixel each way for the shadow.
    return {metrics.horizontalAdvance(text_) + 1, metrics.height() + 1};
}

void TShadowLabel::showEvent(QShowEvent* event) {
    resize(sizeHint());
    QWidget::showEvent(event);
}

void TShadowLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) FitToText();
    QWidget::changeEvent(event);
}

void TShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colors = palette();
    painter.fillRect(rect(), colors.color(QPalette::Window));
    painter.setFont(font());
    const QRect box = rect().adjusted(0, 0, -1, -1);
    // A light shadow under dark ink; under light ink on a dark face the
    // shadow is dark, or it would blur the letters into each other.
    painter.setPen(colors.color(platform::IsDark(colors) ? QPalette::Shadow : QPalette::Light));
    painter.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text_);
    // Without a colour of its own the caption is in the window's text colour.
    painter.setPen(color_.isValid() ? platform::InkOn(color_, colors) : colors.color(QPalette::WindowText));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text_);
}
