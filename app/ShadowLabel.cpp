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

TShadowLabel::TShadowLabel(const QString& text, QWidget* parent) : QWidget(parent), text_(text), color_(Qt::black) {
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
    painter.fillRect(rect(), platform::ButtonFaceColor());
    painter.setFont(font());
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.setPen(platform::HighlightColor());
    painter.drawText(box.translated(1, 1), Qt::AlignLeft | Qt::AlignTop, text_);
    painter.setPen(color_);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, text_);
}
