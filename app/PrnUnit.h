// The sheet window: shows the month sheet drawn on SheetBitmap under its
// title and prints it on the current printer.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TCalForm : public QDialog {
    Q_OBJECT
public:
    explicit TCalForm(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QWidget* Sheet; // where the sheet shows, for screen readers, which read it by its name
    QLabel* Label1;
    QPushButton* PrnBtn;

    void PrnBtnClick();
    // The window's picture as it goes on the page.
    QImage PageImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void FormPaint();
    void PutTitleOnPaper();
};

extern TCalForm* CalForm;
