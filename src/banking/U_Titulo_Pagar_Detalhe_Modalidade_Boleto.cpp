// Slips and collection documents on the payment-modality window: the cut of a slip into the
// modality's columns by its barcode type's configuration, the slip-field grid and its
// write-back, the collection sheets' protection. The rules themselves are
// korva_banking_routines' (codigo_barra_boleto.h, campos_boleto.h); here they meet the window's
// row. The sheets' handlers (checks on leaving a barcode edit, the collection barcode and
// blocks, the barcode type beside its edit, the clear buttons) are the pages'
// (TP_ModalidadePagina), over the same tables (modalidade/paginas_boleto.h).
#include "U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "modalidade/paginas_boleto.h"

#include "codigo_barra_boleto.h"
#include "campos_boleto.h"
#include "conversion_error.h"

#include "funcoes_controles.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/format_settings.h"

#include <QDateTime>
#include <QLineEdit>

#include <array>
#include <optional>

namespace {

using Janela = TF_Titulo_Pagar_Detalhe_Modalidade;
using namespace paginas_boleto;

// Read from the format settings at each call, so cutting a slip, showing a column in the grid and
// reading an edited value back use the same separator.
QChar separadorDecimal()
{
    return korva::formatSettings().decimalSeparator;
}

// A column of the modality row as the slip rules read it.
korva::ColunaModalidade coluna(const korva::Field &f)
{
    using korva::ColunaModalidade;
    // A null Float or Integer keeps its numeric type as an empty column, so the slip rules can
    // still tell what a new text for it must be. Other data types, dates included, go on as text.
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

// The way back from coluna: an empty column gives an invalid QVariant, and a number goes to the
// field as its decimal text instead of as a double.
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
    // With 0 in place of null the queries bind a real number and simply find no rows, so callers
    // need no separate path for a row without a type.
    const korva::Field *f = m.fieldByName(QStringLiteral("ID_TIPO_CODBAR"));
    return f->isNull() ? QVariant(0) : QVariant(f->asInteger());
}

} // namespace

// ---- shared -----------------------------------------------------------------------------------

QString TF_Titulo_Pagar_Detalhe_Modalidade::leiauteBanco() const
{
    return leiaute_pagfor;
}

// Gives a null QDate when there is no title, its data set is closed or it lacks the column.
// ProtegeCamposCodBarra passes that date on as it is.
QDate TF_Titulo_Pagar_Detalhe_Modalidade::emissaoTitulo() const
{
    korva::DataSet *titulo = TituloPagar();
    const korva::Field *emissao = titulo && titulo->isActive()
                                      ? titulo->findField(QStringLiteral("DATA_EMISSAO"))
                                      : nullptr;
    return emissao ? emissao->asDateTime().date() : QDate();
}

// Uses MainTable without testing it, so the table must already be assigned.
bool TF_Titulo_Pagar_Detalhe_Modalidade::temCampoModalidade(const char *nome) const
{
    return MainTable->findField(QString::fromLatin1(nome)) != nullptr;
}

qint64 TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(qint64 banco)
{
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setText(QString::fromUtf8(korva::TipoCodBarPadraoSql));
    q.paramByName(QStringLiteral("codigo_banco")).setValue(banco);
    q.open();
    // No row and a null first column both give 0, the same value tipoCodBarDaLinha uses for a row
    // without a type. Further rows are ignored.
    const qint64 tipo = q.isEmpty() || q.fields().front()->isNull() ? 0 : q.fields().front()->asInteger();
    q.close();
    return tipo;
}

// ---- slip pages -------------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    if (!temLinha())
        return;
    // The bank and the layout together choose the slip page; a bank without one leaves both row
    // and grid alone.
    const PaginaBoleto *pagina = paginaBoletoDoBanco(
        campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger(), leiaute_pagfor);
    if (!pagina)
        return;
    auto *edit = qobject_cast<QLineEdit *>(controle(QString::fromLatin1(pagina->codigoBarra)));
    auto *radio = qobject_cast<korva::DBRadioGroup *>(controle(QString::fromLatin1(pagina->tipoLayout)));
    // The text comes from the edit, not from the row, so what is cut is what the user sees even if
    // the column does not hold it yet.
    const QString texto = edit->text();
    if (!korva::TextoBoletoCortavel(texto))
        return;

    // From here on the grid follows the row, whatever the cut's outcome.
    struct Regrade {
        // The destructor runs on each way out below: no configuration, a finished cut, or the
        // abort after an error. It must swallow exceptions, since destructors are noexcept by
        // default and one leaving here would end the program.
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
    // Without configuration for this type and layout no column is touched, but regrade still
    // rebuilds the grid on return.
    if (linhas.isEmpty())
        return;

    // The cut gets a copy of the whole row and hands back the columns it changed, so MainTable is
    // not touched while the pieces are being worked out.
    QList<korva::ColunaModalidade> linha;
    for (const korva::Field *f : MainTable->fields())
        linha << coluna(*f);
    const korva::CorteBoleto corte
        = korva::CortaCodBarraBoleto(texto, linhas, linha, separadorDecimal());
    // A piece that is not a number fails after the columns before it were cut: they stay so.
    if (podeEscrever()) {
        // A row that cannot be written is still cut, so the user hears of a bad piece even though
        // nothing is stored.
        for (const korva::ColunaModalidade &c : corte.alteradas)
            gravaModalidade(c.nome.toLatin1().constData(), valorDe(c));
    }
    // The message comes first because the abort carries no text of its own; it stops the caller's
    // remaining steps.
    if (corte.erro) {
        mostra(*corte.erro);
        korva::abortSilently();
    }
}

