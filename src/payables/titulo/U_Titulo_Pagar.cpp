// The payable-title register: the title data set, its handlers and the entries the order detail
// window uses (open a title for editing, refresh the list).
#include "U_Titulo_Pagar.h"

#include "U_TituloPagarCusto.h"
#include "U_TituloPagarDocumento.h"
#include "U_TituloPagarNotaEntrada.h"
#include "U_Titulo_Pagar_Detalhe.h"
#include "consultas_pagar.h"
#include "titulo_pagar_sql.h"

#include "clock.h"
#include "funcoes_globais.h"

#include "banking/conversion_error.h"
#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/data/db_date_edit.h"
#include "platform/ui/data/db_edit.h"
#include "platform/ui/data/db_radio_group.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/wait_cursor.h"

#include <QRadioButton>
#include <QScopeGuard>

using Pagar::consulta;

TF_Titulo_Pagar *F_Titulo_Pagar = nullptr;

namespace {

korva::Field *campo(korva::Query &q, const char *nome)
{
    return q.fieldByName(QString::fromLatin1(nome));
}

// Text made of blanks counts as missing, so a field holding two spaces is treated by the save's
// checks like a null one.
bool vazio(const korva::Field *f)
{
    return f->isNull() || f->asString().trimmed().isEmpty();
}

// A refusal of the save: the message in a box of its kind, then a silent abort, which leaves
// the row in edit with what the user typed.
[[noreturn]] void recusa(korva::MessageKind tipo, const QString &texto)
{
    korva::dialogs().message(tipo, texto);
    korva::abortSilently();
}

// This statement and the three below are functions because leiturasDaGravacao announces them and
// Q_TituloPagarBeforePost runs them. Text and parameter values have to be the same in both places
// for the advance read to serve the check.
QStringList sqlDescricaoTitulo()
{
    return {QStringLiteral("SELECT korva_fin.descricao_titulo(:CHAVE) descricao")};
}

QStringList sqlSituacaoFornecedor()
{
    // With the active flag of its entity (0 without one), so the save's checks need no read of
    // their own for it.
    return {QStringLiteral("SELECT f.situacao, f.id_entidade,"),
            QStringLiteral("       coalesce((SELECT e.ativa FROM korva_ven.entidade e"),
            QStringLiteral("                  WHERE e.id_entidade = f.id_entidade), 0) entidade_ativa"),
            QStringLiteral("  FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = :CODIGO")};
}

QStringList sqlEspeciePermitida()
{
    // The user name is compared as it is, so callers pass it trimmed and in upper case, the same
    // way in both places.
    return {QStringLiteral("SELECT 1 FROM korva_fin.especie_titulo_usuario"),
            QStringLiteral(" WHERE id_especie_titulo = :ESPECIE AND usuario = :USUARIO")};
}

QStringList sqlContaFavorecido()
{
    // Supplier and payee are both turned into their entities, as the account is kept between
    // entities. When several accounts fit, the one with the lowest id is taken, so repeated saves
    // choose the same account.
    return {QStringLiteral("SELECT cce.id_conta_corrente_entidade"),
            QStringLiteral("  FROM korva_fin.conta_corrente_entidade cce"),
            QStringLiteral("  JOIN korva_mat.fornecedor f ON f.id_entidade = cce.id_entidade"),
            QStringLiteral("  JOIN korva_mat.fornecedor fv ON fv.id_entidade = cce.id_entidade_favorecido"),
            QStringLiteral(" WHERE f.codigo_fornecedor = :FORNECEDOR AND fv.codigo_fornecedor = :FAVORECIDO"),
            QStringLiteral(" ORDER BY cce.id_conta_corrente_entidade LIMIT 1")};
}

// Takes a null pointer and a hidden or disabled control without doing anything, so that a refusal
// still ends with its message and abort when its field cannot take the focus.
void focaSePuder(QWidget *controle)
{
    if (controle && controle->isVisible() && controle->isEnabled() && korva::canFocus(controle))
        korva::setFocus(controle);
}

} // namespace

