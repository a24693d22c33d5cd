#include "AboutUnit.h"

#include "Accessibility.h"
#include "MakerSettings.h"
#include "ShadowLabel.h"
#include "TarvelIdentity.h"
#include "core/Text.h"
#include "platform/Desktop.h"
#include "platform/ErrorHandler.h"
#include "platform/Look.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPushButton>

TAboutBox* AboutBox = nullptr;

void TLinkLabel::showEvent(QShowEvent* event) {
    // Sized to its text when it comes on the screen: measuring it at start-up
    // would cost the layout of a window that may never be opened.
    adjustSize();
    QLabel::showEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

namespace {

TLinkLabel* MakeLink(QWidget* parent, const char* name, const QString& text, QPoint at, const QString& hint) {
    auto* label = new TLinkLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font = platform::DialogFont();
    font.setUnderline(true);
    label->setFont(font);
    platform::SetTextColor(label, Qt::blue);
    label->setCursor(Qt::PointingHandCursor);
    label->setToolTip(hint);
    label->setAccessibleName(text);
    label->setAccessibleDescription(hint);
    label->move(at);
    return label;
}

TShadowLabel* MakeShadow(QWidget* parent, const char* name, const QString& text, QPoint at) {
    auto* label = new TShadowLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    return label;
}

} // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("О программе..."));
    setWindowFlags(platform::ProgramWindowFlags(Qt::Dialog));
    setFont(platform::DialogFont());
    setFixedSize(260, 184);
    move(280, 139);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Sunken); // a plain lowered box, one line a side
    Bevel1->setGeometry(64, 16, 185, 129);
    MarkDecoration(Bevel1);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 48, 41, 41);
    Image1->setScaledContents(true);
    // The 32-pixel icon stretched to the box; a larger drawing where the
    // screen has more pixels to the point.
    Image1->setPixmap(platform::Picture(devicePixelRatioF() > 1.0 ? QStringLiteral("app128") : QStringLiteral("app32")));
    Image1->setAccessibleName(QStringLiteral("Значок программы"));
    Image1->setAccessibleDescription(Q(identity::Title));

    Label4 = MakeLink(this, "Label4", Q(settings::MakerEmail), {112, 96},
                      QStringLiteral("Присылайте замечания и предложения..."));
    platform::ConnectGuarded(Label4, &TLinkLabel::clicked, this, &TAboutBox::Label4Click);
    Label5 = MakeLink(this, "Label5", Q(settings::MakerWebSite), {112, 120},
                      QStringLiteral("Здесь можно получить свежие версии программ..."));
    platform::ConnectGuarded(Label5, &TLinkLabel::clicked, this, &TAboutBox::Label5Click);

    RxLabel1 = MakeShadow(this, "RxLabel1", QStringLiteral("Version ") + Q(identity::Version), {72, 48});
    RxLabel2 = MakeShadow(this, "RxLabel2", QStringLiteral("Календарь от 0 до 99999 года"), {72, 72});
    RxLabel3 = MakeShadow(this, "RxLabel3", QStringLiteral("E-mail:"), {72, 96});
    RxLabel4 = MakeShadow(this, "RxLabel4", QStringLiteral("Web:"), {72, 120});
    RxLabel5 = MakeShadow(this, "RxLabel5", Q(identity::Title), {72, 24});
    QFont title = platform::ArialFont(16);
    title.setBold(true);
    RxLabel5->setFont(title);
    RxLabel5->setTextColor(Qt::blue);

    BitBtn1 = new QPushButton(platform::PictureIcon(QStringLiteral("ok")), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(96, 154, 75, 25);
    BitBtn1->setDefault(true);
    BitBtn1->setAccessibleDescription(QStringLiteral("Закрыть окно"));
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    BitBtn1->setFocus();
}

void TAboutBox::Label4Click() { platform::OpenAddress(Q(settings::MailtoPrefix) + Q(settings::MakerEmail)); }

void TAboutBox::Label5Click() { platform::OpenAddress(Q(settings::MakerWebSite)); }
