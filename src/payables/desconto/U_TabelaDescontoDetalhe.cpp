/*
 * Edits one discount line: each key id, typed or picked from a search, is looked up in its table
 * and what is found is written beside it in the same row of MainTable. A search button puts the
 * chosen id in the row and then runs the edit's exit handler, so typing and searching end in the
 * same check. The exit handlers do nothing unless the row is in edit or insert. FormShow has to
 * come first, because it binds the data source and reads the company that the weight-class search
 * filters by. A refused id or percentage puts the focus back on its edit and aborts.
 */
#include "U_TabelaDescontoDetalhe.h"

#include "U_PesquisaGlobal5.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

TF_TabelaDescontoDetalhe *F_TabelaDescontoDetalhe = nullptr;

TF_TabelaDescontoDetalhe::TF_TabelaDescontoDetalhe(QObject *owner) : TF_DetailGrid5(owner)
{
    inheritDesign(static_cast<Ui::TCF_TabelaDescontoDetalhe &>(*this), Panel_Client);
    FirstTabField = edtEspecie;
}

TF_TabelaDescontoDetalhe::~TF_TabelaDescontoDetalhe()
{
    // The global is cleared only when it points to this instance, so destroying another window of
    // the class does not lose the one in use.
    if (F_TabelaDescontoDetalhe == this)
        F_TabelaDescontoDetalhe = nullptr;
}

// False without a dataset as well, so code that runs after a true answer can use MainTable without
// testing it again.
bool TF_TabelaDescontoDetalhe::editando() const
{
    return MainTable
           && (MainTable->state() == korva::DataSetState::Edit
               || MainTable->state() == korva::DataSetState::Insert);
}

void TF_TabelaDescontoDetalhe::HabilitaChavesTabelaDesconto(bool habilita)
{
    // The braced list needs a single element type, hence the cast of each edit and button to
    // QWidget.
    for (QWidget *w : {static_cast<QWidget *>(edtEspecie), static_cast<QWidget *>(btnEspecie),
                       static_cast<QWidget *>(edtClassificacao),
                       static_cast<QWidget *>(btnClassificacao),
                       static_cast<QWidget *>(edtTipificacao),
                       static_cast<QWidget *>(btnTipificacao),
                       static_cast<QWidget *>(edtQualidade), static_cast<QWidget *>(btnQualidade)})
        w->setEnabled(habilita);
    // Chosen after the loop because a disabled widget cannot take the focus: the species edit is a
    // valid target only once it has been enabled.
    QWidget *foco = habilita ? static_cast<QWidget *>(edtEspecie)
                             : static_cast<QWidget *>(edtDesconto);
    if (korva::canFocus(foco))
        setActiveControl(foco);
}

