// The help window: a fixed text, shown beside the main window and kept on top.
#pragma once

#include <QStringList>
#include <QWidget>

class QTextEdit;

class THelpBox : public QWidget {
    Q_OBJECT
public:
    explicit THelpBox(QWidget* parent = nullptr);

    QTextEdit* HelpMemo;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern THelpBox* HelpBox;

// The help text, one entry a line.
QStringList HelpLines();
