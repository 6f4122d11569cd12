#pragma once

#include "platform/ui/form.h"

#include "ui_U_SEFAZ.h"

#include <QString>

#include <functional>
#include <memory>

namespace korva {
class Database;
}

// The registry's answer about one document, as read from the document manager's reply.
struct TXMLCadastro
{
    QString XML;
    QString SituacaoRetorno;
    QString MotivoRetorno;
    QString SituacaoCadastro;
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

enum class TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

// The address the postal-code service gives for a CEP.
struct EnderecoPostal
{
    QString Endereco;
    QString Bairro;
    QString Municipio;
    QString UF;
};

// What the window asks of the postal-code lookup when it checks the registry's CEP: the check
// itself (0 found, -1 not found, 9 the service failed) and the address it found.
class ConsultaCepPostal
{
public:
    virtual ~ConsultaCepPostal() = default;
    virtual int Consulta(const QString &pCEP) = 0;
    virtual EnderecoPostal Endereco() const = 0;
};

// Asks the state taxpayer registry, through the company's NF-e document manager, whether a
// document has an active state registration.
//
// ConsultaCNPJ runs without showing the window and never raises: every reply or failure becomes
// its result and texts. It needs nothing of the window's create event, so a caller that only
// checks may make the object directly (TF_SEFAZ(database)) and destroy it right after.
// ConsultaNovoCNPJ is the interactive consultation; it needs a window made by createForm.
class TF_SEFAZ : public korva::Form, public Ui::TF_SEFAZ
{
    Q_OBJECT

public:
    // dataBase: where the queries run; nullptr for the shared session ("Data_Base").
    explicit TF_SEFAZ(QObject *owner, korva::Database *dataBase = nullptr);
    explicit TF_SEFAZ(korva::Database *dataBase, QWidget *parent = nullptr);
    ~TF_SEFAZ() override;

    // 0 active, 1 not active, -1 any other reply or failure.
    int ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF);
    // Shows the window modally for the user to pick the UF, check and confirm; returns -1 (no
    // answer), 0 (active), 1 (not active), 3 (the registry's CEP is unknown to the postal
    // service) or 9 (the postal service failed).
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString &CNPJ);
    QString NomeDocumento() const;
    void Inicializa(double CodigoEmpresa);

    static bool FindString(const QString &sSubString, const QString &sString);
    static QString GetValueTag(const QString &sTag, const QString &sXML);

    TXMLCadastro XMLCadastro;

    // The read time-out of the request (12 s); tests shorten it.
    void setTempoLimite(int ms) { tempoLimiteMs_ = ms; }

    // Makes the postal-code lookup each window creates for its CEP check in place of the
    // module's own (tests give a fake); an empty one puts the module's own back.
    using FabricaConsultaCep = std::function<std::unique_ptr<ConsultaCepPostal>()>;
    static void setFabricaConsultaCep(FabricaConsultaCep fabrica);

protected slots:
    void FormCreate(QObject *sender);
    void FormShow(QObject *sender);
    void FormDestroy(QObject *sender);
    void cxButton1Click(QObject *sender);
    void b_confirmarClick(QObject *sender);
    void cmbUFKeyPress(QObject *sender, QChar &key);

private:
    void ConsultaCadastroEDoc(const QString &Documento, const QString &UF, TXMLCadastro &Cadastro);
    int PercorreCadastros(const QString &CNPJ);
    QString CidadePorCodigo(const QString &cMun, const QString &UF);
    QString CidadeDoBloco(const QString &bloco);
    korva::Database *banco() const;
    void Progresso(const QString &texto);
    void MostraEndereco();
    void MostraPainel(bool mostra);

    korva::Database *FDataBase;
    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    std::unique_ptr<ConsultaCepPostal> _F_CEP;
    int v_Height = 0;
    int tempoLimiteMs_ = 12'000;
};

extern TF_SEFAZ *F_SEFAZ;
