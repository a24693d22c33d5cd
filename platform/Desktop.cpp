#include "Desktop.h"

#include "MessageBox.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace platform {

namespace {

// The opener may run as long as the browser it started (some desktops wait
// for it). Those still running when the program ends are left to run, not
// killed with the program: the list, and so they, are never destroyed.
QList<QProcess*>& Running() {
    static auto* running = new QList<QProcess*>;
    return *running;
}

// The folder of the last save, for this session only: nothing is stored.
QString& LastSaveFolder() {
    static QString folder;
    return folder;
}

void Finish(QProcess* opener, const QString& address, bool opened) {
    Running().removeOne(opener);
    opener->deleteLater();
    // Told from the event loop, so that a failure found while the opener is
    // being started does not open a box inside the command that asked.
    if (!opened)
        QTimer::singleShot(0, qApp, [address] {
            ShowMessageBox(UnopenedAddressText(address), QStringLiteral(" Ошибка"), BoxIcon::Error);
        });
}

} // namespace

QString UnopenedAddressText(const QString& address) {
    return QStringLiteral("Не удалось открыть адрес:\r") + address;
}

void OpenAddress(const QString& address) {
    // One opener per address at a time: a click again while it runs (a slow
    // browser, an opener that hangs) starts nothing new and so tells nothing new.
    for (const QProcess* running : Running())
        if (running->arguments().value(0) == address) return;
    auto* opener = new QProcess;
    Running().append(opener);
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({address});
    // The opener and what it starts write where the program writes; nothing
    // waits on pipes that a long-lived browser would hold open.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(opener, &QProcess::finished, qApp, [opener, address](int code, QProcess::ExitStatus status) {
        Finish(opener, address, status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(opener, &QProcess::errorOccurred, qApp, [opener, address](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) Finish(opener, address, false);
    });
    opener->start();
}

int OpenersRunning() { return int(Running().size()); }

void CopyText(const QString& text) { QGuiApplication::clipboard()->setText(text); }

QString SaveFolder() {
    if (!LastSaveFolder().isEmpty() && QFileInfo(LastSaveFolder()).isDir()) return LastSaveFolder();
    // Qt names ~/Documents (or the user's own XDG_DOCUMENTS_DIR) even where
    // the folder was never made; a dialog would then start somewhere else.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void RememberSaveFolder(const QString& savedPath) {
    LastSaveFolder() = savedPath.isEmpty() ? QString() : QFileInfo(savedPath).absolutePath();
}

QString FolderAddress(const QString& path) {
    return QUrl::fromLocalFile(QFileInfo(path).absolutePath()).toString(QUrl::FullyEncoded);
}

QString AskSavePath(QWidget* parent, const QString& caption, const QString& suggestedName,
                    const QStringList& filters, const QString& defaultSuffix, const QString& dialogName) {
    QFileDialog dialog(parent, caption, SaveFolder());
    dialog.setObjectName(dialogName);
    dialog.setNameFilters(filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    RememberSaveFolder(path);
    return path;
}

} // namespace platform
