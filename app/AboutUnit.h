// The About window: the program's title, version and the maker's addresses.
#pragma once

#include <QDialog>
#include <QLabel>

class QFrame;
class QPushButton;
class TShadowLabel;

// A label that reports a click, for the two address labels.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Image1;
    TLinkLabel* Label4;
    TLinkLabel* Label5;
    TShadowLabel* RxLabel1;
    TShadowLabel* RxLabel2;
    TShadowLabel* RxLabel3;
    TShadowLabel* RxLabel4;
    TShadowLabel* RxLabel5;
    QPushButton* BitBtn1;

    void Label4Click();
    void Label5Click();
};

extern TAboutBox* AboutBox;
