/*
 * Shows a lot's carcass weighings in a grid, lets the user change species, grade and quality, and
 * can then close the lot. Opening the window reads the half-B setting, the lists and the
 * weighings. Edits are checked by Q_PesagensBeforePost and wait in the cached data set until
 * ConfirmaReclassificacao sends each row to a stored procedure with a freshly looked-up weight
 * class. bandaB_ governs the half-B columns, their checks and the keys written. Closing goes
 * through btnEncerrarLoteClick, which may first have the dead counts confirmed in
 * TF_LoteAbateQuantidadeMortos.
 */
#include "U_ReclassificacaoPesagens.h"

#include "U_Datamodule_Library.h"
#include "U_LoteAbateQuantidadeMortos.h"
#include "campo_registro.h"
#include "funcoes_globais.h"
#include "pesagem_calculo.h"
#include "user_error.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QBoxLayout>

TF_ReclassificacaoPesagens *F_ReclassificacaoPesagens = nullptr;

using korva::textoDoCampo;

namespace {

void configura(korva::Query &q, const char *nome, const QStringList &linhas)
{
    q.setName(QString::fromLatin1(nome));
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines(linhas);
}


// Compares the value as a number with the first column of each row, so a list used here must
// select its key first. Rows are read by index, which leaves the list's current row alone.
bool naLista(korva::Query &lista, const QVariant &valor)
{
    // Null and blank are turned away before the conversion, which would make them 0 and could
    // match a key of 0.
    if (valor.isNull() || valor.toString().trimmed().isEmpty())
        return false;
    const double procurado = valor.toDouble();
    for (int row = 0; row < lista.recordCount(); ++row)
        if (lista.valueAt(row, lista.field(0)).toDouble() == procurado)
            return true;
    return false;
}

// A weight in its shortest decimal text ("321", "321.5").
QString pesoCurto(const QString &valor)
{
    QString t = valor;
    // Zeros are cut only behind a decimal point, otherwise "320" would become "32". "321.50" gives
    // "321.5".
    if (t.contains(QLatin1Char('.'))) {
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        // With all decimals gone the bare point goes too: "321.00" is first cut to "321." and then
        // to "321".
        if (t.endsWith(QLatin1Char('.')))
            t.chop(1);
    }
    return t;
}

} // namespace

// Takes the lot from the price data set when that has a row, otherwise from the lot data set. If
// neither has one, idLote keeps its default.
TF_ReclassificacaoPesagens::Lote TF_ReclassificacaoPesagens::Lote::de(
    const korva::DataSet *precos, const korva::DataSet *lotes, const korva::DataSet *parametros)
{
    // The pointer is tested first, then the open state, then the row, because each test needs the
    // one before it. Fields are read only after all three hold.
    auto comLinha = [](const korva::DataSet *ds) {
        return ds && ds->isActive() && !ds->isEmpty();
    };
    Lote dados;
    for (const korva::DataSet *ds : {precos, lotes}) {
        if (comLinha(ds)) {
            dados.idLote = ds->fieldByName(QStringLiteral("ID_LOTE_ABATE"))->asFloat();
            break;
        }
    }
    // Without a usable parameter row the dead counts are not asked for; only a value of 1 turns
    // the step on.
    dados.informarAnimaisMortos =
        comLinha(parametros)
        && parametros->fieldByName(QStringLiteral("INFORMAR_ANIMAIS_MORTOS"))->asInteger() == 1;
    return dados;
}

