// A caption with a light shadow: the text drawn once one pixel to the right
// and down in the highlight colour, then in place in its own colour (the
// window's text colour unless one is set), over a box filled with the window
// colour and sized to the text.
#pragma once

#include <QWidget>

class TShadowLabel : public QWidget {
    Q_OBJECT
public:
    explicit TShadowLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    void setTextColor(const QColor& color);
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FitToText();

    QString text_;
    QColor color_; // invalid: the window's text colour
};