TF_Titulo_Pagar::TF_Titulo_Pagar(QObject *owner) : TF_EntryGrid2(owner)
{
    inheritDesign(static_cast<Ui::TF_Titulo_Pagar &>(*this), Panel_Client);

    // The statement, the update object and the events are set up before any open. From then on
    // Q_TituloPagarBeforeOpen chooses the criteria at each open, and the insert, edit and post
    // events keep the rules of the title.
    Pagar::prepara(Q_TituloPagar, "Q_TituloPagar", TituloPagarSql::registro());
    UpdateSQL1.insertSql().setLines(TituloPagarSql::insercao());
    UpdateSQL1.modifySql().setLines(TituloPagarSql::alteracao());
    UpdateSQL1.deleteSql().setLines({QStringLiteral("/* no title is deleted here */")});
    Q_TituloPagar.setUpdateObject(&UpdateSQL1);
    Q_TituloPagar.setCachedUpdates(true);
    Q_TituloPagar.beforeOpen = [this](korva::DataSet &) { Q_TituloPagarBeforeOpen(); };
    Q_TituloPagar.afterOpen = [this](korva::DataSet &) { Q_TituloPagarAfterOpen(); };
    Q_TituloPagar.afterInsert = [this](korva::DataSet &) { Q_TituloPagarAfterInsert(); };
    Q_TituloPagar.afterEdit = [this](korva::DataSet &) { Q_TituloPagarAfterEdit(); };
    Q_TituloPagar.beforePost = [this](korva::DataSet &) { Q_TituloPagarBeforePost(); };
    Q_TituloPagar.afterPost = [this](korva::DataSet &) { Q_TituloPagarAfterPost(); };
    // Parameters the callers may leave unset: the search values are null, no search at all.
    for (int i = 0; i < Q_TituloPagar.paramCount(); ++i)
        Q_TituloPagar.params().at(i).clear();
    // Must follow the loop above, which would clear these values again. Zero stands for no
    // restriction: Q_TituloPagarBeforeOpen switches on the key and company criteria just for
    // values other than zero.
    Q_TituloPagar.paramByName(QStringLiteral("CHAVE")).setValue(0);
    Q_TituloPagar.paramByName(QStringLiteral("EMPRESA")).setValue(0);
    Q_TituloPagar.paramByName(QStringLiteral("RETORNO_PAGFOR")).setValue(0);
    for (const char *nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_TituloPagar.paramByName(QString::fromLatin1(nome)).setValue(QStringLiteral("N"));
    // Overrides the N set in the loop, so a caller that sets no flags gets the open titles only.
    Q_TituloPagar.paramByName(QStringLiteral("ABERTO")).setValue(QStringLiteral("S"));

    // The union adds the entry for all companies with code 0, which the search treats as no
    // company criterion. The description starts with the code in two digits, so company 3 shows as
    // (03) and sorts before (12).
    Pagar::prepara(Q_Empresa, "Q_Empresa", {
        QStringLiteral("SELECT codigo_empresa, '(' || to_char(codigo_empresa, 'FM09') || ') ' || razao_social descricao"),
        QStringLiteral("  FROM korva_fis.empresa"),
        QStringLiteral(" WHERE korva.permissao_empresa(codigo_empresa) = 1"),
        QStringLiteral(" UNION ALL"),
        QStringLiteral("SELECT 0, '<Todas>'"),
        QStringLiteral(" ORDER BY 2"),
    });
    Pagar::prepara(Q_BloqueiaAlteracaoTitulo, "Q_BloqueiaAlteracaoTitulo", {
        QStringLiteral("SELECT altera_titulo_pagar FROM korva_fin.parametros"),
        QStringLiteral(" WHERE codigo_empresa = :CODIGO_EMPRESA"),
    });
    // Adds up the reductions that the title's occurrences brought. A sum without GROUP BY gives
    // one row even when no occurrence fits, with a null value that the save reads as zero.
    Pagar::prepara(Q_Ocorrencias, "Q_Ocorrencias", {
        QStringLiteral("SELECT CAST(sum(pkg_ocorrencia_pagar.valor_complemento(h.complemento)) AS numeric) abatimento"),
        QStringLiteral("  FROM korva_fin.historico_ocorrencia h"),
        QStringLiteral("  JOIN korva_fin.ocorrencia_pagar o ON o.id_ocorrencia_pagar = h.id_ocorrencia_pagar"),
        QStringLiteral(" WHERE h.sequencial_titulo_pagar = :sequencial_titulo_pagar"),
        QStringLiteral("   AND o.tipo_complemento = 'N' AND o.campo_modificacao = 'A'"),
        QStringLiteral("   AND o.tipo_modificacao = 'A' AND o.atualiza_titulo = 1"),
    });
    // Serves both the title's company and its place of collection: the save opens this query for
    // the first and runs the same text separately for the second.
    Pagar::prepara(Q_ValidaEmpresa, "Q_ValidaEmpresa", {
        QStringLiteral("SELECT codigo_empresa FROM korva.empresas_permitidas"),
        QStringLiteral(" WHERE codigo_empresa = :codigo_empresa"),
    });
}

// ---- life cycle -------------------------------------------------------------------------------

void TF_Titulo_Pagar::FormCreate(QObject *sender)
{
    // The base form is created first, then the detail window, and only then are the two tied
    // together.
    TF_EntryGrid2::FormCreate(sender);
    korva::createForm(F_Titulo_Pagar_Detalhe, this);
    MainTable = &Q_TituloPagar;
    // Both windows work on the same data set, so the detail edits the row selected in the list and
    // the events set in the constructor run for both.
    F_Titulo_Pagar_Detalhe->MainTable = &Q_TituloPagar;
    v_origem = QStringLiteral("O");
    vCapitalGiro = false;
    // Kept before the first open, because opening changes the statement: criteria are switched on
    // and an equals sign may become LIKE. B_PesquisaClick starts each search from this copy.
    sql_titulo_pagar = Q_TituloPagar.sql().text();
    Pagar::reabre(Q_BloqueiaAlteracaoTitulo, QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());
}

void TF_Titulo_Pagar::FormDestroy(QObject *sender)
{
    TF_EntryGrid2::FormDestroy(sender);
    if (F_Titulo_Pagar_Detalhe) {
        F_Titulo_Pagar_Detalhe->free();
        // The pointer is set to null because other methods, such as AjustaOrigem and
        // Q_TituloPagarAfterPost, test it to know whether the detail window exists.
        F_Titulo_Pagar_Detalhe = nullptr;
    }
}

// ---- opening ----------------------------------------------------------------------------------

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen()
{
    korva::Query &q = Q_TituloPagar;
    // All criteria are switched off first and the needed ones on again below, so an open does not
    // inherit the choice of the one before.
    AlternaBlocosSQL(q, TituloPagarSql::criterios(), false);
    q.paramByName(QStringLiteral("HOJE")).setValue(DataHoraServidor().date());
    q.paramByName(QStringLiteral("USUARIO")).setValue(UsuarioBanco().trimmed());
    // A user without the right to see the titles gets the extra criterion U; U2 applies to every
    // user. Both need the user name bound just above.
    if (!PodeVisualizarTitulos())
        AlternaBlocosSQL(q, {QStringLiteral("CRITERIO-U")}, true);
    AlternaBlocosSQL(q, {QStringLiteral("CRITERIO-U2")}, true);

    const QVariant chave = q.paramByName(QStringLiteral("CHAVE")).value();
    // A key takes the place of the three state flags, so a title can be opened by its key whether
    // open or settled. The company, return and text criteria further down still apply to it.
    if (!chave.isNull() && chave.toDouble() != 0) {
        AlternaBlocosSQL(q, {QStringLiteral("CRITERIO-01")}, true);
    } else {
        auto sim = [&](const char *nome) {
            return q.paramByName(QString::fromLatin1(nome)).value().toString() == QLatin1String("S");
        };
        // Only open chosen switches on A and B. All three chosen needs no criterion, and each
        // other mix, none chosen included, goes to S, which is left to look at the flags.
        const bool aberto = sim("ABERTO"), liquidado = sim("LIQUIDADO"), vencido = sim("VENCIDO");
        if (aberto && !liquidado && !vencido)
            AlternaBlocosSQL(q, {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")}, true);
        else if (!(aberto && liquidado && vencido))
            AlternaBlocosSQL(q, {QStringLiteral("CRITERIO-S")}, true);
    }
    const QVariant empresa = q.paramByName(QStringLiteral("EMPRESA")).value();
    if (!empresa.isNull() && empresa.toDouble() != 0)
        AlternaBlocosSQL(q, {QStringLiteral("CRITERIO-E")}, true);
    if (q.paramByName(QStringLiteral("RETORNO_PAGFOR")).value().toInt() == 1)
        AlternaBlocosSQL(q, {QStringLiteral("CRITERIO-R")}, true);

    const QString texto = Word_Search->text().trimmed();
    if (!texto.isEmpty()) {
        AlternaBlocosSQL(q, {QStringLiteral("CRITERIO-00")}, true);
        // Has to come after the criterion is switched on and before the value is bound with its
        // percent signs, since an equals sign would take those literally.
        AplicaOperadorPesquisa(QStringLiteral("CRITERIO-00"));
        // The text is searched anywhere in the column: nf12 becomes %nf12%, or %NF12% when the
        // upper-case option is chosen.
        q.paramByName(QStringLiteral("NUMERO_TITULO"))
            .setValue(QLatin1Char('%')
                      + (RadioMaiuscula->isChecked() ? texto.toUpper() : texto)
                      + QLatin1Char('%'));
    }
}

void TF_Titulo_Pagar::AplicaOperadorPesquisa(const QString &criterio)
{
    // Replaces each equals sign on the lines that carry the criterion's name. Such lines must hold
    // plain equalities only, as a >= there would turn into >LIKE. The change stays in the
    // statement until its kept text is restored.
    QStringList linhas = Q_TituloPagar.sql().lines();
    for (QString &linha : linhas)
        if (linha.contains(criterio))
            linha.replace(QLatin1Char('='), QStringLiteral("LIKE"));
    Q_TituloPagar.sql().setLines(linhas);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen()
{
    // The names must match columns of the register's statement; a column renamed or removed there
    // has to be changed here as well.
    for (const char *nome :
         {"VALOR", "VALOR_TITULO", "VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR",
          "VALOR_LIQUIDO_DOLAR", "VALOR_ABERTO", "VALOR_PAGO", "MULTA", "JUROS_MULTA",
          "MORA_DIARIA", "JUROS_MORA", "VALOR_JUROS", "DESCONTO", "DESCONTO_DIARIO", "ABATIMENTO",
          "DESPESAS", "TAXA_BOLETO", "VALOR_CARTEIRA", "VALOR_DOCUMENTO", "VALOR_TOTAL"})
        campo(Q_TituloPagar, nome)->setDisplayFormat(QStringLiteral(",0.00"));
    for (const char *nome : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        campo(Q_TituloPagar, nome)->setDisplayFormat(QStringLiteral(",0.0000"));
}

void TF_Titulo_Pagar::SelecionaEmpresa(double codigo)
{
    // The list of companies is opened on first need. Moving its current row has a wider effect:
    // that row is the company of the next search and the first choice for a new title.
    if (!Q_Empresa.isActive())
        Q_Empresa.open();
    Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), codigo);
}

void TF_Titulo_Pagar::B_PesquisaClick(QObject *)
{
    korva::WaitCursor ampulheta;
    korva::Query &q = Q_TituloPagar;
    // The query is closed before its statement is replaced, and the kept text goes in before the
    // parameters are set.
    q.close();
    q.sql().setText(sql_titulo_pagar);
    if (!Q_Empresa.isActive())
        Q_Empresa.open();
    // Without companies in the list, zero is passed, which means no company criterion.
    q.paramByName(QStringLiteral("EMPRESA"))
        .setValue(Q_Empresa.isEmpty() ? QVariant(0)
                                       : Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value());
    q.paramByName(QStringLiteral("USUARIO")).setValue(UsuarioBanco());
    // A key left by an earlier open would make Q_TituloPagarBeforeOpen ignore the three flags set
    // below.
    q.paramByName(QStringLiteral("CHAVE")).setValue(0);
    auto sn = [](QCheckBox *c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); };
    q.paramByName(QStringLiteral("ABERTO")).setValue(sn(CheckBox1));
    q.paramByName(QStringLiteral("LIQUIDADO")).setValue(sn(CheckBox2));
    q.paramByName(QStringLiteral("VENCIDO")).setValue(sn(CheckBox3));
    q.paramByName(QStringLiteral("RETORNO_PAGFOR")).setValue(CheckBox4->isChecked() ? 1 : 0);
    q.open();
}

// ---- rules of the title -----------------------------------------------------------------------

bool TF_Titulo_Pagar::PodeVisualizarTitulos()
{
    const QVariant valor = BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"),
                                      QStringLiteral("VISUALIZAR_TITULO_PAGAR"),
                                      QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed());
    // A missing employee, an empty value and zero all mean that the user may not see the titles,
    // so the extra criterion applies to them.
    return !valor.isNull() && !valor.toString().trimmed().isEmpty() && valor.toDouble() != 0;
}

int TF_Titulo_Pagar::DiasEmissaoTituloAvulso()
{
    const QVariant valor = BuscaValor(QStringLiteral("KORVA_FIS.PARAMETRO_CONTABIL"),
                                      QStringLiteral("VALOR_N"), QStringLiteral("NOME"), {},
                                      QStringLiteral("p$dias_emissao_titulo_avulso"));
    // The number is kept in 16 bits, so the parameter has to stay within 32767. A missing
    // parameter gives 0, which switches the check of the emission date off.
    return valor.isNull() ? 0 : qint16(valor.toInt());
}

bool TF_Titulo_Pagar::habilitarDataEmissao(korva::DataSet &dados) const
{
    // The conditions run from cheap to costly: the parameter is looked up only for a new title of
    // origin D, so editing a stored title costs no read here.
    return dados.state() == korva::DataSetState::Insert
           && dados.fieldByName(QStringLiteral("ORIGEM"))->asString() == QLatin1String("D")
           && DiasEmissaoTituloAvulso() > 0;
}

bool TF_Titulo_Pagar::ValidaDataEmissao(korva::DataSet &dados)
{
    // A title outside the rule passes with whatever emission date it has.
    if (!habilitarDataEmissao(dados))
        return true;
    const int dias = DiasEmissaoTituloAvulso();
    const QDate hoje = korva::Clock::now().date();
    // Both ends count: with 5 days and today the 20th, the dates from the 15th to the 20th are
    // accepted. An empty date is not valid and is refused with the same message.
    const QDate inicio = hoje.addDays(-dias);
    const QDate emissao = dados.fieldByName(QStringLiteral("DATA_EMISSAO"))->asDateTime().date();
    if (emissao.isValid() && inicio <= emissao && emissao <= hoje) {
        if (F_Titulo_Pagar_Detalhe) {
            // Once accepted, the date is locked and greyed, so the user cannot change it after the
            // check.
            F_Titulo_Pagar_Detalhe->paginaDocumento()->DBDateEdit1->setEnabled(false);
            Pagar::pinta(F_Titulo_Pagar_Detalhe->paginaDocumento()->DBDateEdit1, Pagar::Cor::BtnFace);
        }
        return true;
    }
    const QString formato = QStringLiteral("dd/MM/yyyy");
    korva::dialogs().message(korva::MessageKind::Warning,
                             QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ")
                                 + inicio.toString(formato) + QStringLiteral(" e ")
                                 + hoje.toString(formato),
                             korva::MessageButtons::Ok, QStringLiteral("Atenção"));
    // Only reports the refusal; the caller has to stop the save, as Q_TituloPagarBeforePost does
    // with a silent abort.
    return false;
}

void TF_Titulo_Pagar::AjustaTipoDesconto()
{
    // The stored code follows the text the user sees: % gives P and anything else, an empty text
    // included, gives V.
    const bool percentual =
        campo(Q_TituloPagar, "DESC_TIPO_DESCONTO")->asString() == QLatin1String("%");
    campo(Q_TituloPagar, "TIPO_DESCONTO")->setValue(percentual ? QStringLiteral("P")
                                                               : QStringLiteral("V"));
}

void TF_Titulo_Pagar::Q_TituloPagarAfterInsert()
{
    // The company is settled first because its name and its currency are looked up from it. The
    // values put here are defaults; Q_TituloPagarBeforePost checks them again when the title is
    // saved.
    korva::Query &q = Q_TituloPagar;
    campo(q, "SEQUENCIAL_TITULO_PAGAR")->setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR")));

    const QVariant atual = EmpresaAtual();
    QVariant empresa = atual;
    if (Q_Empresa.isActive() && !Q_Empresa.isEmpty()) {
        const QVariant escolhida = Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->value();
        // The company chosen in the search list wins over the current one. The entry for all
        // companies has code 0 and cannot own a title, so the current company stays in that case.
        if (!escolhida.isNull() && escolhida.toDouble() != 0)
            empresa = escolhida;
    }
    campo(q, "CODIGO_EMPRESA")->setValue(empresa);
    campo(q, "RAZAO_SOCIAL_EMPRESA")
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("CODIGO_EMPRESA"), {}, empresa));

    // The place of collection is looked up by the current company, not by the one chosen in the
    // list, and falls back to the current company when no parameter is set.
    QVariant local = BuscaValor(QStringLiteral("KORVA_FIN.PARAMETROS"),
                                QStringLiteral("CODIGO_EMPRESA_LOCAL_TIT_PAGAR"),
                                QStringLiteral("CODIGO_EMPRESA"), {}, atual);
    if (local.isNull() || local.toString().trimmed().isEmpty())
        local = atual;
    campo(q, "CODIGO_EMPRESA_LOCAL")->setValue(local);
    campo(q, "RAZAO_SOCIAL_LOCAL")
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                              QStringLiteral("CODIGO_EMPRESA"), {}, local));

    campo(q, "CODIGO_USUARIO")->setValue(CodigoUsuarioBanco());
    campo(q, "ORIGEM")->setValue(QStringLiteral("D"));
    campo(q, "USUARIO_CRIACAO")->setValue(UsuarioBanco());
    campo(q, "MODALIDADE_PAGAMENTO")->setValue(QStringLiteral("00"));
    for (const char *nome : {"VALOR", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
                             "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA",
                             "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO",
                             "VALOR_FECHAMENTO_CAMBIO"})
        campo(q, nome)->setValue(0);
    // The code and the text have to agree as in AjustaTipoDesconto, which derives P from % again
    // at each save.
    campo(q, "TIPO_DESCONTO")->setValue(QStringLiteral("P"));
    campo(q, "DESC_TIPO_DESCONTO")->setValue(QStringLiteral("%"));

    // The first species the user may use: a duplicate, else a title, else any.
    auto especie = consulta(
        {
            QStringLiteral("SELECT e.sequencial_especie_titulo, e.codigo_especie"),
            QStringLiteral("  FROM korva_fin.especie_titulo e"),
            QStringLiteral("  JOIN korva_fin.especie_titulo_usuario u"),
            QStringLiteral("    ON u.id_especie_titulo = e.sequencial_especie_titulo AND u.usuario = :USUARIO"),
            QStringLiteral(" ORDER BY CASE e.codigo_especie WHEN 'DUP' THEN 0 WHEN 'TIT' THEN 1 ELSE 2 END,"),
            QStringLiteral("          e.codigo_especie LIMIT 1"),
        },
        {{QStringLiteral("USUARIO"), UsuarioBanco().trimmed().toUpper()}});
    const QString codigo =
        especie->isEmpty() ? QString() : especie->fieldByName(QStringLiteral("codigo_especie"))->asString();
    // A user without a permitted species gets 0 here and the insert goes on; the save checks the
    // species against the user's list again.
    campo(q, "SEQUENCIAL_ESPECIE_TITULO")
        ->setValue(especie->isEmpty()
                       ? QVariant(0)
                       : especie->fieldByName(QStringLiteral("sequencial_especie_titulo"))->value());
    campo(q, "CODIGO_ESPECIE")->setValue(codigo);
    campo(q, "DESCRICAO_ESPECIE_TITULO")
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("CODIGO_ESPECIE"), {}, codigo));

    auto moeda = consulta(
        {
            QStringLiteral("SELECT i.codigo_indice, i.descricao"),
            QStringLiteral("  FROM korva_fis.empresa e"),
            QStringLiteral("  JOIN korva_fin.indice i ON i.codigo_indice = e.codigo_indice"),
            QStringLiteral(" WHERE e.codigo_empresa = :CODIGO_EMPRESA"),
        },
        {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    // A company without a currency leaves both currency fields untouched.
    if (!moeda->isEmpty()) {
        campo(q, "CODIGO_INDICE")->setValue(moeda->fieldByName(QStringLiteral("codigo_indice"))->value());
        campo(q, "DESCRICAO_INDICE")->setValue(moeda->fieldByName(QStringLiteral("descricao"))->value());
    }
    // These four fields take over the format VALOR has now, so the amounts on the form look alike.
    const QString formatoValor = campo(q, "VALOR")->displayFormat();
    for (const char *nome : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"})
        campo(q, nome)->setDisplayFormat(formatoValor);
    campo(q, "DATA_EMISSAO")->setValue(QDateTime(korva::Clock::now().date(), QTime(0, 0)));
}

void TF_Titulo_Pagar::AjustaOrigem()
{
    if (!F_Titulo_Pagar_Detalhe)
        return;
    korva::DBRadioGroup *origem = F_Titulo_Pagar_Detalhe->RG_Origem;
    const int itens = origem->items().size();
    // The group may have eight entries or fewer, and the two later buttons move with it: with
    // eight they are at 6 and 7, otherwise at 5 and 6. A change to the group's entries has to be
    // followed here.
    const bool oito = itens == 8;
    // Origin O locks the whole group. For other origins just the single buttons are disabled, so
    // that the user cannot pick them by hand. Each button is tested for null, as the index may not
    // exist.
    if (campo(Q_TituloPagar, "ORIGEM")->asString() == QLatin1String("O"))
        origem->setEnabled(false);
    else if (QRadioButton *conversao = origem->button(oito ? 6 : 5))
        conversao->setEnabled(false);
    if (QRadioButton *folha = origem->button(oito ? 7 : 6))
        folha->setEnabled(false);
    if (QRadioButton *adiantamento = origem->button(2))
        adiantamento->setEnabled(false);
}

void TF_Titulo_Pagar::Q_TituloPagarAfterEdit()
{
    korva::Query &q = Q_TituloPagar;
    campo(q, "VALOR_LIQUIDO")->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    AjustaOrigem();
    // The row in the list may have been read long ago, so the approval state and the due date are
    // read again when editing starts. The user then works on what is stored now.
    auto lido = consulta(
        {
            QStringLiteral("SELECT situacao_aprovacao,"),
            QStringLiteral("       CASE situacao_aprovacao WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado'"),
            QStringLiteral("            WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END situacao,"),
            QStringLiteral("       data_vencimento"),
            QStringLiteral("  FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :CHAVE"),
        },
        {{QStringLiteral("CHAVE"), campo(q, "SEQUENCIAL_TITULO_PAGAR")->value()}});
    // Without a stored row there is nothing to refresh and the values of the list stay.
    if (lido->isEmpty())
        return;
    campo(q, "SITUACAO_APROVACAO")->setValue(lido->fieldByName(QStringLiteral("situacao_aprovacao"))->value());
    campo(q, "SITUACAO")->setValue(lido->fieldByName(QStringLiteral("situacao"))->value());
    const QVariant vencimento = lido->fieldByName(QStringLiteral("data_vencimento"))->value();
    // The due date is written only when it differs, so an unchanged title does not get a new value
    // in this field.
    if (campo(q, "DATA_VENCIMENTO")->value() != vencimento)
        campo(q, "DATA_VENCIMENTO")->setValue(vencimento);
}

// Collects what the save will read, so that it can go to the server in one batch. Lookups and free
// statements are announced to LeiturasDaAcao, while the form's own two queries are bound and
// returned. Conditions and values have to follow those in Q_TituloPagarBeforePost: a check added
// there without its entry here still works, but with a read of its own.
std::vector<korva::Query *> TF_Titulo_Pagar::leiturasDaGravacao()
{
    korva::Query &q = Q_TituloPagar;
    TF_Titulo_Pagar_Detalhe *detalhe = F_Titulo_Pagar_Detalhe;
    const auto valor = [&](const char *nome) { return campo(q, nome)->value(); };
    LeiturasDaAcao::antecipa(ComandoBuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
                                               QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                               QStringLiteral("CODIGO_ESPECIE")),
                             {{QStringLiteral("1"), TextoChaveBusca(campo(q, "CODIGO_ESPECIE")->asString())}});
    LeiturasDaAcao::antecipa(sqlDescricaoTitulo(),
                             {{QStringLiteral("CHAVE"), valor("SEQUENCIAL_TITULO_PAGAR")}});
    // Same condition as step 6 of the save, which needs the limit of days only when the title has
    // cost rows.
    if (detalhe && detalhe->paginaCusto()->Q_Custo_Titulo_Pagar.isActive() && !detalhe->paginaCusto()->Q_Custo_Titulo_Pagar.isEmpty())
        LeiturasDaAcao::antecipa(ComandoBuscaValor(QStringLiteral("KORVA_FIN.PARAMETROS"),
                                                   QStringLiteral("DIAS_VENCIMENTO_FUTURO_PAGAR"),
                                                   QStringLiteral("CODIGO_EMPRESA")),
                                 {{QStringLiteral("1"), TextoChaveBusca(valor("CODIGO_EMPRESA_LOCAL"))}});
    LeiturasDaAcao::antecipa(sqlSituacaoFornecedor(),
                             {{QStringLiteral("CODIGO"), valor("CODIGO_FORNECEDOR")}});
    LeiturasDaAcao::antecipa(sqlEspeciePermitida(),
                             {{QStringLiteral("ESPECIE"), valor("SEQUENCIAL_ESPECIE_TITULO")},
                              {QStringLiteral("USUARIO"), UsuarioBanco().trimmed().toUpper()}});
    const korva::Field *favorecido = campo(q, "CODIGO_FAVORECIDO");
    // Same condition as step 15: without a payee no account is looked up.
    if (!favorecido->isNull() && favorecido->asFloat() > 0)
        LeiturasDaAcao::antecipa(sqlContaFavorecido(),
                                 {{QStringLiteral("FORNECEDOR"), valor("CODIGO_FORNECEDOR")},
                                  {QStringLiteral("FAVORECIDO"), favorecido->value()}});
    std::vector<korva::Query *> leituras;
    // Both queries are closed before they get their new values; the save opens them later through
    // reabre with the same keys.
    Q_Ocorrencias.close();
    Q_Ocorrencias.paramByName(QStringLiteral("sequencial_titulo_pagar")).setValue(valor("SEQUENCIAL_TITULO_PAGAR"));
    Q_ValidaEmpresa.close();
    Q_ValidaEmpresa.paramByName(QStringLiteral("codigo_empresa")).setValue(valor("CODIGO_EMPRESA"));
    // The query object is bound to the title's company, so the place of collection is announced as
    // a separate read of the same text.
    LeiturasDaAcao::antecipa(Q_ValidaEmpresa.sql().lines(),
                             {{QStringLiteral("codigo_empresa"), valor("CODIGO_EMPRESA_LOCAL")}});
    leituras.push_back(&Q_Ocorrencias);
    leituras.push_back(&Q_ValidaEmpresa);
    return leituras;
}

// Fifteen steps, some of which fill fields and others refuse the save. Their order matters: step 3
// derives the species id that step 12 tests, and step 4 comes before the checks that use the
// origin. A refusal aborts the post, and fields filled by earlier steps keep their new values in
// the row being edited.
void TF_Titulo_Pagar::Q_TituloPagarBeforePost()
{
    korva::Query &q = Q_TituloPagar;
    using korva::MessageKind;
    TF_Titulo_Pagar_Detalhe *detalhe = F_Titulo_Pagar_Detalhe;
    const QVariant chave = campo(q, "SEQUENCIAL_TITULO_PAGAR")->value();
    // The checks' reads go to the server together, with the values the row has now; a check
    // whose values a step before it changes reads again on its own.
    LeiturasDaAcao leituras;
    // The scope object above has to exist before this call, because the call announces its reads
    // to it.
    const std::vector<korva::Query *> antecipadas = leiturasDaGravacao();
    std::vector<korva::Query *> lote = LeiturasDaAcao::lote(); // the scope's own die with it
    lote.insert(lote.end(), antecipadas.begin(), antecipadas.end());
    korva::Query::readAhead(lote);
    // The advance reads are forgotten on every way out, by a refusal too. Otherwise a second try
    // after the user's correction could meet results read for the first one.
    const auto esquece =
        qScopeGuard([&antecipadas] { korva::Query::forgetReadAhead(antecipadas); });

    // 1
    if (vazio(campo(q, "MODALIDADE_PAGAMENTO")))
        campo(q, "MODALIDADE_PAGAMENTO")->setValue(QStringLiteral("00"));
    // 2
    if (vazio(campo(q, "RAZAO_SOCIAL_FORNECEDOR")))
        recusa(MessageKind::Error, QStringLiteral("Fornecedor inexistente ou inativo!"));
    // 3
    campo(q, "SEQUENCIAL_ESPECIE_TITULO")
        ->setValue(BuscaValor(QStringLiteral("KORVA_FIN.ESPECIE_TITULO"),
                              QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                              QStringLiteral("CODIGO_ESPECIE"), {},
                              campo(q, "CODIGO_ESPECIE")->asString()));
    // 4
    auto descricao = consulta(sqlDescricaoTitulo(), {{QStringLiteral("CHAVE"), chave}});
    // A SELECT without FROM gives one row, so the result is read without an emptiness test. The
    // text is cut to its first 40 characters.
    campo(q, "FAVORECIDO")->setValue(descricao->fieldByName(QStringLiteral("descricao"))->asString().left(40));
    const QString origem = campo(q, "ORIGEM")->asString();
    // 5
    if (origem == QLatin1String("C")) {
        const QString documento = campo(q, "DOCUMENTO")->asString().trimmed();
        bool numero = false;
        const qlonglong matricula = documento.toLongLong(&numero);
        // For origin C the document has to be an enrolment number: 1234 with blanks around it is
        // accepted, while 12a or an empty document raises a conversion error in place of a refusal
        // message.
        if (!numero)
            throw korva::ConversionError::notAnInteger(documento);
        auto acad = consulta(
            {
                QStringLiteral("SELECT 1 FROM korva_acad.matricula m"),
                QStringLiteral("  JOIN korva_acad.serie s ON s.id_serie = m.id_serie"),
                QStringLiteral("  JOIN korva_acad.curso c ON c.id_curso = s.id_curso"),
                QStringLiteral(" WHERE m.id_matricula = :MATRICULA AND c.codigo_empresa = :EMPRESA"),
                QStringLiteral("   AND m.id_pessoa_contratante IS NOT NULL"),
            },
            {{QStringLiteral("MATRICULA"), matricula},
             {QStringLiteral("EMPRESA"), campo(q, "CODIGO_EMPRESA")->value()}});
        if (acad->isEmpty())
            recusa(MessageKind::Error,
                   QStringLiteral("A matrícula informada não pertence a mesma empresa do título!"));
    }
    // 6
    if (detalhe && detalhe->paginaCusto()->Q_Custo_Titulo_Pagar.isActive() && !detalhe->paginaCusto()->Q_Custo_Titulo_Pagar.isEmpty()) {
        const QVariant dias = BuscaValor(QStringLiteral("KORVA_FIN.PARAMETROS"),
                                         QStringLiteral("DIAS_VENCIMENTO_FUTURO_PAGAR"),
                                         QStringLiteral("CODIGO_EMPRESA"), {},
                                         campo(q, "CODIGO_EMPRESA_LOCAL")->value());
        // The limit belongs to the company of the place of collection, and zero or a missing value
        // means no limit. With 30 days and an emission on 1 March, a due date of 31 March passes
        // and 1 April is refused.
        const qint64 n = dias.isNull() ? 0 : qint64(dias.toDouble());
        const QDate emissao = campo(q, "DATA_EMISSAO")->asDateTime().date();
        const QDate vencimento = campo(q, "DATA_VENCIMENTO")->asDateTime().date();
        if (n > 0 && emissao.isValid() && vencimento.isValid() && emissao.daysTo(vencimento) > n)
            recusa(MessageKind::Information,
                   QStringLiteral("Data vencimento maior que ") + QString::number(n)
                       + QStringLiteral(" dias!"));
    }
    // 7
    auto fornecedor = consulta(sqlSituacaoFornecedor(),
                               {{QStringLiteral("CODIGO"), campo(q, "CODIGO_FORNECEDOR")->value()}});
    // A supplier that is not found is not refused in this step. An inactive one is, and so is one
    // whose entity is inactive or missing; a supplier without an entity skips the second test.
    if (!fornecedor->isEmpty()) {
        if (fornecedor->fieldByName(QStringLiteral("situacao"))->asString() == QLatin1String("I"))
            recusa(MessageKind::Error, QStringLiteral("ATENÇÃO: Este fornecedor está inativo !"));
        const korva::Field *entidade = fornecedor->fieldByName(QStringLiteral("id_entidade"));
        if (!entidade->isNull()
            && fornecedor->fieldByName(QStringLiteral("entidade_ativa"))->asInteger() == 0)
            recusa(MessageKind::Error,
                   QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                  "Verificar o Cadastro de Entidades! "));
    }
    // 8
    if (origem == QLatin1String("T") && campo(q, "CONTRATO_CAMBIO")->asFloat() == 0) {
        // Only origin T without an exchange contract needs a contract. The contract must be of one
        // of the three listed types and belong to the supplier, though a contract with no supplier
        // of its own fits any.
        const korva::Field *contrato = campo(q, "ID_CONTRATO");
        if (contrato->isNull() || contrato->asFloat() == 0)
            recusa(MessageKind::Warning, QStringLiteral("É necessário informar o contrato !"));
        auto valido = consulta(
            {
                QStringLiteral("SELECT 1 FROM korva_fin.contrato c"),
                QStringLiteral("  JOIN korva_fin.tipo_contrato t ON t.id_tipo_contrato = c.id_tipo_contrato"),
                QStringLiteral(" WHERE c.id_contrato = :CONTRATO AND t.tipo IN ('FO', 'DP', 'CG')"),
                QStringLiteral("   AND (c.codigo_fornecedor IS NULL OR c.codigo_fornecedor = :FORNECEDOR)"),
            },
            {{QStringLiteral("CONTRATO"), contrato->value()},
             {QStringLiteral("FORNECEDOR"), campo(q, "CODIGO_FORNECEDOR")->value()}});
        if (valido->isEmpty())
            recusa(MessageKind::Warning, QStringLiteral("Este contrato não pertence a este fornecedor !"));
    }
    // 9
    Pagar::reabre(Q_Ocorrencias, QStringLiteral("sequencial_titulo_pagar"), chave);
    // The reduction comes from the occurrences and not from what was typed: reductions of 50 and
    // 30 make ABATIMENTO 80, and no occurrence makes it 0.
    const korva::Field *soma = Q_Ocorrencias.fieldByName(QStringLiteral("abatimento"));
    const double abatimento = soma->isNull() ? 0.0 : soma->asFloat();
    // Written only when it differs, and from the field's own value, so that the amount does not
    // pass through a double on its way to the row.
    if (campo(q, "ABATIMENTO")->isNull() || campo(q, "ABATIMENTO")->asFloat() != abatimento)
        campo(q, "ABATIMENTO")->setValue(soma->isNull() ? QVariant(0) : soma->value());
    // 10
    Pagar::reabre(Q_ValidaEmpresa, QStringLiteral("codigo_empresa"), campo(q, "CODIGO_EMPRESA")->value());
    // The company must be among those the user may work with; an empty result is the refusal. The
    // place of collection gets the same test just below.
    if (Q_ValidaEmpresa.isEmpty())
        recusa(MessageKind::Error, QStringLiteral("Empresa não permitida para este usuário! "));
    // The local company's check runs the same statement on its own query, read in the batch.
    auto local = consulta(Q_ValidaEmpresa.sql().lines(),
                          {{QStringLiteral("codigo_empresa"), campo(q, "CODIGO_EMPRESA_LOCAL")->value()}});
    if (local->isEmpty())
        recusa(MessageKind::Error, QStringLiteral("Local de Cobrança não permitido para este usuário! "));
    // 11
    const korva::Field *desconto = campo(q, "DESCONTO");
    // A discount needs its limit date, while a null or zero discount passes without one. The focus
    // moves before the abort, because nothing runs after it.
    if (!desconto->isNull() && desconto->asFloat() != 0 && campo(q, "DATA_DESCONTO")->isNull()) {
        korva::dialogs().message(MessageKind::Error,
                                 QStringLiteral("Foi informado Desconto para este Título mas não foi "
                                                "informado a Data Limite do Desconto. Por favor, "
                                                "verifique!"));
        if (detalhe)
            focaSePuder(detalhe->paginaDocumento()->DBDateEdit4);
        korva::abortSilently();
    }
    // 12
    auto permitida = consulta(
        sqlEspeciePermitida(),
        {{QStringLiteral("ESPECIE"), campo(q, "SEQUENCIAL_ESPECIE_TITULO")->value()},
         {QStringLiteral("USUARIO"), UsuarioBanco().trimmed().toUpper()}});
    // Uses the species id that step 3 derived from the typed code. If the code was changed since
    // the reads were announced, the id differs and this check asks the server again.
    if (permitida->isEmpty()) {
        korva::dialogs().message(MessageKind::Error,
                                 QStringLiteral("Espécie de título não permitida para o usuário! "
                                                "Por favor, verifique!"));
        if (detalhe)
            focaSePuder(detalhe->DBEdit15);
        korva::abortSilently();
    }
    // 13
    AjustaTipoDesconto();
    // 14
    if (!ValidaDataEmissao(q))
        korva::abortSilently();
    // 15
    const korva::Field *favorecido = campo(q, "CODIGO_FAVORECIDO");
    if (favorecido->isNull() || favorecido->asFloat() <= 0) {
        // Without a payee an account left from before is cleared. The return ends the whole
        // handler, so a check meant for every title has to be placed above this step.
        campo(q, "ID_CONTA_CORRENTE_ENTIDADE")->clear();
        return;
    }
    auto conta = consulta(
        sqlContaFavorecido(),
        {{QStringLiteral("FORNECEDOR"), campo(q, "CODIGO_FORNECEDOR")->value()},
         {QStringLiteral("FAVORECIDO"), favorecido->value()}});
    // A payee without an account at this supplier is no refusal; the account is left empty.
    if (conta->isEmpty())
        campo(q, "ID_CONTA_CORRENTE_ENTIDADE")->clear();
    else
        campo(q, "ID_CONTA_CORRENTE_ENTIDADE")
            ->setValue(conta->fieldByName(QStringLiteral("id_conta_corrente_entidade"))->value());
    // Only a stored title whose payee really changes is tested, say from 10 to 25. The comparison
    // uses the value the row had when it was read, so saving other fields of an approved title is
    // not stopped here.
    if (q.state() == korva::DataSetState::Edit
        && favorecido->value().toDouble() != favorecido->oldValue().toDouble()) {
        // Read and locked inside the save's transaction: an approval stored meanwhile counts.
        auto situacao = consulta(
            {QStringLiteral("SELECT situacao_aprovacao FROM korva_fin.titulo_pagar"),
             QStringLiteral(" WHERE sequencial_titulo_pagar = :CHAVE FOR UPDATE")},
            {{QStringLiteral("CHAVE"), chave}});
        if (!situacao->isEmpty()
            && situacao->fieldByName(QStringLiteral("situacao_aprovacao"))->asString() == QLatin1String("A"))
            recusa(MessageKind::Error,
                   QStringLiteral("Atenção! O Favorecido não pode ser alterado com o Título "
                                  "Aprovado, caso necessário desfaça o processo de aprovação!"));
    }
}

