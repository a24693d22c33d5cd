// Ctrl+C in a window whose content is copied whole. The main window's Ctrl+C
// (the postcard) works in every window of the program; in these it gives way
// to copying, as Ctrl+C does in any text. In a field with selected text it
// copies the selection, as a field does.
#pragma once

#include <QObject>

#include <functional>

class QWidget;

class TCopyKeys : public QObject {
public:
    // Watches the window and every control it holds at this moment.
    TCopyKeys(QWidget* window, std::function<void()> copyAll);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> copyAll_;
};
