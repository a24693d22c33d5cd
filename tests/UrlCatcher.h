// Catches the addresses the program hands to the desktop: a stand-in for the
// desktop's opener, xdg-open, first on PATH while the catcher lives. It notes
// each address it is given and ends with the status it was told, so no browser
// or mail program is started. PATH is put back at the end.
#pragma once

#include "platform/Desktop.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

class UrlCatcher {
public:
    // The opener's last line: "exit 0" when the address was opened, "exit 3"
    // when no program could open it.
    explicit UrlCatcher(const char* ending = "exit 0") : path_(qgetenv("PATH")) {
        QFile opener(folder_.filePath(QStringLiteral("xdg-open")));
        if (opener.open(QIODevice::WriteOnly))
            opener.write("#!/bin/sh\n"
                         "if [ \"$#\" -eq 1 ]; then printf '%s\\n' \"$1\"; else printf 'not one argument: %s\\n' \"$*\"; fi"
                         " >>\"$(dirname \"$0\")/addresses\"\n"
                         + QByteArray(ending) + "\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QFile::encodeName(folder_.path()) + ':' + path_);
    }
    ~UrlCatcher() {
        WaitForOpeners();
        qputenv("PATH", path_);
    }
    UrlCatcher(const UrlCatcher&) = delete;
    UrlCatcher& operator=(const UrlCatcher&) = delete;

    // The addresses handed over so far, each as one argument, once every
    // opener has ended and told its status.
    QStringList urls() const {
        WaitForOpeners();
        QFile file(folder_.filePath(QStringLiteral("addresses")));
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static void WaitForOpeners() {
        const QDeadlineTimer deadline(10000);
        while (platform::OpenersRunning() > 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The failure box is told from the event loop, just after.
        QCoreApplication::processEvents();
    }

private:
    QTemporaryDir folder_;
    QByteArray path_;
};