void TF_Titulo_Pagar::Q_TituloPagarAfterPost()
{
    TF_Titulo_Pagar_Detalhe *detalhe = F_Titulo_Pagar_Detalhe;
    // The title may be posted without its detail window, and then there are no costs to generate
    // and no controls to adjust.
    if (!detalhe)
        return;
    // The costs are generated after the post, when the title has passed all checks and its values
    // are final.
    detalhe->GeraCustoTituloPagar();
    // Where data replication is in use, the company of a posted title is fixed: its field becomes
    // read-only and grey and the button for choosing it is disabled.
    if (ValorConfiguracao(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1
        && !campo(Q_TituloPagar, "CODIGO_EMPRESA")->isNull()) {
        korva::setReadOnly(detalhe->DBEdit20, true);
        Pagar::pinta(detalhe->DBEdit20, Pagar::Cor::BtnFace);
        detalhe->b_Empresa->setEnabled(false);
    }
    AjustaOrigem();
}

// ---- opening an existing title ----------------------------------------------------------------

void TF_Titulo_Pagar::B_AlteraClick(QObject *)
{
    TF_Titulo_Pagar_Detalhe *detalhe = F_Titulo_Pagar_Detalhe;
    korva::Query &q = Q_TituloPagar;
    // The key is kept before the window opens, because the current row may be another one by the
    // time the total is read again at the end.
    const QVariant chave = campo(q, "SEQUENCIAL_TITULO_PAGAR")->value();
    // Read again for the title's own company, as the query may still hold the answer for the
    // current company or for the title opened before.
    Pagar::reabre(Q_BloqueiaAlteracaoTitulo, QStringLiteral("CODIGO_EMPRESA"),
                  campo(q, "CODIGO_EMPRESA")->value());
    // A company without parameters gives a null pointer here, which the next line takes as no
    // permission to change.
    const korva::Field *altera =
        Q_BloqueiaAlteracaoTitulo.isEmpty()
            ? nullptr
            : Q_BloqueiaAlteracaoTitulo.fieldByName(QStringLiteral("altera_titulo_pagar"));
    const bool permiteAlterar = altera && !altera->isNull() && altera->asFloat() != 0;
    // A title with neither approval nor endorsement can be edited freely. One that has either can
    // be edited only if the company's parameter allows it; otherwise the window opens for viewing.
    const bool semAprovacao = campo(q, "EXISTE_APROVACAO")->asFloat() <= 0
                              && campo(q, "EXISTE_VISTO")->asFloat() <= 0;
    auto reabreTotal = [&] { detalhe->paginaNotaEntrada()->ReabreTotal(chave); };
    try {
        if (semAprovacao || permiteAlterar) {
            // The flag is set before the window opens in both branches, so that it does not keep
            // the value from the title shown before.
            detalhe->AtivaOuDesativa = true;
            detalhe->b_parcela->setEnabled(false);
            detalhe->AlteraRegistro(q);
        } else {
            detalhe->AtivaOuDesativa = false;
            // Shows the window without calling AlteraRegistro, so this branch does not start an
            // edit.
            detalhe->showModal();
        }
    } catch (...) {
        // The entry note's total is read again when the window closes normally and also when it
        // ends with an error, which is then passed on unchanged.
        reabreTotal();
        throw;
    }
    reabreTotal();
}