// ---- slip-field grid --------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::preparaGradeBoleto()
{
    // The SQL text doubles as the mark that the grid is prepared: later calls find it filled and
    // leave the fields and handlers as set the first time.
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
        // The flag lets MontaGridCamposBoleto append its own rows through this same event.
        if (!montandoGrade_)
            korva::abortSilently();
    };
    // Appending and moving to the first row scroll too. Without the flag, those moves during a
    // build would write half-filled grid rows back into the modality row.
    Q_Grid.beforeScroll = [this](korva::DataSet &) {
        if (!montandoGrade_)
            SetaValorCampoBoleto(false);
    };
    Q_Grid.afterScroll = Q_Grid.beforeScroll;
}

// Rebuilds the grid from the fields configured for the row's barcode type, with values read from
// MainTable. Edits still in the grid are dropped, so whatever must be kept has to go through
// SetaValorCampoBoleto first.
void TF_Titulo_Pagar_Detalhe_Modalidade::MontaGridCamposBoleto()
{
    if (!MainTable || !MainTable->isActive())
        return;
    const PaginaBoleto *pagina = paginaBoletoDoBanco(
        campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger(), leiaute_pagfor);
    // This exit comes before the grid is touched, so its earlier content stays.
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
    // The list is read in full before the grid is closed, so a query that fails leaves the
    // previous grid standing.
    QList<std::pair<QString, QString>> pares;
    for (; !campos.eof(); campos.next())
        pares.append({campos.fieldByName(QStringLiteral("DESCRICAO"))->asString(),
                      campos.fieldByName(QStringLiteral("NOME_CAMPO"))->asString().trimmed()});
    campos.close();

    // Raised before the close, and lowered by fim on each way out, the early return below and
    // exceptions included.
    montandoGrade_ = true;
    struct Fim {
        bool &flag;
        ~Fim() { flag = false; }
    } fim{montandoGrade_};
    // With no configured fields the grid stays closed, and SetaValorCampoBoleto then finds nothing
    // to write.
    Q_Grid.close();
    if (pares.isEmpty())
        return;
    Q_Grid.open();
    Q_Grid.disableControls();
    // Locals are destroyed in reverse order, so the controls come back on while the flag is still
    // up, and scrolls they might cause write nothing.
    struct Reativa {
        korva::Query &q;
        ~Reativa() { q.enableControls(); }
    } reativa{Q_Grid};
    for (const auto &[descricao, nome] : pares) {
        // A configured name the row lacks is still listed, with a single blank as its value.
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
        // An empty result means the text is no number for a numeric column. The error is thrown
        // before setValue, so the column keeps its old value.
        const std::optional<korva::ColunaModalidade> nova
            = korva::ColunaComTexto(atual, texto, separadorDecimal());
        if (!nova)
            throw korva::ConversionError(korva::MensagemNaoNumero(texto, atual.tipo));
        // Equal values are not set again, so scrolling through the grid does not by itself count
        // as changing the row.
        if (!(*nova == atual))
            f->setValue(valorDe(*nova));
    };
    if (!todosCampos) {
        escreve();
        return;
    }
    // The walk scrolls, and the handlers would write each row again. The earlier flag value is
    // restored instead of false, so a call made during a build does not end the build's
    // protection. The cursor stays at the end of the list.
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

// ---- collection pages -------------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::ProtegeCamposCodBarra(const QString &tipo)
{
    if (!MainTable || !MainTable->isActive())
        return;
    const qint64 banco = campoModalidade("CODIGO_BANCO_MODALIDADE")->asInteger();
    const PaginaArrecadacao *pagina = paginaArrecadacaoDoBanco(banco);
    // A missing page or a missing rule leaves each control as it is; nothing is unlocked by
    // default.
    const std::optional<korva::ProtecaoCodBarra> p = korva::ProtegeCamposCodBarra(
        int(banco), tipo, valorModalidade("CODIGO_BARRA_BOLETO"), emissaoTitulo());
    if (!pagina || !p)
        return;
    // The rules speak of read-only while HabilitaEdicao takes whether editing is allowed, hence
    // the negations here and below.
    HabilitaEdicao(controle(QString::fromLatin1(pagina->codigoBarra)), !p->codigoBarraSomenteLeitura);
    for (const char *bloco : pagina->blocos)
        HabilitaEdicao(controle(QString::fromLatin1(bloco)), !p->blocosSomenteLeitura);
    HabilitaEdicao(controle(QString::fromLatin1(pagina->vencimento)), !p->vencimentoSomenteLeitura);
    HabilitaEdicao(controle(QString::fromLatin1(pagina->valor)), !p->valorSomenteLeitura);
}