void TF_TabelaDescontoDetalhe::FormShow(QObject *sender)
{
    TF_DetailGrid5::FormShow(sender);
    DS_MainTable.setDataSet(MainTable);
    // Without a dataset the company becomes 0.
    vCodigoEmpresa = MainTable ? int(MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA"))->asInteger())
                               : 0;
    // Only a row in insert opens the keys; in browse or edit they are closed and the focus goes to
    // the percentage.
    HabilitaChavesTabelaDesconto(MainTable && MainTable->state() == korva::DataSetState::Insert);
}

void TF_TabelaDescontoDetalhe::B_NovoClick(QObject *sender)
{
    TF_DetailGrid5::B_NovoClick(sender);
    // The state is read after the base handler, so the keys open only if that handler really left
    // the row in insert.
    HabilitaChavesTabelaDesconto(MainTable && MainTable->state() == korva::DataSetState::Insert);
}

void TF_TabelaDescontoDetalhe::Grava()
{
    // With no pending edit the check is skipped, but the base save still runs.
    if (editando()) {
        // A bounds check only: the percentage itself is stored as the numeric typed.
        const double percentual =
            MainTable->fieldByName(QStringLiteral("PERCENTUAL_DESCONTO"))->asFloat();
        // Both limits are accepted: 0 and 100 pass, while -1 and 100.01 are refused.
        if (percentual < 0 || percentual > 100) {
            korva::dialogs().message(korva::MessageKind::Warning,
                                     QStringLiteral("O Percentual de Desconto deve estar entre 0 e 100!"));
            korva::setFocus(edtDesconto);
            // The abort must not return, or the base save below would run with the refused value.
            korva::abortSilently();
        }
    }
    TF_DetailGrid5::Grava();
}

// ---------------------------------------------------------------- keys

void TF_TabelaDescontoDetalhe::saiChave(QWidget *edit, const char *campoId,
                                        const char *campoDescricao, const QString &tabela,
                                        const QString &chave)
{
    // Leaving the edit while only browsing must not write to the row.
    if (!editando())
        return;
    korva::Field *id = MainTable->fieldByName(QString::fromLatin1(campoId));
    korva::Field *descricao = MainTable->fieldByName(QString::fromLatin1(campoDescricao));
    const QString texto = id->asString().trimmed();
    // An empty id is not looked up, so the user can leave the edit without choosing one.
    if (texto.isEmpty())
        return;
    const QVariant valor = BuscaValor(tabela, QStringLiteral("DESCRICAO"), chave, {}, texto);
    // A null answer is taken as an unknown id. Id and description are cleared together, so the row
    // never pairs one id with the text of another, and the focus moves before the abort ends the
    // method.
    if (valor.isNull()) {
        id->clear();
        descricao->clear();
        korva::setFocus(edit);
        korva::abortSilently();
    }
    descricao->setValue(valor);
}

void TF_TabelaDescontoDetalhe::edtEspecieExit(QObject *)
{
    saiChave(edtEspecie, "ID_ESPECIE_GADO", "DESC_ESPECIE_GADO",
             QStringLiteral("KORVA_PEC.ESPECIE_GADO"), QStringLiteral("ID_ESPECIE_GADO"));
}

void TF_TabelaDescontoDetalhe::edtTipificacaoExit(QObject *)
{
    saiChave(edtTipificacao, "ID_TIPIFICACAO_GADO", "DESC_TIPIFICACAO_GADO",
             QStringLiteral("KORVA_PEC.TIPIFICACAO_GADO"), QStringLiteral("ID_TIPIFICACAO_GADO"));
}

void TF_TabelaDescontoDetalhe::edtQualidadeExit(QObject *)
{
    // Quality 0 on a new line stands for every quality.
    if (editando() && MainTable->state() == korva::DataSetState::Insert
        && MainTable->fieldByName(QStringLiteral("ID_QUALIDADE_CARCACA"))->asString().trimmed()
               == QLatin1String("0")) {
        // Written without a lookup, so 0 needs no record in the quality table. Outside insert, a 0
        // goes through saiChave like other ids.
        MainTable->fieldByName(QStringLiteral("DESC_QUALIDADE_CARCACA"))
            ->setValue(QStringLiteral("< Todas >"));
        return;
    }
    saiChave(edtQualidade, "ID_QUALIDADE_CARCACA", "DESC_QUALIDADE_CARCACA",
             QStringLiteral("KORVA_PEC.QUALIDADE_CARCACA"), QStringLiteral("ID_QUALIDADE_CARCACA"));
}

// Follows the same steps as saiChave, but one record fills three fields: the description and both
// weight limits of the class.
void TF_TabelaDescontoDetalhe::edtClassificacaoExit(QObject *)
{
    if (!editando())
        return;
    korva::Field *id = MainTable->fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM"));
    const QString texto = id->asString().trimmed();
    if (texto.isEmpty())
        return;
    // These names serve both sides: they are the row's fields and also the columns of the record
    // read below, which is why DESCRICAO is given an alias there.
    const char *campos[] = {"DESC_CLASSIFICACAO_PESAGEM", "PESO_INICIAL", "PESO_FINAL"};
    auto classe = BuscaRegistro(QStringLiteral("KORVA_PEC.CLASSIFICACAO_PESAGEM"),
                                QStringLiteral("DESCRICAO DESC_CLASSIFICACAO_PESAGEM, PESO_INICIAL, PESO_FINAL"),
                                QStringLiteral("ID_CLASSIFICACAO_PESAGEM"), {}, texto);
    if (!classe) {
        id->clear();
        for (const char *c : campos)
            MainTable->fieldByName(QString::fromLatin1(c))->clear();
        korva::setFocus(edtClassificacao);
        // The loop below dereferences classe, so it depends on this abort not returning.
        korva::abortSilently();
    }
    for (const char *c : campos) {
        const QString nome = QString::fromLatin1(c);
        const QString valor = classe->byName(nome).asString();
        korva::Field *f = MainTable->fieldByName(nome);
        // A column without text clears the field, so a missing weight is stored as null and not as
        // an empty string.
        if (valor.isEmpty())
            f->clear();
        else
            f->setAsString(valor);
    }
}

void TF_TabelaDescontoDetalhe::edtEspecieKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    // F3 goes through the button's click, so keyboard and mouse share one search path.
    if (key == Qt::Key_F3)
        korva::click(btnEspecie);
}

