#pragma once

#include "C_Print_Form5.h"

#include <QLineEdit>
#include <QStringList>

#include <functional>

// A print window as a subclass writes one: its own view and print handlers, which the base runs
// behind its guard, and an edit whose exit the guard must run first.
class TF_ImpressaoTeste : public TF_Print_Form5
{
    Q_OBJECT

public:
    explicit TF_ImpressaoTeste(QObject *owner) : TF_Print_Form5(owner)
    {
        setObjectName(QStringLiteral("F_ImpressaoTeste"));
        Edit1 = new QLineEdit(Panel_Client);
        Edit1->setObjectName(QStringLiteral("Edit1"));
        registerComponents();
    }

    QLineEdit *Edit1 = nullptr;
    QStringList log;
    std::function<void()> duranteVisualiza; // runs inside the view handler

protected slots:
    void B_VisualizaClick(QObject *sender) override
    {
        TF_Print_Form5::B_VisualizaClick(sender);
        log << QStringLiteral("visualiza");
        if (duranteVisualiza)
            duranteVisualiza();
    }
    void B_ImprimeClick(QObject *sender) override
    {
        TF_Print_Form5::B_ImprimeClick(sender);
        log << QStringLiteral("imprime");
    }
};
