// The printing itself, built as a module of its own: the program loads it at
// the first print, so start-up loads neither Qt's printing library nor the
// print service's (each brings libraries of its own) for a command most
// sessions never use.
#include "PrintModule.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kScreenDpi = 96.0;

// What the print service says of a queue: whether it takes jobs now and
// whether it prints them. A stopped queue would hold the job without a word.
bool QueueTakesJobs(const QByteArray& queue) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
    if (!dest) return false;
    const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool takes = (!accepting || std::strcmp(accepting, "false") != 0) &&
                       (!state || std::strcmp(state, "5") != 0); // 5: stopped
    cupsFreeDests(1, dest);
    return takes;
}

// The newest job of ours on the queue, 0 when there is none.
int LatestJobId(const QByteArray& queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.constData(), 1, CUPS_WHICHJOBS_ALL);
    int latest = 0;
    for (int i = 0; i < count; ++i) latest = std::max(latest, jobs[i].id);
    cupsFreeJobs(count, jobs);
    return latest;
}

// The default printer, when it takes jobs now, and the newest job id on it.
struct Queue {
    QPrinterInfo printer;
    QByteArray name;
    int lastJob = 0;
};
bool OpenQueue(Queue& queue) {
    queue.printer = QPrinterInfo::defaultPrinter();
    if (queue.printer.isNull()) return false;
    queue.name = queue.printer.printerName().toLocal8Bit();
    if (!QueueTakesJobs(queue.name)) return false;
    queue.lastJob = LatestJobId(queue.name);
    return true;
}

} // namespace

// The module's one object, which the program reaches through its interface.
class PrintModule : public QObject, public platform::PrintModuleInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TARVEL_PRINT_MODULE_IID)
    Q_INTERFACES(platform::PrintModuleInterface)

public:
    bool PrintImage(const QImage& image, QSize logicalSize) override;
    platform::PrintResult PrintDrawing(const QString& docName, const platform::DrawPage& draw,
                                       QWidget* dialogParent) override;
};

platform::PrintResult PrintModule::PrintDrawing(const QString& docName, const platform::DrawPage& draw,
                                               QWidget* dialogParent) {
    Queue queue;
    if (!draw || !OpenQueue(queue)) return platform::PrintResult::Failed;
    QPrinter printer(queue.printer, QPrinter::HighResolution);
    printer.setFullPage(false);
    printer.setDocName(docName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    if (dialogParent) {
        QPrintDialog dialog(&printer, dialogParent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted) return platform::PrintResult::Cancelled;
        // The dialog may have chosen another printer: its queue is the one to watch.
        queue.name = printer.printerName().toLocal8Bit();
        if (!QueueTakesJobs(queue.name)) return platform::PrintResult::Failed;
        queue.lastJob = LatestJobId(queue.name);
    }
    QPainter painter;
    if (!painter.begin(&printer)) return platform::PrintResult::Failed;
    // The origin is the printable area's top-left corner.
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    draw(painter, QRectF(0, 0, area.width(), area.height()));
    const bool ended = painter.end();
    return ended && printer.printerState() != QPrinter::Error && LatestJobId(queue.name) > queue.lastJob
               ? platform::PrintResult::Printed
               : platform::PrintResult::Failed;
}

bool PrintModule::PrintImage(const QImage& image, QSize logicalSize) {
    if (image.isNull()) return false;
    const QPrinterInfo current = QPrinterInfo::defaultPrinter();
    if (current.isNull()) return false;

    const QByteArray queue = current.printerName().toLocal8Bit();
    if (!QueueTakesJobs(queue)) return false;
    const int lastJob = LatestJobId(queue);

    QPrinter printer(current, QPrinter::HighResolution);
    printer.setFullPage(false); // the origin is the top-left of the printable area
    printer.setDocName(QStringLiteral("Календарик"));
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const int width = static_cast<int>(std::lround(logicalSize.width() * printer.logicalDpiX() / kScreenDpi));
    const int height = static_cast<int>(std::lround(logicalSize.height() * printer.logicalDpiY() / kScreenDpi));
    painter.drawImage(QRect(0, 0, width, height), image);
    const bool ended = painter.end();
    // The job is handed over when the painter ends; only a new job on the
    // queue shows that the service took it.
    return ended && printer.printerState() != QPrinter::Error && LatestJobId(queue) > lastJob;
}

#include "PrintModule.moc"