void TF_TabelaDescontoDetalhe::edtClassificacaoKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(btnClassificacao);
}

void TF_TabelaDescontoDetalhe::edtTipificacaoKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(btnTipificacao);
}

void TF_TabelaDescontoDetalhe::edtQualidadeKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(btnQualidade);
}

// ---------------------------------------------------------------- searches

void TF_TabelaDescontoDetalhe::pesquisa(QWidget *botao, const char *campoId, const QString &sql,
                                        void (TF_TabelaDescontoDetalhe::*saida)(QObject *),
                                        QWidget *edit)
{
    // The button's state matters even though a disabled button cannot be clicked: on an existing
    // line the keys are closed and must not be changed by a search.
    if (!botao->isEnabled() || !MainTable || !F_PesquisaGlobal5)
        return;
    const QVariant escolha =
        F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch, QStringLiteral("Descrição"));
    if (escolha.isNull())
        return;
    // Edit starts only after a choice, so a cancelled search leaves no pending row. Without it the
    // exit handler below would return at once and the description would stay unfilled.
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    // The id has to be in the row before the exit handler runs, since that handler reads the field
    // and ignores its argument.
    MainTable->fieldByName(QString::fromLatin1(campoId))->setValue(escolha);
    (this->*saida)(edit);
}

void TF_TabelaDescontoDetalhe::btnEspecieClick(QObject *)
{
    pesquisa(btnEspecie, "ID_ESPECIE_GADO",
             QStringLiteral("select /*PRG# 8970*/ id_especie_gado \"Código\", descricao \"Descrição\" "
                            "from korva_pec.especie_gado"),
             &TF_TabelaDescontoDetalhe::edtEspecieExit, edtEspecie);
}

void TF_TabelaDescontoDetalhe::btnClassificacaoClick(QObject *)
{
    // Tested here as well as in pesquisa, because the species is read from MainTable before
    // pesquisa is reached.
    if (!btnClassificacao->isEnabled() || !MainTable)
        return;
    // Classes are listed by species, so an empty one stops the search. Further down the id is
    // formatted with no decimals: 1500000 enters the SQL as those digits, where the default format
    // would give 1.5e+06.
    const QString especie = MainTable->fieldByName(QStringLiteral("ID_ESPECIE_GADO"))->asString().trimmed();
    if (especie.isEmpty()) {
        korva::dialogs().message(korva::MessageKind::Warning,
                                 QStringLiteral("É necessário informar a Espécie Gado!"));
        korva::setFocus(edtEspecie);
        return;
    }
    // Company and species are numbers of the row, never text the user typed as SQL.
    pesquisa(btnClassificacao, "ID_CLASSIFICACAO_PESAGEM",
             QStringLiteral("select /*PRG# 8970*/ id_classificacao_pesagem \"Código\", "
                            "descricao \"Descrição\", peso_inicial \"Peso Inicial\", "
                            "peso_final \"Peso Final\" from korva_pec.classificacao_pesagem "
                            "where codigo_empresa = %1 and id_especie_gado = %2")
                 .arg(QString::number(vCodigoEmpresa),
                      QString::number(MainTable->fieldByName(QStringLiteral("ID_ESPECIE_GADO"))->asFloat(), 'f', 0)),
             &TF_TabelaDescontoDetalhe::edtClassificacaoExit, edtClassificacao);
}

void TF_TabelaDescontoDetalhe::btnTipificacaoClick(QObject *)
{
    pesquisa(btnTipificacao, "ID_TIPIFICACAO_GADO",
             QStringLiteral("select /*PRG# 8970*/ id_tipificacao_gado \"Código\", descricao \"Descrição\" "
                            "from korva_pec.tipificacao_gado"),
             &TF_TabelaDescontoDetalhe::edtTipificacaoExit, edtTipificacao);
}

void TF_TabelaDescontoDetalhe::btnQualidadeClick(QObject *)
{
    pesquisa(btnQualidade, "ID_QUALIDADE_CARCACA",
             QStringLiteral("select /*PRG# 8970*/ id_qualidade_carcaca \"Código\", descricao \"Descrição\" "
                            "from korva_pec.qualidade_carcaca"),
             &TF_TabelaDescontoDetalhe::edtQualidadeExit, edtQualidade);
}
