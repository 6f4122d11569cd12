#pragma once

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data/data_source_component.h"
#include "platform/ui/form.h"

#include "ui_U_CEP.h"

#include <QString>

namespace korva::soap {
class IPXTCep;
}

// The postal code found last: its city's key in korva_fin.cidade and the service's texts.
struct TDadosCEP
{
    double IDCidade = 0;
    QString CodigoMunicipio; // IBGE city code
    QString CEP;             // with its dash
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// Looks postal codes up through the suite's postal-code service: one code (Consulta, which also
// adds its city and code to korva_fin.cidade and korva_fin.cep when they lack them), or a list
// of addresses by street, district, city and state (the window, opened by Pesquisa).
//
// The service's host and the authentication value come from the korva_mat.integracao_api row
// named "ConsultaCEP" (url and senha).
class TF_CEP : public korva::Form, public Ui::TF_CEP
{
    Q_OBJECT

public:
    explicit TF_CEP(QObject *owner);
    ~TF_CEP() override;

    // The name of the integration row that holds the service's host and authentication value.
    static constexpr const char *NomeIntegracao = "ConsultaCEP";

    // 0 found (Dados filled, tables completed), -1 not found, 9 any failure. Never raises.
    int Consulta(const QString &pCEP);
    // Shows the window modally; after OK, Consulta of the chosen row's CEP; -2 when cancelled.
    int Pesquisa();
    void Inicializa();
    // Adds the city and the postal code of Dados when missing, on the shared connection,
    // inside whatever transaction it has (the two together or neither); commits nothing of
    // the caller's.
    void SincronizaTabelas();
    // "SR:<server> CL:<client> DB:<database> U:<workstation user> UC:<session user>".
    QString InformacaoSessao();

    // Connect and total time-outs of the service's calls; tests shorten them.
    void setTempos(int conexaoMs, int totalMs);

    TDadosCEP Dados;

    // The results of an address search, in memory only (comment-only update statements).
    korva::Query CDS;
    korva::UpdateSql Upd_CDS;
    korva::DataSourceComponent DS_CDS{this, "DS_CDS", &CDS};
    korva::Query Q_CEP;
    korva::Query Q_Cidade;

protected slots:
    // Named in the design (U_CEP.ui).
    void B_LocalizaClick(QObject *sender);
    void B_OKClick(QObject *sender);
    void B_CancelaClick(QObject *sender);
    void cxGrid1DBTableView1DblClick(QObject *sender);
    void Pesquisar1Click(QObject *sender);
    void OK1Click(QObject *sender);
    void Cancela1Click(QObject *sender);

private:
    // The service's proxy and authentication value from the integration row; raises when the
    // row or its url is missing.
    std::unique_ptr<korva::soap::IPXTCep> Servico(QString &hashAut);
    void RecriaCDS();

    int conexaoMs_ = 10'000;
    int totalMs_ = 60'000;
};

extern TF_CEP *F_CEP;
