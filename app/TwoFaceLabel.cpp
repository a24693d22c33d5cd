#include "TwoFaceLabel.h"

#include <QFontMetricsF>
#include <QPainter>

QList<FaceRun> SplitIntoFaceRuns(const QString& text, const std::function<bool(char32_t)>& mainHas) {
    QList<FaceRun> runs;
    for (qsizetype i = 0; i < text.size();) {
        // A character outside the basic plane takes two UTF-16 units.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const bool main = mainHas(c);
        const QStringView piece = QStringView(text).mid(i, length);
        if (!runs.isEmpty() && runs.last().main == main)
            runs.last().text += piece;
        else
            runs.append({piece.toString(), main});
        i += length;
    }
    return runs;
}

namespace {

// The main face alone, never merged with others: it draws only what it has.
QFont Unmerged(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::NoFontMerging));
    return font;
}

} // namespace

TTwoFaceLabel::TTwoFaceLabel(const QFont& mainFace, const QFont& secondFace, QWidget* parent)
    : QLabel(parent), second_(secondFace) {
    setFont(mainFace);
}

void TTwoFaceLabel::paintEvent(QPaintEvent*) {
    const QFont main = Unmerged(font());
    const QFontMetricsF mainMetrics(main, this);
    const QFontMetricsF secondMetrics(second_, this);
    const QList<FaceRun> runs =
        SplitIntoFaceRuns(text(), [&mainMetrics](char32_t c) { return mainMetrics.inFontUcs4(c); });

    QList<qreal> advances;
    advances.reserve(runs.size());
    // One line on a common baseline, as a single face would lie: below the
    // taller of the faces in use, aligned in the label's box.
    qreal width = 0;
    qreal ascent = mainMetrics.ascent();
    for (const FaceRun& run : runs) {
        const QFontMetricsF& metrics = run.main ? mainMetrics : secondMetrics;
        advances.append(metrics.horizontalAdvance(run.text));
        width += advances.last();
        ascent = qMax(ascent, metrics.ascent());
    }
    const QRectF box = contentsRect();
    qreal x = box.left();
    if (alignment() & Qt::AlignHCenter) x += (box.width() - width) / 2;
    else if (alignment() & Qt::AlignRight) x += box.width() - width;

    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (qsizetype i = 0; i < runs.size(); ++i) {
        painter.setFont(runs[i].main ? main : second_);
        painter.drawText(QPointF(x, box.top() + ascent), runs[i].text);
        x += advances[i];
    }
}
