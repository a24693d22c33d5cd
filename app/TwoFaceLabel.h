// A one-line label drawn in its own face, with the characters that face lacks
// drawn in a second face. A face that covers only part of the alphabet (the
// bold Garamond has no Cyrillic letters) thus needs no search for a fallback
// face among all the desktop's fonts, which costs more than the drawing.
#pragma once

#include <QLabel>
#include <QList>

#include <functional>

// A stretch of text drawn in one face: `main` says which.
struct FaceRun {
    QString text;
    bool main;
    bool operator==(const FaceRun&) const = default;
};

// Splits text into runs by whether the main face has each character;
// characters it lacks go to the second face.
QList<FaceRun> SplitIntoFaceRuns(const QString& text, const std::function<bool(char32_t)>& mainHas);

class TTwoFaceLabel : public QLabel {
    Q_OBJECT
public:
    // font() stays the main face; alignment, colour and text are the label's.
    TTwoFaceLabel(const QFont& mainFace, const QFont& secondFace, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont second_;
};
