// The help window: a fixed text, shown beside the main window and kept on top.
// The text scrolls; the window is never taller than the screen's work area.
#pragma once

#include <QStringList>
#include <QWidget>

class QTextEdit;

class THelpBox : public QWidget {
    Q_OBJECT
public:
    explicit THelpBox(QWidget* parent = nullptr);

    QTextEdit* HelpMemo;

    // The width of the text, as it has always been, and the window's height
    // where the work area has room for it.
    static constexpr int TextWidth = 227;
    static constexpr int PreferredHeight = 517;

    // Makes the window no taller than its screen's work area, and moves it
    // into the area where it would stand partly outside.
    void FitWorkArea();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern THelpBox* HelpBox;

// The help text, one entry a line.
QStringList HelpLines();
