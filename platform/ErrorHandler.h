// The application's general error handler. An error raised inside a handler
// (a window's creation handler included) ends that handler where it was
// raised; the user sees it in an error box captioned with the application
// title, and the program goes on.
#pragma once

#include "AppError.h"

#include <QApplication>
#include <QString>

#include <utility>

namespace platform {

// The box text: the message, with a full stop added when its last character
// sorts after the full stop (so "...файл Repl.dat" gets one, "(0)" does not).
QString ErrorBoxText(const QString& message);

// Shows the error box for a message.
void ShowApplicationError(const QString& message);

// The message for the error being handled (call it inside a catch block):
// an AppError speaks for itself, running out of memory and any other error
// get a Russian text of their own (the other error's words go to the log).
QString CurrentErrorMessage();

// Runs a handler; an error escaping it is shown and goes no further.
template <typename Handler>
void RunGuarded(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ShowApplicationError(CurrentErrorMessage());
    }
}

// Connects a signal to a handler of the receiver, run as RunGuarded runs it.
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection ConnectGuarded(const Sender* sender, Signal signal, Receiver* receiver,
                                       void (Receiver::*handler)()) {
    return QObject::connect(sender, signal, receiver,
                            [receiver, handler] { RunGuarded([receiver, handler] { (receiver->*handler)(); }); });
}

// The application object: an error that escapes any event handler ends up in
// the general error handler instead of ending the program.
class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
