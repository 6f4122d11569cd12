#pragma once

#include "U_TituloPagarPagina.h"

#include "ui_U_TituloPagarDocumento.h"

#include <QVariant>

// The "Documento" tab of the payable-title window: the title's dates, currency, value and
// charges, discount, bank, exchange closing, the users who created, visaed and approved it, and
// its two remarks. Its exits check and complete the title row as they are left; the net value
// and a new title's converted values are the window's (ITituloPagarDetalhe); what a change of
// the value or of the currency does to the other tabs is told by its signals.
class TP_TituloPagarDocumento : public TP_TituloPagarPagina, public Ui::TCP_TituloPagarDocumento
{
    Q_OBJECT

public:
    TP_TituloPagarDocumento(QWidget *aba, ITituloPagarDetalhe &titulo);

    // The title shown: the first remark in front, "Movimento" for the emission date of billing
    // method C.
    void AbreTitulo();
    // "Cotação Dia" shown for a currency that is neither the national nor the first foreign one.
    void MostraCotacaoDia();
    // The exchange-closing panel for a title in a foreign currency; for a national one its date
    // and value are cleared.
    void VerificaMoedaNacional();

public slots:
    void DBEdit7Exit(QObject *sender);
    void DBEdit4Exit(QObject *sender);
    void dbMultaPercExit(QObject *sender);
    void DBEdit8Exit(QObject *sender);
    void dbMoraPercExit(QObject *sender);
    void DBEdit9Exit(QObject *sender);
    void DBEdit12Exit(QObject *sender);
    void AdrockDBCalcEdit4Exit(QObject *sender);
    void DBComboBox1Exit(QObject *sender);
    void DBEdit16Exit(QObject *sender);
    void dbEdtTaxaBoletoExit(QObject *sender);
    void DBEdit10Exit(QObject *sender);
    void DBDateEdit2Exit(QObject *sender);
    void DBDateEdit3Exit(QObject *sender);
    void b_BancoClick(QObject *sender);
    void b_indiceClick(QObject *sender);
    // F3 in the currency or bank edit opens its lookup.
    void CampoKeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    // Another tab stores the title: the value being typed is left first ("Valor" to "Multa %").
    void SaiDoValor();

signals:
    // The value was left: the cost lines of an entry invoice's title follow it (before the
    // charges are computed again).
    void ValorAlterado();
    // The currency was left: the payment totals show the foreign columns or not.
    void MoedaAlterada(bool estrangeira, const QVariant &indice);

protected:
    void retranslate() override;

private:
    // The captions this tab says in its own words, over the design's.
    void traduzRotulos();
    void ligaEventos();
    // A discount date after the due date: said, cleared while editing, its edit focused.
    void RecusaDataDesconto();
};
