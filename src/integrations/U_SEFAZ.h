#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QRadioButton;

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

// Asks the state taxpayer registry, through the company's NF-e document manager, whether a
// document has an active state registration. ConsultaCNPJ runs without showing the window and
// never raises: every reply or failure becomes its result and texts. The caller may free the
// instance right after the check.
class TF_SEFAZ : public QDialog
{
public:
    explicit TF_SEFAZ(korva::Database *dataBase, QWidget *parent = nullptr);
    ~TF_SEFAZ() override;

    // 0 active, 1 not active, -1 any other reply or failure.
    int ConsultaCNPJ(double CodigoEmpresa, const QString &CNPJ, const QString &UF);
    QString NomeDocumento() const;
    void Inicializa(double CodigoEmpresa);

    static bool FindString(const QString &sSubString, const QString &sString);
    static QString GetValueTag(const QString &sTag, const QString &sXML);

    TXMLCadastro XMLCadastro;

    // The read time-out of the request (12 s); tests shorten it.
    void setTempoLimite(int ms) { tempoLimiteMs_ = ms; }

    QComboBox *cmbUF = nullptr;
    QLabel *LTipoDocumento = nullptr;
    QLabel *LProgresso = nullptr;
    QLabel *L_nome = nullptr;
    QRadioButton *R_endereco1 = nullptr;
    QLabel *L_cep = nullptr;

private:
    void ConsultaCadastroEDoc(const QString &Documento, const QString &UF, TXMLCadastro &Cadastro);
    int PercorreCadastros(const QString &CNPJ);
    QString CidadePorCodigo(const QString &cMun, const QString &UF);
    QString CidadeDoBloco(const QString &bloco);
    void Progresso(const QString &texto);
    void MostraEndereco();

    korva::Database *FDataBase;
    double _CodigoEmpresa = 0;
    TTipoDocumentoConsulta _TipoDocumento = TTipoDocumentoConsulta::tdCNPJ;
    QString _Documento;
    int _Resultado = -1;
    int tempoLimiteMs_ = 12'000;
};
