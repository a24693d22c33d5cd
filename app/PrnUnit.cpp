#include "PrnUnit.h"

#include "Accessibility.h"
#include "Messages.h"
#include "SheetPicture.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/Printing.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

TCalForm* CalForm = nullptr;

TCalForm::TCalForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CalForm"));
    setWindowTitle(QStringLiteral("Календарик"));
    setWindowFlags(platform::ProgramWindowFlags(Qt::Dialog));
    setFont(platform::DialogFont());
    setFixedSize(344, 258);
    move(278, 153);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken); // a plain lowered box, one line a side
    Bevel1->setGeometry(8, 8, 329, 201);
    MarkDecoration(Bevel1);

    // The sheet is a picture the window paints; a screen reader meets it here,
    // over the sheet's frame, as a text: its month, year and every day.
    Sheet = new QWidget(this);
    Sheet->setObjectName(QStringLiteral("Sheet"));
    Sheet->setGeometry(52, 15, 240, 146);
    Sheet->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetAccessibleRole(Sheet, QAccessible::StaticText);
    Sheet->setAccessibleDescription(QStringLiteral("Календарик: числа месяца и дни недели"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 176, 313, 24);
    Label1->setAlignment(Qt::AlignCenter);
    QFont title = platform::SerifFont(21);
    title.setItalic(true);
    Label1->setFont(title);
    Label1->setAutoFillBackground(true);
    Label1->setBackgroundRole(QPalette::Button);
    PutTitleOnPaper();
    platform::SetTextColor(Label1, Qt::blue);

    PrnBtn = new QPushButton(platform::PictureIcon(QStringLiteral("printer")), QStringLiteral("Печать"), this);
    PrnBtn->setObjectName(QStringLiteral("PrnBtn"));
    PrnBtn->setGeometry(104, 227, 137, 25);
    PrnBtn->setAccessibleDescription(QStringLiteral("Напечатать календарик на принтере"));
    Label1->setAccessibleDescription(QStringLiteral("Месяц и год календарика"));
    setAccessibleDescription(QStringLiteral("Календарик на месяц"));
    PrnBtn->setFocus();
    platform::ConnectGuarded(PrnBtn, &QPushButton::clicked, this, &TCalForm::PrnBtnClick);
}

void TCalForm::PutTitleOnPaper() {
    // The title stands on the sheet, which is paper in every palette.
    if (Label1->palette() != platform::PaperPalette()) Label1->setPalette(platform::PaperPalette());
}

void TCalForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange) PutTitleOnPaper();
    QDialog::changeEvent(event);
}

void TCalForm::paintEvent(QPaintEvent*) { FormPaint(); }

void TCalForm::FormPaint() {
    if (!SheetBitmap) return;
    QPainter painter(this);
    painter.drawImage(0, 0, *SheetBitmap);
}

QImage TCalForm::PageImage() {
    // The page holds the window's client area as it is painted on the screen,
    // but on paper: under a dark palette the window is drawn for the page in
    // the light one, so that the page is not printed dark.
    const QPalette screen = palette();
    const bool ownPalette = testAttribute(Qt::WA_SetPalette);
    setPalette(platform::PaperPalette());
    const QImage image = grab().toImage();
    if (ownPalette) setPalette(screen);
    else setPalette(QPalette());
    return image;
}

void TCalForm::PrnBtnClick() {
    const QImage image = PageImage();
    const platform::PrintOutcome printed = platform::PrintImageOnCurrentPrinter(image, size());
    if (printed.result != platform::PrintResult::Printed) ShowPrintFailed(printed);
    CalForm->done(QDialog::Rejected);
}
