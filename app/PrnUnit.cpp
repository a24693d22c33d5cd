#include "PrnUnit.h"

#include "MonthSheet.h"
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
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(platform::DialogFont());
    setFixedSize(344, 258);
    move(278, 153);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken); // a plain lowered box, one line a side
    Bevel1->setGeometry(8, 8, 329, 201);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 176, 313, 24);
    Label1->setAlignment(Qt::AlignCenter);
    QFont title = platform::SerifFont(21);
    title.setItalic(true);
    Label1->setFont(title);
    Label1->setAutoFillBackground(true);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, platform::ButtonFaceColor());
    palette.setColor(QPalette::WindowText, Qt::blue);
    Label1->setPalette(palette);

    PrnBtn = new QPushButton(platform::PictureIcon(QStringLiteral("printer")), QStringLiteral("Печать"), this);
    PrnBtn->setObjectName(QStringLiteral("PrnBtn"));
    PrnBtn->setGeometry(104, 227, 137, 25);
    PrnBtn->setAccessibleDescription(QStringLiteral("Напечатать календарик на принтере"));
    Label1->setAccessibleDescription(QStringLiteral("Месяц и год календарика"));
    setAccessibleDescription(QStringLiteral("Календарик на месяц"));
    PrnBtn->setFocus();
    platform::ConnectGuarded(PrnBtn, &QPushButton::clicked, this, &TCalForm::PrnBtnClick);
}

void TCalForm::paintEvent(QPaintEvent*) { FormPaint(); }

void TCalForm::FormPaint() {
    if (!SheetBitmap) return;
    QPainter painter(this);
    painter.drawImage(0, 0, *SheetBitmap);
}

void TCalForm::PrnBtnClick() {
    // The page holds the window's client area as it is painted on the screen.
    const QImage image = grab().toImage();
    if (!platform::PrintImageOnCurrentPrinter(image, size()))
        platform::ShowMessageBox(QStringLiteral("Ошибка печати!"), QStringLiteral(" Календарь"),
                                 platform::BoxIcon::Error);
    CalForm->done(QDialog::Rejected);
}
