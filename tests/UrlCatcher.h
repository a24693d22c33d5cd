// Catches the addresses the program hands to the desktop, through Qt's own
// URL handlers, so that no browser or mail program is started.
#pragma once

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    UrlCatcher() {
        for (const char* scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
    }
    ~UrlCatcher() override {
        for (const char* scheme : {"http", "https", "mailto"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QStringList urls;
public slots:
    void open(const QUrl& url) { urls.append(url.toString()); }
};
