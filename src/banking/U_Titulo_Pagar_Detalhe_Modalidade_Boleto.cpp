// Slips and collection documents on the payment-modality window: the checks on leaving a barcode
// edit, the cut of a slip into the modality's columns by its barcode type's configuration, the
// slip-field grid and its write-back, the collection pages' barcode and blocks, the barcode type
// shown beside its edit and the clear buttons. The rules themselves are korva_banking_routines'
// (codigo_barra_boleto.h, campos_boleto.h); here they meet the window's controls and its row.
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/U_ModalidadeBradescoPagFor.h"

#include "codigo_barra_boleto.h"
#include "campos_boleto.h"
#include "conversion_error.h"

#include "U_PesquisaGlobal.h"
#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/format_settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <array>
#include <optional>

namespace {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;

// A slip page: its barcode edit, input-kind radio, grid value edit, barcode type edit and label,
// the payee-bank edit the type display asks for, and the clear button of its barcode.
struct PaginaBoleto
{
    int banco;
    int cnab240; // Bradesco: 1 the CNAB 240 page, 0 the PagFor page; -1 any other bank
    const char *codigoBarra;
    const char *tipoLayout;
    const char *valorGrade;
    const char *tipoCodBar;
    const char *rotuloTipoCodBar;
    const char *bancoFornecedor;
    bool falhaTipoIgnorada; // a failed type lookup keeps the label as it was
    const char *limpa;
    const char *pesquisaTipo;
};

const PaginaBoleto paginasBoleto[] = {
    {1, -1, "edtCodBarBB", "rgTipoLayoutBB", "dbeCampoBoletoBB", "dbtTipoCodBarBB",
     "lblTipoCodBarBB", "dbtCodBancoFornBB", true, "btnApagaCodBarBB", "psqTipoCodBarBB"},
    {33, -1, "edtCodBarSantander", "rgTipoLayoutSantander", "dbeCampoBoletoSantander",
     "dbtTipoCodBarSantander", "lblTipoCodBarSantander", "dbtCodBancoFornSantander", true,
     "SpeedButton23", "psqTipoCodBarSantander"},
    {41, -1, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "edtBanrisulCampoCodBarraTT",
     "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul", "edtBanrisulBancoFornecedorTT",
     false, "btnBanrisulCodBarraLimpa", "btnBanrisulTipoCodigoBarra"},
    {237, 0, "ed_Codigo_Barra", "rg_Linha_Barra", "dbeCampoBoletoBrd", "dbtTipoCodBar",
     "lblTipoCodBar", "edBanco", true, nullptr, "psqTipoCodBar"},
    {237, 1, "edtCodBarBradesco", "rgTipoLayoutBradesco", "DBEdit157", "dbtTipoCodBarBradesco",
     "lblTipoCodBarBradesco", "dbtCodBancoFornBradesco", true, "SpeedButton26", "psqTipoCodBarBradesco"},
    {341, -1, "edtCodBarItau", "rgTipoLayoutItau", "dbeCampoBoletoItau", "dbtTipoCodBarItau",
     "lblTipoCodBarItau", "dbtCodBancoFornItau", true, "SpeedButton22", "psqTipoCodBarItau"},
    {356, -1, "edtCodBarReal", "rgTipoLayoutReal", "dbeCampoBoletoReal", "dbtTipoCodBarReal",
     "lblTipoCodBarReal", "dbtCodBancoFornReal", true, "SpeedButton16", "psqTipoCodBarReal"},
    {399, -1, "edtCodBarHSBC", "rgTipoLayoutHSBC", "dbeCampoBoletoHSBC", "dbtTipoCodBarHSBC",
     "lblTipoCodBarHSBC", "DBEdit13", true, "SpeedButton12", "psqTipoCodBarHSBC"},
    {409, -1, "edtCodBarUnb", "rgTipoLayoutUnb", "dbeCampoBoletoUnb", "dbtTipoCodBarUnb",
     "lblTipoCodBarUnb", "dbtCodBancoFornUnb", true, "SpeedButton18", "psqTipoCodBarUnb"},
    {422, -1, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "edtSafraCampoCodBarraTT",
     "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra", "edtSafraBancoFornecedorTT", false,
     "btnSafraCodBarraLimpa", "btnSafraTipoCodigoBarra"},
    {637, -1, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "edtSofisaCampoCodBarraTT",
     "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa", "edtSofisaBancoFornecedorTT", false,
     "btnSofisaCodBarraLimpa", "btnSofisaTipoCodigoBarra"},
    {745, -1, "edtCodBarCtb", "rgTipoLayoutCtb", "dbeCampoBoletouCtb", "dbtTipoCodBarCtb",
     "lblTipoCodBarCtb", "dbtCodBancoFornCtb", true, "SpeedButton20", "psqTipoCodBarCtb"},
    {756, -1, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "DBEdit184", "DBEdTipoCodBarSicoob",
     "LblTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob", false, "SpBCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob"},
};

// A collection page (utility bills and taxes with a barcode).
struct PaginaArrecadacao
{
    int banco;
    const char *codigoBarra;
    std::array<const char *, 4> blocos;
    const char *vencimento;
    const char *valor;
    const char *tipoLayout;
    const char *limpaCodigoBarra;
    const char *limpaBlocos;
};

const PaginaArrecadacao paginasArrecadacao[] = {
    {33, "edtCodBarraSantanderCtaTriComCodigoBarra",
     {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
      "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
     "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra",
     "rgTipoLayoutSantanderCtaTriComCodigoBarra", "SpeedButton24", "SpeedButton28"},
    {41, "EdtCodBarraBanrisulCtaTriComCodigoBarra",
     {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
      "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
     "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra",
     "RdGTipoLayoutTributosBanrisul", "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
    {237, "edtCodBarraBradescoCtaTriComCodigoBarra",
     {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
      "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
     "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra",
     "rgTipoLayoutBradescoCtaTriComCodigoBarra", "SpeedButton27", "SpeedButton13"},
    {637, "EdtCodBarraSofisaCtaTriComCodigoBarra",
     {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
      "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
     "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra",
     "RdGTipoLayoutTributosSofisa", "btnCodBarraSofisaCtaTriComCodigoBarra",
     "btnSofisaCodBrrasLimpaLinhaDigitavel"},
    {756, "EdtCodBarraSicoobCtaTriComCodigoBarra",
     {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
      "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
     "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra",
     "RdGTipoLayoutTributosSicoob", "SpeedButton30", "SpeedButton32"},
};

bool chamado(const QObject *o, const char *nome)
{
    return o && o->objectName() == QLatin1String(nome);
}

const PaginaBoleto *paginaBoletoDoBanco(qint64 banco, const QString &leiaute)
{
    const int cnab = leiaute == QLatin1String("CNAB 240") ? 1 : 0;
    for (const PaginaBoleto &p : paginasBoleto) {
        if (p.banco == banco && (p.cnab240 < 0 || p.cnab240 == cnab))
            return &p;
    }
    return nullptr;
}

const PaginaArrecadacao *paginaArrecadacaoDoBanco(qint64 banco)
{
    for (const PaginaArrecadacao &p : paginasArrecadacao) {
        if (p.banco == banco)
            return &p;
    }
    return nullptr;
}

// The refusals of the slip rules in the user's language: the rules return the system's
// Portuguese text, the catalog carries its translations.
const char *const mensagensBoleto[] = {
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Quantidade de dígitos da Linha Digitável Incorreta!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Quantidade de dígitos do Código de Barra Incorreta!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Informe o banco do fornecedor/pagamento para continuar!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", ".:: Advertência ::."),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! Código de Barra de arrecadação inválido!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Atenção! Dígito Verificador não confere!"),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade",
                      "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."),
    QT_TRANSLATE_NOOP("TF_Titulo_Pagar_Detalhe_Modalidade", "Atenção! Dígito Verificardo não confere!"),
};

QString traduz(const QString &texto)
{
    for (const char *m : mensagensBoleto) {
        if (texto == QString::fromUtf8(m))
            return QCoreApplication::translate("TF_Titulo_Pagar_Detalhe_Modalidade", m);
    }
    // The cut's message names the positions.
    static const QRegularExpression curto(QStringLiteral(
        "^Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização "
        "desse banco!\nExistem campos parametrizados que vão até a posição (\\d+) e o código de "
        "barras informado possui apenas (\\d+) posições\\.$"));
    if (const QRegularExpressionMatch m = curto.match(texto); m.hasMatch())
        return TF_Titulo_Pagar_Detalhe_Modalidade::tr("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a "
                          "parametrização desse banco!\nExistem campos parametrizados que vão até "
                          "a posição %1 e o código de barras informado possui apenas %2 posições.")
            .arg(m.captured(1), m.captured(2));
    return texto;
}

void mostra(const korva::MensagemBoleto &m)
{
    korva::dialogs().message(m.tipo == korva::MensagemBoleto::Tipo::Erro ? korva::MessageKind::Error
                                                                          : korva::MessageKind::Warning,
                             traduz(m.texto), korva::MessageButtons::Ok,
                             m.titulo.isEmpty() ? QString() : traduz(m.titulo));
}

korva::TipoLayout tipoLayout(const korva::DBRadioGroup *radio)
{
    return radio && radio->itemIndex() == 1 ? korva::TipoLayout::LinhaDigitavel
                                            : korva::TipoLayout::CodigoBarra;
}

QChar separadorDecimal()
{
    return korva::formatSettings().decimalSeparator;
}

// A column of the modality row as the slip rules read it.
korva::ColunaModalidade coluna(const korva::Field &f)
{
    using korva::ColunaModalidade;
    const QString nome = f.fieldName();
    switch (f.dataType()) {
    case korva::DataType::Float:
        return f.isNull() ? ColunaModalidade::vazia(nome, ColunaModalidade::Tipo::Flutuante)
                          : ColunaModalidade::comNumero(nome, ColunaModalidade::Tipo::Flutuante,
                                                        korva::Decimal::fromDouble(f.asFloat()));
    case korva::DataType::Integer:
        return f.isNull() ? ColunaModalidade::vazia(nome, ColunaModalidade::Tipo::Inteiro)
                          : ColunaModalidade::comNumero(nome, ColunaModalidade::Tipo::Inteiro,
                                                        korva::Decimal(f.asInteger()));
    default:
        return ColunaModalidade::comTexto(nome, f.asString());
    }
}

QVariant valorDe(const korva::ColunaModalidade &c)
{
    if (c.nulo)
        return {};
    if (c.tipo == korva::ColunaModalidade::Tipo::Texto)
        return c.texto;
    return c.numero.toString();
}

// The type of the row: an empty one is 0, which no configuration has.
QVariant tipoCodBarDaLinha(const korva::DataSet &m)
{
    const korva::Field *f = m.fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    return f->isNull() ? QVariant(0) : QVariant(f->asInteger());
}

} // namespace

// ---- shared -----------------------------------------------------------------------------------

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade()
{
    // The pages' controls go after the window's members: a list that changes as it goes must not
    // reach the grid, already gone.
    MainTable = nullptr;
    Q_Grid.beforeScroll = nullptr;
    Q_Grid.afterScroll = nullptr;
    Q_Grid.beforeInsert = nullptr;
}

qint64 TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(qint64 banco)
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setText(QString::fromUtf8(korva::TipoCodBarPadraoSql));
    q.paramByName(QStringLiteral("codigo_banco")).setValue(banco);
    q.open();
    const qint64 tipo = q.isEmpty() || q.fields().front()->isNull() ? 0 : q.fields().front()->asInteger();
    q.close();
    return tipo;
}

// ---- slip pages -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoExit(QObject *sender)
{
    const PaginaBoleto *pagina = nullptr;
    for (const PaginaBoleto &p : paginasBoleto)
        if (chamado(sender, p.codigoBarra))
            pagina = &p;
    if (!pagina || !temLinha())
        return;
    auto *edit = qobject_cast<QLineEdit *>(controle(QString::fromLatin1(pagina->codigoBarra)));
    auto *radio = qobject_cast<korva::DBRadioGroup *>(controle(QString::fromLatin1(pagina->tipoLayout)));
    const QString texto = edit->text();

    if (korva::PaginaBoletoExigeBancoFornecedor(pagina->banco)) {
        auto *banco = qobject_cast<QLineEdit *>(controle(QString::fromLatin1(pagina->bancoFornecedor)));
        if (banco && banco->text().trimmed().isEmpty() && !texto.trimmed().isEmpty()) {
            mostra(korva::MensagemInformeBancoFornecedor());
            setActiveControlLater(banco);
            korva::abortSilently();
        }
    }

    const korva::TipoLayout tipo = tipoLayout(radio);
    if (!texto.isEmpty()
        && korva::ModalidadeVerificadaBoleto(pagina->banco, leiaute_pagfor,
                                             valorModalidade("MODALIDADE_PAGAMENTO"))) {
        std::optional<korva::MensagemBoleto> recusa;
        try {
            recusa = korva::VerificaCodBarraBoleto(texto, tipo);
        } catch (const korva::ConversionError &) {
            // A non-digit: the conversion error reaches the error window; the text stays.
            setActiveControlLater(edit);
            throw;
        }
        if (recusa) {
            mostra(*recusa);
            setActiveControlLater(edit);
            korva::abortSilently();
        }
        if (pagina->banco == 33)
            gravaModalidade("CODIGO_BARRA_BOLETO", tipo == korva::TipoLayout::LinhaDigitavel
                                                       ? korva::LinhaDigitavelParaCodBarra(texto)
                                                       : texto);
    }
    // A linha digitável is cut on leaving; a barcode only by Enter.
    if (tipo == korva::TipoLayout::LinhaDigitavel && korva::TextoBoletoCortavel(texto))
        SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarBoletoKeyDown(QObject *sender, int &key,
                                                             Qt::KeyboardModifiers)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    auto *edit = qobject_cast<QLineEdit *>(sender);
    if (!edit || !temLinha())
        return;
    const QString texto = chamado(sender, "edtCodBarCtb") ? edit->text().trimmed() : edit->text();
    if (korva::TextoBoletoCortavel(texto))
        SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    if (!temLinha())
        return;
    const PaginaBoleto *pagina = paginaBoletoDoBanco(
        campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger(), leiaute_pagfor);
    if (!pagina)
        return;
    auto *edit = qobject_cast<QLineEdit *>(controle(QString::fromLatin1(pagina->codigoBarra)));
    auto *radio = qobject_cast<korva::DBRadioGroup *>(controle(QString::fromLatin1(pagina->tipoLayout)));
    const QString texto = edit->text();
    if (!korva::TextoBoletoCortavel(texto))
        return;

    // From here on the grid follows the row, whatever the cut's outcome.
    struct Regrade {
        Janela *janela;
        ~Regrade()
        {
            try {
                janela->MontaGridCamposBoleto();
            } catch (const std::exception &) {
                // the cut's own outcome is what the user hears of
            }
        }
    } regrade{this};

    korva::Query config;
    config.setDatabaseName(QStringLiteral("Data_Base"));
    config.sql().setText(QString::fromUtf8(korva::ConfigBoletoSql));
    config.paramByName(QStringLiteral("id_tipo_codbar")).setValue(tipoCodBarDaLinha(*MainTable));
    config.paramByName(QStringLiteral("tipo")).setValue(int(tipoLayout(radio)));
    config.open();
    QList<korva::ConfigBoleto> linhas;
    for (; !config.eof(); config.next()) {
        korva::ConfigBoleto c;
        c.ordem = int(config.fieldByName(QStringLiteral("ORDEM"))->asInteger());
        c.nomeCampo = config.fieldByName(QStringLiteral("NOME_CAMPO"))->asString().trimmed();
        c.posicao = int(config.fieldByName(QStringLiteral("POSICAO"))->asInteger());
        c.tamanho = int(config.fieldByName(QStringLiteral("TAMANHO"))->asInteger());
        c.descricao = config.fieldByName(QStringLiteral("DESCRICAO"))->asString();
        linhas << c;
    }
    config.close();
    if (linhas.isEmpty())
        return;

    QList<korva::ColunaModalidade> linha;
    for (const korva::Field *f : MainTable->fields())
        linha << coluna(*f);
    const korva::CorteBoleto corte
        = korva::CortaCodBarraBoleto(texto, linhas, linha, separadorDecimal());
    // A piece that is not a number fails after the columns before it were cut: they stay so.
    if (podeEscrever()) {
        for (const korva::ColunaModalidade &c : corte.alteradas)
            gravaModalidade(c.nome.toLatin1().constData(), valorDe(c));
    }
    if (corte.erro) {
        mostra(*corte.erro);
        korva::abortSilently();
    }
}

// ---- slip-field grid --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::preparaGradeBoleto()
{
    if (!Q_Grid.sql().text().trimmed().isEmpty())
        return;
    // Rows built here and never written: the update object's statements do nothing.
    Q_Grid.sql().setLines({QStringLiteral("select /*PRG #6018 */ cast(null as varchar(100)) as descricao_campo,"),
                           QStringLiteral("       cast(null as varchar(200)) as valor_campo,"),
                           QStringLiteral("       cast(null as varchar(60)) as nome_campo"),
                           QStringLiteral(" where 1 = 0")});
    // The grids show the description right-aligned, next to its value.
    Q_Grid.addField(QStringLiteral("DESCRICAO_CAMPO"), korva::DataType::String)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Upd_Grid.insertSql().setLines({QStringLiteral("/* lista em memória */")});
    Upd_Grid.modifySql().setLines({QStringLiteral("/* lista em memória */")});
    Upd_Grid.deleteSql().setLines({QStringLiteral("/* lista em memória */")});
    // The user adds no rows; scrolling writes the row left and the row reached.
    Q_Grid.beforeInsert = [this](korva::DataSet &) {
        if (!montandoGrade_)
            korva::abortSilently();
    };
    Q_Grid.beforeScroll = [this](korva::DataSet &) {
        if (!montandoGrade_)
            SetaValorCampoBoleto(false);
    };
    Q_Grid.afterScroll = Q_Grid.beforeScroll;
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto()
{
    if (!MainTable || !MainTable->isActive())
        return;
    const PaginaBoleto *pagina = paginaBoletoDoBanco(
        campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger(), leiaute_pagfor);
    if (!pagina || campoModalidade("ID_TIPO_CODBAR")->isNull())
        return;
    auto *radio = qobject_cast<korva::DBRadioGroup *>(controle(QString::fromLatin1(pagina->tipoLayout)));
    preparaGradeBoleto();

    korva::Query campos;
    campos.setDatabaseName(QStringLiteral("Data_Base"));
    campos.sql().setText(QString::fromUtf8(korva::CamposGridBoletoSql));
    campos.paramByName(QStringLiteral("id_tipo_codbar")).setValue(tipoCodBarDaLinha(*MainTable));
    campos.paramByName(QStringLiteral("tipo")).setValue(int(tipoLayout(radio)));
    campos.open();
    QList<std::pair<QString, QString>> pares;
    for (; !campos.eof(); campos.next())
        pares.append({campos.fieldByName(QStringLiteral("DESCRICAO"))->asString(),
                      campos.fieldByName(QStringLiteral("NOME_CAMPO"))->asString().trimmed()});
    campos.close();

    montandoGrade_ = true;
    struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{montandoGrade_};
    Q_Grid.close();
    if (pares.isEmpty())
        return;
    Q_Grid.open();
    Q_Grid.disableControls();
    struct Reativa {
        korva::Query &q;
        ~Reativa() { q.enableControls(); }
    } reativa{Q_Grid};
    for (const auto &[descricao, nome] : pares) {
        const korva::Field *f = MainTable->findField(nome);
        Q_Grid.append();
        Q_Grid.fieldByName(QStringLiteral("DESCRICAO_CAMPO"))->setValue(descricao);
        Q_Grid.fieldByName(QStringLiteral("NOME_CAMPO"))->setValue(nome);
        Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO"))
            ->setValue(f ? korva::TextoCampoGrid(coluna(*f), separadorDecimal()) : QStringLiteral(" "));
        Q_Grid.post();
    }
    Q_Grid.first();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    if (!linhaAlterada() || !podeEscrever() || !Q_Grid.isActive() || Q_Grid.isEmpty())
        return;
    const auto escreve = [this] {
        const QString nome = Q_Grid.fieldByName(QStringLiteral("NOME_CAMPO"))->asString().trimmed();
        if (nome.isEmpty())
            return;
        korva::Field *f = MainTable->fieldByName(nome);
        const QString texto = Q_Grid.fieldByName(QStringLiteral("VALOR_CAMPO"))->asString();
        const korva::ColunaModalidade atual = coluna(*f);
        const std::optional<korva::ColunaModalidade> nova
            = korva::ColunaComTexto(atual, texto, separadorDecimal());
        if (!nova)
            throw korva::ConversionError(korva::MensagemNaoNumero(texto, atual.tipo));
        if (!(*nova == atual))
            f->setValue(valorDe(*nova));
    };
    if (!todosCampos) {
        escreve();
        return;
    }
    const bool montando = montandoGrade_;
    montandoGrade_ = true;
    struct Fim {
        bool &flag;
        bool antes;
        ~Fim() { flag = antes; }
    } fim{montandoGrade_, montando};
    for (Q_Grid.first(); !Q_Grid.eof(); Q_Grid.next())
        escreve();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::rg_Linha_BarraClick(QObject *)
{
    if (paginaBradescoPagFor->rg_Linha_Barra->itemIndex() >= 0)
        paginaBradescoPagFor->lb_Linha_Barra->setText(paginaBradescoPagFor->rg_Linha_Barra->items().value(paginaBradescoPagFor->rg_Linha_Barra->itemIndex()));
    if (!temLinha())
        return;
    // With a payee bank its exit rebuilds the grid (after the bank's name and barcode type, by
    // the type edit's exit); without one the grid is rebuilt here.
    if (!campoModalidade("CODIGO_BANCO_FORNECEDOR")->isNull())
        edBancoExit(paginaBradescoPagFor->edBanco);
    else
        MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CampoBoletoExit(QObject *)
{
    SetaValorCampoBoleto(false);
}

// ---- barcode types ----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(QObject *sender)
{
    const PaginaBoleto *pagina = nullptr;
    for (const PaginaBoleto &p : paginasBoleto)
        if (chamado(sender, p.tipoCodBar))
            pagina = &p;
    if (!pagina || !temLinha())
        return;
    if (campoModalidade("CODIGO_BANCO_FORNECEDOR")->isNull()) {
        mostra(korva::MensagemInformeBancoFornecedor());
        setActiveControlLater(controle(QString::fromLatin1(pagina->bancoFornecedor)));
        korva::abortSilently();
    }
    auto *rotulo = qobject_cast<QLabel *>(controle(QString::fromLatin1(pagina->rotuloTipoCodBar)));
    try {
        korva::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.sql().setLines({QStringLiteral("select /*PRG #6018 */ descricao from korva_fin.tipo_codbar"),
                          QStringLiteral(" where id_tipo_codbar = :id_tipo_codbar"),
                          QStringLiteral("   and codigo_banco = :codigo_banco")});
        q.paramByName(QStringLiteral("id_tipo_codbar")).setValue(campoModalidade("ID_TIPO_CODBAR")->value());
        q.paramByName(QStringLiteral("codigo_banco"))
            .setValue(campoModalidade("CODIGO_BANCO_FORNECEDOR")->value());
        q.open();
        const QString descricao = q.isEmpty() ? QString() : q.fields().front()->asString();
        q.close();
        if (rotulo)
            rotulo->setText(descricao);
    } catch (const korva::SilentAbort &) {
        throw;
    } catch (const std::exception &) {
        if (!pagina->falhaTipoIgnorada)
            throw;
    }
    MontaGridCamposBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPesquisaClick(QObject *sender)
{
    const PaginaBoleto *pagina = nullptr;
    for (const PaginaBoleto &p : paginasBoleto)
        if (chamado(sender, p.pesquisaTipo))
            pagina = &p;
    if (!pagina || !temLinha())
        return;
    QWidget *tipo = controle(QString::fromLatin1(pagina->tipoCodBar));
    if (korva::canFocus(tipo))
        setActiveControl(tipo);
    const QVariant banco = campoModalidade("CODIGO_BANCO_FORNECEDOR")->value();
    if (pagina->banco == 1 && banco.isNull()) {
        setActiveControlLater(controle(QString::fromLatin1(pagina->bancoFornecedor)));
        korva::abortSilently();
    }
    korva::Query &q = F_PesquisaGlobal->Query;
    q.close();
    q.sql().setLines({QStringLiteral("select /*PRG #6018 */ descricao \"Descrição\", id_tipo_codbar \"Código\""),
                      QStringLiteral("  from korva_fin.tipo_codbar"),
                      QStringLiteral(" where codigo_banco = :codigo_banco"),
                      QStringLiteral("   and upper(descricao) like :wordsearch"),
                      QStringLiteral(" order by descricao")});
    q.paramByName(QStringLiteral("codigo_banco")).setValue(banco);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolha = F_PesquisaGlobal->Open();
    if (escolha.isNull())
        return;
    gravaModalidade("ID_TIPO_CODBAR", escolha);
    TipoCodBarExit(tipo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarKeyDown(QObject *sender, int &key,
                                                           Qt::KeyboardModifiers)
{
    if (key != Qt::Key_F3)
        return;
    for (const PaginaBoleto &p : paginasBoleto) {
        if (!chamado(sender, p.tipoCodBar))
            continue;
        QWidget *botao = controle(QString::fromLatin1(p.pesquisaTipo));
        // Banco do Brasil asks whether the edit is enabled, the newer pages whether the button
        // shows, the others whether it is enabled.
        const bool pode = p.banco == 1                                ? qobject_cast<QWidget *>(sender)->isEnabled()
                          : korva::PaginaBoletoExigeBancoFornecedor(p.banco) ? botao->isVisible()
                                                                           : botao->isEnabled();
        if (pode)
            TipoCodBarPesquisaClick(botao);
    }
}

// ---- collection pages -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarArrecadacaoExit(QObject *sender)
{
    if (!temLinha())
        return;
    for (const PaginaArrecadacao &p : paginasArrecadacao)
        if (chamado(sender, p.codigoBarra))
            decompoeArrecadacao(qobject_cast<QWidget *>(sender));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::decompoeArrecadacao(QWidget *codigoBarra)
{
    const PaginaArrecadacao *pagina = nullptr;
    for (const PaginaArrecadacao &p : paginasArrecadacao)
        if (chamado(codigoBarra, p.codigoBarra))
            pagina = &p;
    auto *edit = qobject_cast<QLineEdit *>(codigoBarra);
    if (!pagina || !edit || edit->text().isEmpty())
        return;
    korva::DataSet *titulo = TituloPagar();
    const korva::Field *emissao = titulo && titulo->isActive()
                                      ? titulo->findField(QStringLiteral("DATA_EMISSAO"))
                                      : nullptr;
    const QDate dataEmissao = emissao ? emissao->asDateTime().date() : QDate();
    const korva::DecomposicaoArrecadacao d = korva::DecompoeCodBarArrecadacao(edit->text(), dataEmissao);
    if (d.recusa) {
        mostra(*d.recusa);
        setActiveControlLater(edit);
        korva::abortSilently();
    }
    const korva::TCodBarFEBRABAN &cb = d.codBar;
    if (cb.DataVencimento.isValid())
        gravaModalidade("DATA_VENCIMENTO_BOLETO", QDateTime(cb.DataVencimento, QTime(0, 0)));
    const std::array<const QString *, 4> blocos = {&cb.linhaDigitavelBloco1, &cb.linhaDigitavelBloco2,
                                                   &cb.linhaDigitavelBloco3, &cb.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i) {
        const QByteArray nome = "LINHA_DIGITAVEL_BLOCO" + QByteArray::number(i + 1);
        if (MainTable->findField(QString::fromLatin1(nome)))
            gravaModalidade(nome.constData(), *blocos[size_t(i)]);
    }
    gravaModalidade("LINHA_DIGITAVEL_BOLETO", cb.linhaDigitavel());
    if (cb.Valor) {
        gravaModalidade("VALOR", cb.Valor->toString());
        if (pagina->banco == 33)
            gravaModalidade("VALOR_DOCUMENTO", cb.Valor->toString());
    }
    HabilitaEdicao(controle(QString::fromLatin1(pagina->vencimento)), !cb.DataVencimento.isValid());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BlocoLinhaDigitavelExit(QObject *sender)
{
    if (!temLinha())
        return;
    for (const PaginaArrecadacao &p : paginasArrecadacao) {
        int indice = -1;
        for (int i = 0; i < 4; ++i)
            if (chamado(sender, p.blocos[size_t(i)]))
                indice = i;
        if (indice < 0)
            continue;
        std::array<QString, 4> blocos;
        std::array<QLineEdit *, 4> edits{};
        for (size_t i = 0; i < 4; ++i) {
            edits[i] = qobject_cast<QLineEdit *>(controle(QString::fromLatin1(p.blocos[i])));
            blocos[i] = edits[i]->text();
        }
        auto *radio = qobject_cast<korva::DBRadioGroup *>(controle(QString::fromLatin1(p.tipoLayout)));
        const korva::VerificacaoBloco v = korva::VerificaBlocoLinhaDigitavel(blocos, indice, tipoLayout(radio));
        auto *codigoBarra = controle(QString::fromLatin1(p.codigoBarra));
        if (v.recusa) {
            mostra(*v.recusa);
            QWidget *foco = edits[size_t(indice)];
            if (v.motivo != korva::VerificacaoBloco::Motivo::TamanhoBloco) {
                switch (korva::FocoRecusaBloco(p.banco, v.motivo)) {
                case korva::FocoBloco::CodigoBarra:
                    foco = codigoBarra;
                    break;
                case korva::FocoBloco::Bloco1:
                    foco = edits[0];
                    break;
                case korva::FocoBloco::BlocoDeixado:
                    break;
                }
            }
            setActiveControlLater(foco);
            korva::abortSilently();
        }
        if (!v.codigoBarra.isEmpty()) {
            gravaModalidade("CODIGO_BARRA_BOLETO", v.codigoBarra);
            if (auto *e = qobject_cast<QLineEdit *>(codigoBarra); e && e->text() != v.codigoBarra)
                e->setText(v.codigoBarra);
            decompoeArrecadacao(codigoBarra);
        }
        return;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ProtegeCamposCodBarra(const QString &tipo)
{
    if (!MainTable || !MainTable->isActive())
        return;
    const qint64 banco = campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger();
    const PaginaArrecadacao *pagina = paginaArrecadacaoDoBanco(banco);
    korva::DataSet *titulo = TituloPagar();
    const korva::Field *emissao = titulo && titulo->isActive()
                                      ? titulo->findField(QStringLiteral("DATA_EMISSAO"))
                                      : nullptr;
    const std::optional<korva::ProtecaoCodBarra> p = korva::ProtegeCamposCodBarra(
        int(banco), tipo, valorModalidade("CODIGO_BARRA_BOLETO"),
        emissao ? emissao->asDateTime().date() : QDate());
    if (!pagina || !p)
        return;
    HabilitaEdicao(controle(QString::fromLatin1(pagina->codigoBarra)), !p->codigoBarraSomenteLeitura);
    for (const char *bloco : pagina->blocos)
        HabilitaEdicao(controle(QString::fromLatin1(bloco)), !p->blocosSomenteLeitura);
    HabilitaEdicao(controle(QString::fromLatin1(pagina->vencimento)), !p->vencimentoSomenteLeitura);
    HabilitaEdicao(controle(QString::fromLatin1(pagina->valor)), !p->valorSomenteLeitura);
}

// ---- clear buttons ----------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarBoletoClick(QObject *sender)
{
    for (const PaginaBoleto &p : paginasBoleto) {
        if (!p.limpa || !chamado(sender, p.limpa))
            continue;
        QWidget *edit = controle(QString::fromLatin1(p.codigoBarra));
        if (auto *e = qobject_cast<QLineEdit *>(edit))
            e->clear();
        setActiveControl(edit);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaCodBarArrecadacaoClick(QObject *sender)
{
    for (const PaginaArrecadacao &p : paginasArrecadacao) {
        if (!chamado(sender, p.limpaCodigoBarra))
            continue;
        QWidget *edit = controle(QString::fromLatin1(p.codigoBarra));
        if (temLinha())
            gravaModalidade("CODIGO_BARRA_BOLETO", QVariant());
        if (auto *e = qobject_cast<QLineEdit *>(edit))
            e->clear();
        setActiveControl(edit);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaDigitavelClick(QObject *sender)
{
    for (const PaginaArrecadacao &p : paginasArrecadacao) {
        if (!chamado(sender, p.limpaBlocos))
            continue;
        if (temLinha()) {
            gravaModalidade("LINHA_DIGITAVEL_BOLETO", QVariant());
            for (const char *nome : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                     "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4"})
                if (MainTable->findField(QString::fromLatin1(nome)))
                    gravaModalidade(nome, QVariant());
        }
        for (const char *bloco : p.blocos)
            if (auto *e = qobject_cast<QLineEdit *>(controle(QString::fromLatin1(bloco))))
                e->clear();
    }
}
