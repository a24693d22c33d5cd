// The line of the day: one line of Repl.dat, picked at random at start-up and
// again on each press of "Следующая".
#pragma once

#include "platform/TextFile.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TRepBox : public QDialog {
    Q_OBJECT
public:
    explicit TRepBox(QWidget* parent = nullptr);

    QPushButton* BitBtn1;
    // The lines of Repl.dat. They are never shown as a list, so no widget
    // holds them: a list widget would hand every line to screen readers.
    platform::LineFile Lines;
    QPlainTextEdit* RepMemo;

    void FormCreate();
    void BitBtn1Click();

private:
    void ShowRandomLine();
};

extern TRepBox* RepBox;

// The file the lines come from: the current folder's, else the user's or the
// system's (platform::FindDataFile).
inline constexpr const char* ReplFileName = "Repl.dat";