TF_ReclassificacaoPesagens::TF_ReclassificacaoPesagens(QObject *owner, const Lote &dados)
    : TF_Single_Form5(owner), lote_(dados)
{
    inheritDesign(static_cast<Ui::TF_ReclassificacaoPesagens &>(*this), Panel_Client);
    // Inserting at 0 and then at 1 puts the confirm button first and the closing button second,
    // ahead of what the toolbar already holds.
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout())) {
        barra->insertWidget(0, B_Confirma);
        barra->insertWidget(1, btnEncerrarLote);
    }
    onCloseQuery = [this](QObject *sender, bool &canClose) { FormCloseQuery(sender, canClose); };

    const QString lote = QStringLiteral(":ID_LOTE_ABATE");
    // The columns ending in _a and _b are the ones the grid shows and edits. The order number
    // comes from the slaughter record, or from the row's position by key when there is none.
    // Lot-wide counts and weights are repeated in each row, so the closing step can read them from
    // whichever row is current. Half-B grade and quality are left joined because they may be
    // empty, whereas a weighing must have its species, half-A keys and class to appear.
    configura(Q_Pesagens, "Q_Pesagens", {
        QStringLiteral("select /*PRG# 3367*/"),
        QStringLiteral("       coalesce(r.sequencia_abate, row_number() over (order by c.id_carcaca_pesagem)) seq,"),
        QStringLiteral("       c.id_carcaca_pesagem, c.id_especie_gado especie_a,"),
        QStringLiteral("       e.id_especie_gado || '-' || e.descricao descricao_especie,"),
        QStringLiteral("       c.id_tipificacao_gado tipificacao_a, c.id_qualidade_carcaca qualidade_a,"),
        QStringLiteral("       c.peso1 peso_a, c.peso2 peso_b, c.peso1 + c.peso2 peso_total,"),
        QStringLiteral("       tb.id_tipificacao_gado tipificacao_b, qb.id_qualidade_carcaca qualidade_b,"),
        QStringLiteral("       c.id_classificacao_pesagem classificacao,"),
        QStringLiteral("       c.id_especie_gado, c.id_tipificacao_gado, c.id_qualidade_carcaca,"),
        QStringLiteral("       c.id_tipificacao_gado_b, c.id_qualidade_carcaca_b,"),
        QStringLiteral("       c.id_classificacao_pesagem, c.id_lote_abate,"),
        QStringLiteral("       (select count(*) from korva_pec.carcaca_pesagem x"),
        QStringLiteral("         where x.id_lote_abate = c.id_lote_abate) \"Pesadas\","),
        QStringLiteral("       (select count(*) from korva_pec.carcaca_pesagem x"),
        QStringLiteral("         where x.id_lote_abate = c.id_lote_abate"),
        QStringLiteral("           and x.id_tipificacao_gado = p.tipificacao_mortos) quantidade_mortos_viagem,"),
        QStringLiteral("       (select coalesce(sum(x.peso1 + x.peso2), 0) from korva_pec.carcaca_pesagem x"),
        QStringLiteral("         where x.id_lote_abate = c.id_lote_abate"),
        QStringLiteral("           and x.id_tipificacao_gado = p.tipificacao_mortos) peso_mortos_viagem,"),
        QStringLiteral("       (select count(*) from korva_pec.carcaca_pesagem x"),
        QStringLiteral("         where x.id_lote_abate = c.id_lote_abate"),
        QStringLiteral("           and x.id_tipificacao_gado = p.tipificacao_sequestro) quantidade_mortos_sequestro,"),
        QStringLiteral("       (select coalesce(sum(x.peso1 + x.peso2), 0) from korva_pec.carcaca_pesagem x"),
        QStringLiteral("         where x.id_lote_abate = c.id_lote_abate"),
        QStringLiteral("           and x.id_tipificacao_gado = p.tipificacao_sequestro) peso_mortos_sequestro,"),
        QStringLiteral("       (select coalesce(sum(lc.quantidade_morto), 0) from korva_pec.lote_abate_curral lc"),
        QStringLiteral("         where lc.id_lote_abate = c.id_lote_abate) quantidade_morto,"),
        QStringLiteral("       o.codigo_empresa, l.data_encerramento"),
        QStringLiteral("  from korva_pec.carcaca_pesagem c"),
        QStringLiteral("  join korva_pec.especie_gado e on e.id_especie_gado = c.id_especie_gado"),
        QStringLiteral("  join korva_pec.tipificacao_gado t on t.id_tipificacao_gado = c.id_tipificacao_gado"),
        QStringLiteral("  join korva_pec.qualidade_carcaca q on q.id_qualidade_carcaca = c.id_qualidade_carcaca"),
        QStringLiteral("  join korva_pec.classificacao_pesagem cp"),
        QStringLiteral("    on cp.id_classificacao_pesagem = c.id_classificacao_pesagem"),
        QStringLiteral("  left join korva_pec.tipificacao_gado tb on tb.id_tipificacao_gado = c.id_tipificacao_gado_b"),
        QStringLiteral("  left join korva_pec.qualidade_carcaca qb on qb.id_qualidade_carcaca = c.id_qualidade_carcaca_b"),
        QStringLiteral("  left join korva_pec.registro_abate r on r.id_carcaca_pesagem = c.id_carcaca_pesagem"),
        QStringLiteral("  join korva_pec.lote_abate l on l.id_lote_abate = c.id_lote_abate"),
        QStringLiteral("  join korva_pec.ordem_compra_gado o on o.id_ordem_compra_gado = l.id_ordem_compra_gado"),
        QStringLiteral("  left join korva_pec.parametros p on p.codigo_empresa = o.codigo_empresa"),
        QStringLiteral(" where c.id_lote_abate = ") + lote,
        QStringLiteral(" order by seq, c.id_carcaca_pesagem"),
    });
    // Upd_Pesagens gets no SQL here. Posted edits stay in the cached rows, and
    // ConfirmaReclassificacao reads them from there to call the procedure.
    Q_Pesagens.setUpdateObject(&Upd_Pesagens);
    Q_Pesagens.setCachedUpdates(true);
    Q_Pesagens.afterOpen = [this](korva::DataSet &ds) { Q_PesagensAfterOpen(ds); };
    Q_Pesagens.beforePost = [this](korva::DataSet &ds) { Q_PesagensBeforePost(ds); };

    configura(Q_Especie, "Q_Especie", {
        QStringLiteral("select id_especie_gado, descricao from korva_pec.especie_gado"),
        QStringLiteral(" where ativo = 1 order by id_especie_gado")});
    // Each half has a list of its own with the same content. Only active grades are offered; an
    // inactive one already stored in a weighing still passes, since unchanged cells are not
    // checked.
    for (korva::Query *q : {&Q_TipificacaoA, &Q_TipificacaoB})
        configura(*q, q == &Q_TipificacaoA ? "Q_TipificacaoA" : "Q_TipificacaoB", {
            QStringLiteral("select id_tipificacao_gado, descricao from korva_pec.tipificacao_gado"),
            QStringLiteral(" where ativo = 1 order by id_tipificacao_gado")});
    for (korva::Query *q : {&Q_QualidadeA, &Q_QualidadeB})
        configura(*q, q == &Q_QualidadeA ? "Q_QualidadeA" : "Q_QualidadeB", {
            QStringLiteral("select id_qualidade_carcaca, descricao from korva_pec.qualidade_carcaca"),
            QStringLiteral(" order by id_qualidade_carcaca")});
    configura(Q_Classificacao, "Q_Classificacao", {
        QStringLiteral("select id_classificacao_pesagem, descricao from korva_pec.classificacao_pesagem"),
        QStringLiteral(" where ativo = 1 and codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral(" order by id_classificacao_pesagem")});
    // Finds the class by company, species and total weight. Both ends of a range belong to it, so
    // with ranges 200 to 300 and 300 to 400 a weight of 300 matches twice; the order and the limit
    // then pick the lower key.
    configura(Q_ClassificacaoPesagem, "Q_ClassificacaoPesagem", {
        QStringLiteral("select /*PRG# 3367*/ id_classificacao_pesagem"),
        QStringLiteral("  from korva_pec.classificacao_pesagem"),
        QStringLiteral(" where codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral("   and id_especie_gado = :ID_ESPECIE_GADO"),
        QStringLiteral("   and ativo = 1"),
        QStringLiteral("   and :PESO_TOTAL between peso_inicial and peso_final"),
        QStringLiteral(" order by id_classificacao_pesagem"),
        QStringLiteral(" limit 1")});
}

// The half-B setting is read first because AbrePesagensLote builds the columns again from it.
void TF_ReclassificacaoPesagens::FormShow(QObject *sender)
{
    TF_Single_Form5::FormShow(sender);
    ConfiguraColunasBandaB();
    AbrePesagensLote();
}

// Half B is in use only when the company's parameter is exactly 1. A null result counts as not in
// use, and a missing current company is looked up as 0.
void TF_ReclassificacaoPesagens::ConfiguraColunasBandaB()
{
    const QVariant empresa = EmpresaAtual();
    const QVariant valor = BuscaValor(QStringLiteral("KORVA_PEC.PARAMETROS"),
                                      QStringLiteral("UTILIZA_DESCLASSIFICACAO_BANDA"),
                                      QStringLiteral("CODIGO_EMPRESA"), {},
                                      empresa.isNull() ? QVariant(0) : empresa);
    bandaB_ = !valor.isNull() && valor.toInt() == 1;
    montaColunas();
}

// Rebuilds the whole column set, so it can be called again after bandaB_ or the lists change. The
// sequence, the weights and the class cannot be edited; the class is derived when the changes are
// confirmed.
void TF_ReclassificacaoPesagens::montaColunas()
{
    // Key cells show the lists' names and edit in a drop-down list of them.
    const auto lista = [](korva::DBGridColumn coluna, const korva::Query &valores, const char *chave) {
        // The column keeps the address of the list query, so the query must live as long as the
        // grid's columns. The lists passed here are members for that reason.
        coluna.lookup = {&valores, QString::fromLatin1(chave), QStringLiteral("descricao")};
        return coluna;
    };
    const auto somenteLeitura = [](korva::DBGridColumn coluna) {
        coluna.readOnly = true;
        return coluna;
    };
    const QString peso = QStringLiteral("##,###,##0.00");
    // bandaB_ is the visibility of the half-B grade and quality. The half-B weight is shown
    // regardless, as it is part of the total.
    CXG_Pesagens->setColumns({
        somenteLeitura({QStringLiteral("SEQ"), tr("Seq."), 50}),
        lista({QStringLiteral("ESPECIE_A"), tr("Espécie"), 110}, Q_Especie, "id_especie_gado"),
        lista({QStringLiteral("TIPIFICACAO_A"), tr("Tipificação"), 110}, Q_TipificacaoA, "id_tipificacao_gado"),
        lista({QStringLiteral("QUALIDADE_A"), tr("Qualidade"), 100}, Q_QualidadeA, "id_qualidade_carcaca"),
        somenteLeitura({QStringLiteral("PESO_A"), tr("Peso Banda A"), 100, peso}),
        lista({QStringLiteral("TIPIFICACAO_B"), tr("Tipificação"), 110, {}, bandaB_}, Q_TipificacaoB,
              "id_tipificacao_gado"),
        lista({QStringLiteral("QUALIDADE_B"), tr("Qualidade"), 100, {}, bandaB_}, Q_QualidadeB,
              "id_qualidade_carcaca"),
        somenteLeitura({QStringLiteral("PESO_B"), tr("Peso Banda B"), 100, peso}),
        somenteLeitura({QStringLiteral("PESO_TOTAL"), tr("Peso Total"), 100, peso}),
        somenteLeitura(lista({QStringLiteral("CLASSIFICACAO"), tr("Classificação Pesagem"), 160},
                             Q_Classificacao, "id_classificacao_pesagem")),
    });
}

// Loads everything afresh from the database, dropping edits that were not confirmed. It serves
// both the first display and the reload after a confirmation, whether that succeeded or failed.
void TF_ReclassificacaoPesagens::AbrePesagensLote()
{
    for (korva::Query *q : {&Q_Especie, &Q_TipificacaoA, &Q_TipificacaoB, &Q_QualidadeA, &Q_QualidadeB}) {
        q->close();
        q->open();
    }
    Q_Pesagens.close();
    Q_Pesagens.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLote());
    Q_Pesagens.open();
    // Opened after the weighings because the company of the class list comes from their current
    // row. For a lot without weighings the company is passed as empty text.
    Q_Classificacao.close();
    Q_Classificacao.paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsString(Q_Pesagens.isEmpty() ? QString() : textoDoCampo(Q_Pesagens, "CODIGO_EMPRESA"));
    Q_Classificacao.open();
    montaColunas();
    // The first row is left in edit, ready for typing. ConfirmaReclassificacao therefore has to
    // end that state before it walks the rows.
    if (!Q_Pesagens.isEmpty())
        Q_Pesagens.edit();
}

void TF_ReclassificacaoPesagens::Q_PesagensAfterOpen(korva::DataSet &ds)
{
    for (const char *campo : {"PESO_A", "PESO_B", "PESO_TOTAL"})
        ds.fieldByName(QString::fromLatin1(campo))->setDisplayFormat(QStringLiteral("##,###,##0.00"));
    // A lot can be closed while it has no closing date. An empty lot has no row to read the date
    // from and is treated as open.
    btnEncerrarLote->setEnabled(ds.isEmpty()
                                || ds.fieldByName(QStringLiteral("DATA_ENCERRAMENTO"))->isNull());
}

// Returns true for a key in the list and leaves ErrorText alone; otherwise it fills the text that
// Q_PesagensBeforePost puts in its exception. The other validators follow the same contract.
bool TF_ReclassificacaoPesagens::CXG_PesagensDBTVEspeciePropertiesValidate(const QVariant &valor,
                                                                          QString &ErrorText)
{
    if (naLista(Q_Especie, valor))
        return true;
    ErrorText = tr("Espécie é um campo obrigatório. Por favor, verifique!");
    return false;
}

bool TF_ReclassificacaoPesagens::CXG_PesagensDBTVTipificacao_APropertiesValidate(
    const QVariant &valor, QString &ErrorText)
{
    if (naLista(Q_TipificacaoA, valor))
        return true;
    ErrorText = tr("Tipificação é um campo obrigatório. Por favor, verifique!");
    return false;
}

bool TF_ReclassificacaoPesagens::CXG_PesagensDBTVQualidade_APropertiesValidate(
    const QVariant &valor, QString &ErrorText)
{
    if (naLista(Q_QualidadeA, valor))
        return true;
    ErrorText = tr("Qualidade é um campo obrigatório. Por favor, verifique!");
    return false;
}

// With half B not in use any value passes, since its columns are hidden and
// ConfirmaReclassificacao writes both keys empty. The half-B quality is treated the same way.
bool TF_ReclassificacaoPesagens::CXG_PesagensDBTVTipificacao_BPropertiesValidate(
    const QVariant &valor, QString &ErrorText)
{
    if (!bandaB_ || naLista(Q_TipificacaoB, valor))
        return true;
    ErrorText = tr("Tipificação é campo obrigatório. Por favor, verifique!");
    return false;
}

bool TF_ReclassificacaoPesagens::CXG_PesagensDBTVQualidade_BPropertiesValidate(
    const QVariant &valor, QString &ErrorText)
{
    if (!bandaB_ || naLista(Q_QualidadeB, valor))
        return true;
    ErrorText = tr("Qualidade é um campo obrigatório. Por favor, verifique!");
    return false;
}

bool TF_ReclassificacaoPesagens::CXG_PesagensDBTVClassificacaoPropertiesValidate(
    const QVariant &valor, QString &ErrorText)
{
    if (naLista(Q_Classificacao, valor))
        return true;
    ErrorText = tr("Classificação da Pesagem é um campo obrigatório. Por favor, verifique!");
    return false;
}

void TF_ReclassificacaoPesagens::Q_PesagensBeforePost(korva::DataSet &ds)
{
    // The grid checks a cell when the user changes it, so only the cells changed in this edit
    // are checked: a weighing generated without half-B grades stays confirmable with the
    // half-B columns shown. A refused value keeps the row in edit.
    using Validador = bool (TF_ReclassificacaoPesagens::*)(const QVariant &, QString &);
    // Pairs each editable key column with its validator. A new editable column needs an entry
    // here, or its value is posted unchecked.
    const std::pair<const char *, Validador> colunas[] = {
        {"ESPECIE_A", &TF_ReclassificacaoPesagens::CXG_PesagensDBTVEspeciePropertiesValidate},
        {"TIPIFICACAO_A", &TF_ReclassificacaoPesagens::CXG_PesagensDBTVTipificacao_APropertiesValidate},
        {"QUALIDADE_A", &TF_ReclassificacaoPesagens::CXG_PesagensDBTVQualidade_APropertiesValidate},
        {"TIPIFICACAO_B", &TF_ReclassificacaoPesagens::CXG_PesagensDBTVTipificacao_BPropertiesValidate},
        {"QUALIDADE_B", &TF_ReclassificacaoPesagens::CXG_PesagensDBTVQualidade_BPropertiesValidate},
    };
    for (const auto &[campo, validador] : colunas) {
        const korva::Field *f = ds.fieldByName(QString::fromLatin1(campo));
        // Compared as text, so null and an empty value count as the same. Changing species 2 to 3
        // or clearing it runs the validator, while an untouched cell is passed over.
        if (f->value().toString() == f->oldValue().toString())
            continue;
        QString erro;
        // The first refused column ends the loop, so the user sees one message at a time.
        if (!(this->*validador)(f->value(), erro))
            throw korva::UserError(erro);
    }
}

void TF_ReclassificacaoPesagens::B_ConfirmaClick(QObject *)
{
    ConfirmaReclassificacao();
}

// Handles each weighing in a transaction of its own. When one fails, those before it stay stored,
// the failing one is undone and those after it are not reached; the reload then shows what the
// database holds.
void TF_ReclassificacaoPesagens::ConfirmaReclassificacao()
{
    // The row the window left in edit is posted only when the user changed it.
    if (Q_Pesagens.state() == korva::DataSetState::Edit) {
        // Posting runs Q_PesagensBeforePost, so a refused cell stops the confirmation here, before
        // any row is written.
        if (RegistroAlterado(&Q_Pesagens))
            Q_Pesagens.post();
        else
            Q_Pesagens.cancel();
    }
    korva::Database &db = *DataModule_Library->Database1;
    // Keeps the grid from following the cursor through the whole lot. Both ways out below have to
    // enable the controls again.
    Q_Pesagens.disableControls();
    try {
        // Goes through all rows, changed or not, so each weighing also gets the class that the
        // current weight ranges give it.
        for (Q_Pesagens.first(); !Q_Pesagens.eof(); Q_Pesagens.next()) {
            // Leaving the loop body by an exception before the commit below undoes this row's
            // work.
            korva::TransactionScope scope(db);
            const QString pesoTotal = pesoCurto(textoDoCampo(Q_Pesagens, "PESO_TOTAL"));
            Q_ClassificacaoPesagem.close();
            Q_ClassificacaoPesagem.paramByName(QStringLiteral("CODIGO_EMPRESA"))
                .setAsString(textoDoCampo(Q_Pesagens, "CODIGO_EMPRESA"));
            Q_ClassificacaoPesagem.paramByName(QStringLiteral("ID_ESPECIE_GADO"))
                .setAsString(textoDoCampo(Q_Pesagens, "ESPECIE_A"));
            Q_ClassificacaoPesagem.paramByName(QStringLiteral("PESO_TOTAL")).setAsString(pesoTotal);
            Q_ClassificacaoPesagem.open();
            // Without a matching range there is no class to store, so the run stops before the
            // procedure is called for this row. The message names the species, weight and company
            // used in the search.
            if (Q_ClassificacaoPesagem.isEmpty())
                throw korva::UserError(
                    tr("Atenção! Classificação Pesagem não localizada! Espécie: ")
                    + textoDoCampo(Q_Pesagens, "DESCRICAO_ESPECIE") + tr(" Peso: ") + pesoTotal
                    + tr(" Empresa: ") + textoDoCampo(Q_Pesagens, "CODIGO_EMPRESA"));
            // Copied out before the query is closed, as its row is gone afterwards.
            const QString classe = textoDoCampo(Q_ClassificacaoPesagem, "ID_CLASSIFICACAO_PESAGEM");
            Q_ClassificacaoPesagem.close();

            korva::Query bloco;
            bloco.setDatabaseName(QStringLiteral("Data_Base"));
            bloco.sql().setLines({
                QStringLiteral("CALL /*PRG# 3367*/ pkg_carcaca_pesagem.reclassifica_pesagem("),
                QStringLiteral("     :ID_CARCACA_PESAGEM, :ID_CLASSIFICACAO_PESAGEM, :ID_QUALIDADE_CARCACA,"),
                QStringLiteral("     :ID_TIPIFICACAO_GADO, :ID_ESPECIE_GADO, :ID_TIPIFICACAO_GADO_B,"),
                QStringLiteral("     :ID_QUALIDADE_CARCACA_B)"),
            });
            bloco.paramByName(QStringLiteral("ID_CARCACA_PESAGEM"))
                .setAsString(textoDoCampo(Q_Pesagens, "ID_CARCACA_PESAGEM"));
            // The class just found is passed, not the CLASSIFICACAO value in the grid, which may
            // belong to the former species.
            bloco.paramByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).setAsString(classe);
            bloco.paramByName(QStringLiteral("ID_QUALIDADE_CARCACA"))
                .setAsString(textoDoCampo(Q_Pesagens, "QUALIDADE_A"));
            bloco.paramByName(QStringLiteral("ID_TIPIFICACAO_GADO"))
                .setAsString(textoDoCampo(Q_Pesagens, "TIPIFICACAO_A"));
            bloco.paramByName(QStringLiteral("ID_ESPECIE_GADO"))
                .setAsString(textoDoCampo(Q_Pesagens, "ESPECIE_A"));
            // Hidden half-B columns write both half-B keys empty.
            bloco.paramByName(QStringLiteral("ID_TIPIFICACAO_GADO_B"))
                .setAsString(bandaB_ ? textoDoCampo(Q_Pesagens, "TIPIFICACAO_B") : QString());
            bloco.paramByName(QStringLiteral("ID_QUALIDADE_CARCACA_B"))
                .setAsString(bandaB_ ? textoDoCampo(Q_Pesagens, "QUALIDADE_B") : QString());
            bloco.execute();
            scope.commitTransaction();
        }
    } catch (...) {
        // Reloading before the controls are enabled spares the grid the intermediate states. The
        // error is then passed on so that the user still gets its message.
        AbrePesagensLote();
        Q_Pesagens.enableControls();
        throw;
    }
    // The reload brings in the newly stored classes and replaces the cached edits, so the window
    // starts again from the stored state.
    AbrePesagensLote();
    Q_Pesagens.enableControls();
}

// Runs in a fixed order: the user's consent, the check for an earlier closing, the dead counts if
// required, then the closing routines. Each step can end the action before anything of the closing
// is written.
void TF_ReclassificacaoPesagens::btnEncerrarLoteClick(QObject *)
{
    if (korva::dialogs().message(korva::MessageKind::Confirmation, tr("Deseja Encerrar o Lote?"),
                                 korva::MessageButtons::YesNo)
        != korva::ModalResult::Yes)
        return;
    if (!Q_Pesagens.isEmpty() && !Q_Pesagens.fieldByName(QStringLiteral("DATA_ENCERRAMENTO"))->isNull()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 tr("Atenção!") + QLatin1Char('\r') + tr("Este Lote já foi encerrado."),
                                 korva::MessageButtons::Ok, tr("Atenção"));
        throw korva::SilentAbort();
    }
    const double lote = idLote();
    const QString empresa =
        Q_Pesagens.isEmpty() ? QString() : textoDoCampo(Q_Pesagens, "CODIGO_EMPRESA");

    // The window is created for this one use and freed on both the normal and the failing path.
    // The global pointer is reset each time so that it does not keep the address of a freed form.
    if (lote_.informarAnimaisMortos) {
        TF_LoteAbateQuantidadeMortos *mortos =
            korva::createForm(F_LoteAbateQuantidadeMortos, static_cast<QObject *>(this));
        bool confirmado = false;
        try {
            mortos->AbreLote(lote);
            korva::Query &m = mortos->Q_LoteAbate;
            // The row must be in edit before the fields below are assigned, and AbreLote must have
            // opened it before that.
            m.edit();
            // A lot without weighings has no row to read, so its figures are taken as 0.
            const auto valor = [this](const char *campo) {
                return Q_Pesagens.isEmpty()
                           ? 0.0
                           : Q_Pesagens.fieldByName(QString::fromLatin1(campo))->asFloat();
            };
            // The transport count is proposed from the pen records, while the sequestration count
            // comes from the weighings. The save compares both with the weighings, so 2 dead
            // recorded in the pens against 1 weighed as such is refused until they agree.
            const double viagem = valor("QUANTIDADE_MORTO");
            const double sequestro = valor("QUANTIDADE_MORTOS_SEQUESTRO");
            m.fieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM"))->setAsFloat(viagem);
            m.fieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO"))->setAsFloat(sequestro);
            // Summed here for the first display, because the window's own exit handler
            // recalculates it only when the user leaves a control.
            m.fieldByName(QStringLiteral("TOTAL_MORTOS"))->setAsFloat(viagem + sequestro);
            const double pesoViagem = valor("PESO_MORTOS_VIAGEM");
            const double pesoSequestro = valor("PESO_MORTOS_SEQUESTRO");
            m.fieldByName(QStringLiteral("PESO_MORTOS_VIAGEM"))->setAsFloat(pesoViagem);
            m.fieldByName(QStringLiteral("PESO_MORTOS_SEQUESTRO"))->setAsFloat(pesoSequestro);
            m.fieldByName(QStringLiteral("PESO_TOTAL_MORTOS"))->setAsFloat(pesoViagem + pesoSequestro);
            // The company and the weighed quantity are needed by the window's checks in
            // MainTableBeforePost; left at 0, they would make those checks use the wrong basis.
            m.fieldByName(QStringLiteral("CODIGO_EMPRESA"))->setAsString(empresa);
            m.fieldByName(QStringLiteral("QTDE_PESADAS"))->setAsFloat(valor("Pesadas"));
            mortos->AlteraRegistro(m);
            // Read while the form still exists, as it is freed right after.
            confirmado = mortos->vConfirmado;
        } catch (...) {
            mortos->free();
            F_LoteAbateQuantidadeMortos = nullptr;
            throw;
        }
        mortos->free();
        F_LoteAbateQuantidadeMortos = nullptr;
        // Without a confirmed save the lot stays open and neither closing routine is called.
        if (!confirmado)
            return;
    }

    // Both closing routines are one unit of work: a failure of the second undoes the first.
    korva::Database &db = *DataModule_Library->Database1;
    // Started only after the dialogs are done, so no transaction is held open while the user is
    // typing.
    korva::TransactionScope scope(db);
    korva::Query bloco;
    bloco.setDatabaseName(QStringLiteral("Data_Base"));
    // The bonus update runs before the weighing is closed. Both calls take the same two
    // parameters, which lets one loop serve them.
    for (const QString &chamada :
         {QStringLiteral("CALL pkg_carcaca_pesagem.atualiza_bonus_tipificacao(:p_id_lote_abate, :p_codigo_empresa)"),
          QStringLiteral("CALL pkg_lote_abate.encerrar_pesagem(:p_id_lote_abate, :p_codigo_empresa)")}) {
        // One query object is used for both calls, so it is closed before its text changes and the
        // parameters are set again for each statement.
        bloco.close();
        bloco.sql().setLines({chamada});
        bloco.paramByName(QStringLiteral("p_id_lote_abate")).setAsFloat(lote);
        bloco.paramByName(QStringLiteral("p_codigo_empresa")).setAsString(empresa);
        bloco.execute();
    }
    // Committed before close(), so the lot stays closed even if the user then chooses to remain in
    // the window because of unsaved edits.
    scope.commitTransaction();
    close();
}

void TF_ReclassificacaoPesagens::FormCloseQuery(QObject *, bool &canClose)
{
    // With nothing changed canClose keeps the value it came with, and the window closes without a
    // question.
    if (!RegistroAlterado(&Q_Pesagens))
        return;
    // Only an explicit Yes lets the window close; the edits are then lost, because nothing is
    // posted or sent here.
    canClose = korva::dialogs().message(korva::MessageKind::Confirmation,
                                        tr("As alterações realizadas não serão salvas. Deseja "
                                           "realmente sair?"),
                                        korva::MessageButtons::YesNo)
               == korva::ModalResult::Yes;
}
