#pragma once

#include <QWidget>

// A round status light: green while lit, grey otherwise. The payment-modality window binds one
// per barcode page to the reader's port.
class TLuzLeitor : public QWidget
{
    Q_OBJECT

public:
    explicit TLuzLeitor(QWidget *parent = nullptr);

    bool aceso() const { return aceso_; }
    void setAceso(bool aceso);

    QSize sizeHint() const override { return {16, 16}; }

signals:
    void mudou(bool aceso);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool aceso_ = false;
};
