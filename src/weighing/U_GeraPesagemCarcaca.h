#pragma once

#include "C_Form5.h"

#include "platform/db/query.h"

#include <QDateTime>
#include <QString>

#include "ui_U_GeraPesagemCarcaca.h"

namespace korva {
class DataSet;
class Form;
} // namespace korva

// Fills a slaughter lot with generated carcass weighings: one row per head, both halves drawn
// around a mean weight; can overwrite the lot's weighings with fresh draws, spreads qualities
// over the lightest 30 % and undoes the newest generated rows. Works on the lot it is given when
// opened, so it needs nothing of the window that opens it.
class TF_GeraPesagemCarcaca : public TF_Single_Form5, public Ui::TCF_GeraPesagemCarcaca
{
    Q_OBJECT

public:
    // What the generator reads of its lot and order.
    struct Lote
    {
        double idLote = 0; // 0: no lot; every action then stops silently
        double quantidadePrevista = 0;
        bool iniciado = false; // the lot has its slaughter start
        QString numeroOrdem;
        QDateTime dataAbate; // the order's slaughter date, proposed as the lot's start
        // From the current rows of a lot data set (ID_LOTE_ABATE, QUANTIDADE_PREVISTA,
        // DATA_INICIO) and of an order data set ("Número Ordem Compra", "Data Abate"); either
        // may be missing, closed or empty.
        static Lote de(const korva::DataSet *lote, const korva::DataSet *ordem);
    };

    TF_GeraPesagemCarcaca(QObject *owner, const Lote &lote);

    korva::Query Q_Carcacas;
    korva::Query Q_ClassificacaoPesagem;

    void GeraPesagens();
    void SobrepoeCarcacas();
    void UpdateCarcacas();

protected slots:
    void FormShow(QObject *sender) override;
    void B_SairClick(QObject *sender) override;
    void NumEdit1Exit(QObject *sender);
    void NumEdit3Exit(QObject *sender);
    void NumEdit3KeyDown(QObject *sender, int &key, Qt::KeyboardModifiers shift);
    void SpeedButton12Click(QObject *sender);
    void SpeedButton1Click(QObject *sender);
    void SpeedButton2Click(QObject *sender);

private:
    // The lot's key; stops silently without a lot.
    double idLote() const;
    double quantidadePrevista() const;
    Lote lote_;
    // Draws one animal (numbers, weights and class) for the species entered.
    struct Animal;
    Animal sorteiaAnimal();
    // Draws one animal and inserts it as a new weighing row of the lot.
    void insereAnimal(const QString &lote, const QString &especie);
    QVariant classificacao(const QString &pesoTotal, double especie);
    // The slaughter start typed for a lot that has none: false when the edit holds something
    // that is not "dd/MM/yyyy hh:mm"; an empty edit (or a lot with its start) gives no date.
    bool inicioAbate(QDateTime &inicio) const;
    // The run after its parameters passed; true when rows were written.
    bool executa();

    double peso_minimo = 0;
    double peso_maximo = 0;
    double ValorPercentual = 0;
    double ValorRandomico = 0;
    double ValorCalculado = 0;
    int quantidade_cabecas = 0;
    int numero_carcaca = 0;
    // Keys of the lot's rows, ascending, for the overwrite.
    QList<double> linhasSobrepor_;
    // Keys of the rows the current run writes, and of those the last run that generated wrote:
    // "Desfazer" removes exactly these.
    QList<double> escritasNaExecucao_;
    QList<double> escritasDesfazer_;
};

extern TF_GeraPesagemCarcaca *F_GeraPesagemCarcaca;
