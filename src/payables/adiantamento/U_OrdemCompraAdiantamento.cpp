/*
 * Runs the editor of one advance paid on a cattle purchase order, with look-ups, checks, save and
 * printed sheet. FormCreate hooks the supplier write-back into the save and FormShow loads the
 * title species and sets what may be edited. The pick buttons write a chosen code into MainTable
 * and then run the edit's exit handler, which fills the matching name. Both save buttons go
 * through verificaAntesDeGravar, which sets atualizaFornecedor_ for the commit hook to read. The
 * order row in OrdemCompra supplies the owner, company and order number.
 */
#include "U_OrdemCompraAdiantamento.h"

#include "U_PesquisaGlobal5.h"
#include "U_Preview.h"
#include "conta_favorecido.h"
#include "funcoes_controles.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/db/param.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

#include <QComboBox>

TF_OrdemCompraAdiantamento *F_OrdemCompraAdiantamento = nullptr;

namespace {

// Gives the trimmed text of a field, or an empty string for a null pointer. Callers test the
// result with isEmpty, so a field holding only blanks counts as not filled in.
QString texto(const korva::Field *f)
{
    return f ? f->asString().trimmed() : QString();
}

void atencao(const QString &mensagem)
{
    korva::dialogs().message(korva::MessageKind::Warning, mensagem, korva::MessageButtons::Ok,
                             QStringLiteral("Atenção"));
}

} // namespace

TF_OrdemCompraAdiantamento::TF_OrdemCompraAdiantamento(QObject *owner)
    : TCF_OrdemCompraAdiantamento(owner)
{
    FirstTabField = DBDateEdit1;
    Q_Especie_Titulo.setName(QStringLiteral("Q_Especie_Titulo"));
    Q_Especie_Titulo.setDatabaseName(QStringLiteral("Data_Base"));
    // The exists test limits the list to the species granted to the user, and unlike a join it
    // cannot repeat a species that has several grant rows. The sequence number breaks ties between
    // equal descriptions, so the order of the rows, on which the combo box relies, stays fixed.
    Q_Especie_Titulo.sql().setLines({
        QStringLiteral("select /*PRG# 3357*/ e.sequencial_especie_titulo, e.descricao"),
        QStringLiteral("  from korva_fin.especie_titulo e"),
        QStringLiteral(" where exists (select 1 from korva_fin.especie_titulo_usuario u"),
        QStringLiteral("                where u.id_especie_titulo = e.sequencial_especie_titulo"),
        QStringLiteral("                  and u.usuario = :usuario)"),
        QStringLiteral(" order by e.descricao, e.sequencial_especie_titulo"),
    });

    // A null p.codigo_empresa means that the left join found no parameter row. The case then
    // yields 0 and the package function is not evaluated for that company.
    Q_AdiantamentoICMS.setName(QStringLiteral("Q_AdiantamentoICMS"));
    Q_AdiantamentoICMS.setDatabaseName(QStringLiteral("Data_Base"));
    // Always one row: a company without parameters gives 0 for both.
    Q_AdiantamentoICMS.sql().setLines({
        QStringLiteral("select /*PRG# 3357*/ coalesce(p.empenho_adiantamento_icms, 0) empenho_adiantamento_icms,"),
        QStringLiteral("       case when p.codigo_empresa is null then 0"),
        QStringLiteral("            else pkg_adiantamento_compra_gado.valor_adiantamento_icms("),
        QStringLiteral("                     CAST(:id_ordem_compra_gado AS numeric)) end valor_icms"),
        QStringLiteral("  from (select 1) x"),
        QStringLiteral("  left join korva_pec.parametros p on p.codigo_empresa = CAST(:codigo_empresa AS numeric)"),
    });

    DefineFornecedorBancario(Q_Fornecedor, UPD_Fornecedor);

    // The write-back to the supplier's record has to be asked for: the box starts unchecked and
    // verificaAntesDeGravar reads it at each save.
    ChkBxIncluirContaCorrenteEntidade->setChecked(false);
    connect(cbEspecieTitulo, &QComboBox::currentIndexChanged, this,
            [this](int i) { especieEscolhida(i); });
}

TF_OrdemCompraAdiantamento::~TF_OrdemCompraAdiantamento()
{
    // The global pointer is cleared only when it refers to this form, so destroying one instance
    // does not drop the reference to another.
    if (F_OrdemCompraAdiantamento == this)
        F_OrdemCompraAdiantamento = nullptr;
}

bool TF_OrdemCompraAdiantamento::editando() const
{
    // The exit handlers test this before they write, because leaving an edit while the record is
    // only being browsed must not change it. Without a MainTable the answer is false.
    return MainTable
           && (MainTable->state() == korva::DataSetState::Edit
               || MainTable->state() == korva::DataSetState::Insert);
}

korva::Field *TF_OrdemCompraAdiantamento::campo(const char *nome) const
{
    // The result is null when there is no MainTable. texto() accepts that, but a direct
    // dereference needs the table, which is why the handlers test editando() or MainTable first.
    return MainTable ? MainTable->fieldByName(QString::fromUtf8(nome)) : nullptr;
}

double TF_OrdemCompraAdiantamento::idEntidadeProprietario() const
{
    // This and the next two readers take their value from the order row and give 0 when no order
    // is attached. The identifiers travel as double and the statements cast them back to numeric
    // for the comparison.
    return OrdemCompra ? OrdemCompra->fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->asFloat()
                       : 0;
}

double TF_OrdemCompraAdiantamento::empresaOrdem() const
{
    return OrdemCompra ? OrdemCompra->fieldByName(QStringLiteral("Empresa"))->asFloat() : 0;
}

double TF_OrdemCompraAdiantamento::numeroOrdem() const
{
    return OrdemCompra ? OrdemCompra->fieldByName(QStringLiteral("Número Ordem Compra"))->asFloat()
                       : 0;
}

// ---------------------------------------------------------------- create and show

void TF_OrdemCompraAdiantamento::FormCreate(QObject *sender)
{
    TF_DetailGrid5::FormCreate(sender);
    // The write-back belongs to the save: it runs after the row was posted (with the order
    // detail's checks) and applied, before the commit, so a refusal leaves the supplier as it was.
    OnCommit = [this](bool apagando) {
        // A deletion never touches the supplier. On a save the flag decides, and it is true only
        // while a save started by B_GravaClick or B_NovoClick is running with the write-back box
        // accepted.
        if (!apagando && atualizaFornecedor_)
            AtualizaCadastroFornecedor();
    };
}

void TF_OrdemCompraAdiantamento::FormShow(QObject *sender)
{
    TF_DetailGrid5::FormShow(sender);
    DS_Adiantamento.setDataSet(MainTable);
    if (korva::canFocus(DBDateEdit1))
        setActiveControl(DBDateEdit1);

    Q_Especie_Titulo.close();
    // The statement compares the user name with a plain equals sign, so the name is trimmed and
    // put in upper case before it is bound. The query has to be open before preencheEspecies reads
    // it.
    Q_Especie_Titulo.paramByName(QStringLiteral("usuario")).setAsString(UsuarioBanco().trimmed().toUpper());
    Q_Especie_Titulo.open();
    preencheEspecies();

    // The Edit state marks an advance that is already stored; a new one arrives in Insert. The
    // flag decides below whether the species is restored, whether the paying company may change
    // and whether the sheet can be printed.
    const bool existente = MainTable && MainTable->state() == korva::DataSetState::Edit;
    if (existente) {
        const QVariant especie = campo("SEQUENCIAL_ESPECIE_TITULO")->value();
        // A successful locate has already moved the query to the stored species, so only the combo
        // box has to follow. Records count from 1 and items from 0: record 3 selects item 2. When
        // the species is null or not among the user's species, the first item chosen by
        // preencheEspecies stays.
        if (!especie.isNull() && Q_Especie_Titulo.locate(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), especie)) {
            preenchendoEspecies_ = true;
            cbEspecieTitulo->setCurrentIndex(Q_Especie_Titulo.recNo() - 1);
            preenchendoEspecies_ = false;
        }
    }
    // The paying company can be chosen only while the advance is new. The edit and its search
    // button are locked together, and SpeedButton2Click tests the button again.
    HabilitaEdicao(DBEdit7, !existente);
    korva::setEnabled(SpeedButton2, !existente);
    korva::setEnabled(B_Imprimir, existente);

    // The value 1 changes two things: the caption here and the statement that SpeedButton1Click
    // runs. A setting that is empty or not a number becomes 0 through toInt and keeps "Empenho".
    plano_contas_unificado = ValorConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    lblEmpenho->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil")
                                                    : QStringLiteral("Empenho"));
    // Only a user with the update right writes payee bank data back (the database refuses the
    // others as well).
    if (NO_Update)
        ChkBxIncluirContaCorrenteEntidade->setChecked(false);
    ChkBxIncluirContaCorrenteEntidade->setEnabled(!NO_Update);
    AjustaTipoFavorecido();
}

void TF_OrdemCompraAdiantamento::preencheEspecies()
{
    // QComboBox selects its first item by itself when an empty box is filled, which fires
    // currentIndexChanged. The flag makes especieEscolhida ignore that signal, so the cursor the
    // loop is reading is not moved from outside. It is lowered only after the query and the box
    // both stand on the first row.
    preenchendoEspecies_ = true;
    cbEspecieTitulo->clear();
    for (Q_Especie_Titulo.first(); !Q_Especie_Titulo.eof(); Q_Especie_Titulo.next())
        cbEspecieTitulo->addItem(Q_Especie_Titulo.fieldByName(QStringLiteral("DESCRICAO"))->asString());
    Q_Especie_Titulo.first();
    cbEspecieTitulo->setCurrentIndex(Q_Especie_Titulo.isEmpty() ? -1 : 0);
    preenchendoEspecies_ = false;
}

void TF_OrdemCompraAdiantamento::especieEscolhida(int indice)
{
    // Index -1 is what the box reports when it is cleared or empty. The upper bound keeps the
    // record number within the open query.
    if (preenchendoEspecies_ || indice < 0 || !Q_Especie_Titulo.isActive()
        || indice >= Q_Especie_Titulo.recordCount())
        return;
    // Item i is record i + 1, because the box was filled in query order: item 0 is record 1. The
    // query's current row is thus the chosen species, and the sheet prints its description from
    // there.
    Q_Especie_Titulo.setRecNo(indice + 1);
}

// ---------------------------------------------------------------- person type

void TF_OrdemCompraAdiantamento::AjustaTipoFavorecido()
{
    ::AjustaTipoFavorecido(rdgTipoFavorecido->itemIndex(), lblCnpjCpf, DBEdit9);
}

void TF_OrdemCompraAdiantamento::rdgTipoFavorecidoClick(QObject *)
{
    AjustaTipoFavorecido();
}

// ---------------------------------------------------------------- bank

void TF_OrdemCompraAdiantamento::DBEdit3Exit(QObject *)
{
    if (!editando())
        return;
    // The name is looked up from the bank code now in the record, so code that writes "Banco"
    // itself must call this handler afterwards, as the account pick list and DBComboBox1Exit do.
    PreencheNomeBanco(*campo("Banco"), *campo("Nome Banco"));
}

void TF_OrdemCompraAdiantamento::DBEdit3KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(SpeedButton12);
}

// Shared path of the bank, account and company searches. resultado is the position, counted from
// 1, of the selected column whose value comes back; campoDestino receives it, and saida is the
// exit handler that completes the dependent name.
void TF_OrdemCompraAdiantamento::pesquisa(QWidget *edit, const QString &sql,
                                          const QVariantMap &valores, int resultado,
                                          int campoPadrao, int operadorPadrao,
                                          const char *campoDestino,
                                          void (TF_OrdemCompraAdiantamento::*saida)(QObject *))
{
    if (!MainTable || !F_PesquisaGlobal5)
        return;
    if (korva::canFocus(edit))
        setActiveControl(edit);
    const QVariant escolha = F_PesquisaGlobal5->Open(sql, valores, resultado, campoPadrao,
                                                     operadorPadrao, pgWordSearch);
    // A cancelled search returns before edit() is called, so the record keeps both its values and
    // its state.
    if (escolha.isNull())
        return;
    // The record must be in an editing state before the value is set. The exit handler called
    // below also depends on it: in Browse, editando() would be false and the name would not be
    // filled.
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    campo(campoDestino)->setValue(escolha);
    (this->*saida)(edit);
}

void TF_OrdemCompraAdiantamento::SpeedButton12Click(QObject *)
{
    pesquisa(DBEdit3,
             QStringLiteral("select /*PRG# 3357*/ codigo_banco \"Banco\", nome \"Nome\" "
                            "from korva_fin.banco"),
             {}, 1, 2, 3, "Banco", &TF_OrdemCompraAdiantamento::DBEdit3Exit);
}

// ---------------------------------------------------------------- pick list of the owner's accounts

namespace {

// The owner's active registered accounts, then the bank data of the owner's supplier row when
// no registered account (active or not) has the same five bank values. Rows are numbered over
// a fixed order, so the statement run again for one number returns the row that was chosen.
QString contasDoPecuarista()
{
    // The inner joins on the bank table drop accounts whose bank code is not registered. In the
    // supplier part, an account type made only of digits is cast to a number, so '1' gives 1,
    // while a text such as 'A' gives null instead of failing the statement. "is not distinct from"
    // treats two null check digits as equal, where a plain equals sign would not, and the account
    // would be listed twice.
    return QStringLiteral(
        "select /*PRG# 3357*/ x.\"Banco\", x.\"Descrição\", x.\"Agência\", x.\"Dígito Agência\", "
        "x.\"Conta\", x.\"Dígito Conta\", x.\"Favorecido\", x.\"CNPJ/CPF\", x.\"Código Favorecido\", "
        "x.\"Tipo Conta\", x.\"Tipo Pessoa\", "
        "row_number() over (order by x.parte, x.\"Banco\", x.\"Agência\", x.\"Conta\", x.chave) \"Seq\" "
        "from (select 1 parte, c.id_conta_corrente_entidade chave, c.codigo_banco \"Banco\", "
        "b.nome \"Descrição\", c.agencia \"Agência\", c.digito_agencia \"Dígito Agência\", "
        "c.conta \"Conta\", c.digito_conta \"Dígito Conta\", c.nome \"Favorecido\", "
        "e.cpf_cnpj \"CNPJ/CPF\", e.id_entidade \"Código Favorecido\", c.tipo_conta \"Tipo Conta\", "
        "c.tipo_pessoa_favorecido \"Tipo Pessoa\" "
        "from korva_fin.conta_corrente_entidade c "
        "join korva_fin.banco b on b.codigo_banco = c.codigo_banco "
        "join korva_ven.entidade e on e.id_entidade = c.id_entidade "
        "where c.ativa = 1 and c.id_entidade = CAST(:ID_ENTIDADE AS numeric) "
        "union all "
        "select 2, f.codigo_fornecedor, f.codigo_banco, b.nome, "
        "CAST(f.codigo_agencia AS varchar), f.digito_agencia, "
        "CAST(f.conta_corrente_fornecedor AS varchar), f.digito_conta_corrente, f.razao_social, "
        "f.cgc, f.id_entidade, "
        "case when f.tipo_conta ~ '^[0-9]+$' then CAST(f.tipo_conta AS numeric) end, 'J' "
        "from korva_mat.fornecedor f "
        "join korva_fin.banco b on b.codigo_banco = f.codigo_banco "
        "where f.id_entidade = CAST(:ID_ENTIDADE AS numeric) "
        "and not exists (select 1 from korva_fin.conta_corrente_entidade c "
        "where c.id_entidade = f.id_entidade and c.codigo_banco = f.codigo_banco "
        "and korva_fin.numero_bancario(c.agencia) = korva_fin.numero_bancario(CAST(f.codigo_agencia AS varchar)) "
        "and c.digito_agencia is not distinct from f.digito_agencia "
        "and korva_fin.numero_bancario(c.conta) = korva_fin.numero_bancario(CAST(f.conta_corrente_fornecedor AS varchar)) "
        "and c.digito_conta is not distinct from f.digito_conta_corrente)) x");
}

} // namespace

void TF_OrdemCompraAdiantamento::SpeedButton3Click(QObject *)
{
    if (!MainTable || !F_PesquisaGlobal5)
        return;
    const QVariantMap dono{{QStringLiteral("ID_ENTIDADE"), idEntidadeProprietario()}};
    // Column 12 is "Seq", the last one selected, so the search returns a row number and not an
    // account key. A new column placed before it would require this position to change as well.
    const QVariant seq = F_PesquisaGlobal5->Open(contasDoPecuarista(), dono, 12, 2, 1, pgWordSearch);
    if (seq.isNull())
        return;
    korva::Query conta;
    // The search gives back only the number, so the whole row is read again with the same
    // statement and the same owner; the numbering holds for that owner alone. If no row can be
    // read, the handler leaves before the record is put into edit.
    if (!LeContaEscolhida(conta, contasDoPecuarista(), idEntidadeProprietario(), seq))
        return;
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
    auto copia = [&](const char *destino, const char *origem) {
        CopiaOuLimpa(*campo(destino), *conta.fieldByName(QString::fromUtf8(origem)));
    };
    copia("Favorecido", "Favorecido");
    copia("CNPJ_CPF_FAVORECIDO", "CNPJ/CPF");
    copia("Banco", "Banco");
    // The bank name is derived from the code copied on the line before, so this call must follow
    // it. It needs the editing state ensured above.
    DBEdit3Exit(DBEdit3);
    // The agency and account are texts: leading zeros stay.
    copia("Agência", "Agência");
    copia("DIGITO_AGENCIA", "Dígito Agência");
    copia("Conta Corrente", "Conta");
    copia("DIGITO_CONTA_CORRENTE", "Dígito Conta");
    copia("TIPO_CONTA", "Tipo Conta");
    DBEdit9->setEditMask(BuscaMascaraCnpjCpf(conta.fieldByName(QStringLiteral("Código Favorecido"))->value(), true));
    copia("TIPO_PESSOA_FAVORECIDO", "Tipo Pessoa");
}

// ---------------------------------------------------------------- account ("Empenho" or ledger)

void TF_OrdemCompraAdiantamento::DBEdit6Exit(QObject *)
{
    if (!editando())
        return;
    const QString codigo = texto(campo("CODIGO_EMPENHO"));
    korva::Field *descricao = campo("DESCRICAO_EMPENHO");
    // An empty code clears the description, so the text of an earlier account does not stay beside
    // it. A code that is not found also clears the description but remains in the record itself.
    if (codigo.isEmpty()) {
        descricao->clear();
        return;
    }
    const QVariant d = BuscaValor(QStringLiteral("KORVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("CODIGO_EMPENHO"), {}, codigo);
    if (d.isNull())
        descricao->clear();
    else
        descricao->setValue(d);
}

void TF_OrdemCompraAdiantamento::DBEdit6KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(SpeedButton1);
}

void TF_OrdemCompraAdiantamento::SpeedButton1Click(QObject *)
{
    // Both statements select the description first and the code second, because the shared call
    // below asks for column 2 and searches by column 1. Changing the column order in one of them
    // would store a description as the code.
    QString sql;
    QVariantMap valores{{QStringLiteral("CODIGO_EMPRESA"), empresaOrdem()}};
    if (plano_contas_unificado == 1) {
        // With the unified plan, only ledger accounts without children are offered, either of the
        // order's company or of a company that has it as a branch. distinct removes the repeated
        // rows that the joins can produce.
        sql = QStringLiteral(
            "select distinct /*PRG# 3357*/ e.descricao \"Descrição\", "
            "cc.conta \"Código Conta Contábil\" "
            "from korva_ger.empenho e "
            "join korva_fis.conta_contabil cc on cc.conta = e.codigo_empenho "
            "left join korva_fis.conta_contabil_objeto_custo co "
            "on co.codigo_conta_contabil = cc.codigo_conta_contabil "
            "where e.ativo = 1 and e.tipo_empenho_financeiro = 1 "
            "and (cc.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
            "or cc.codigo_empresa in (select f.codigo_empresa from korva_fis.filial f "
            "where f.codigo_empresa_filial = CAST(:CODIGO_EMPRESA AS numeric))) "
            "and pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0");
    } else {
        // Without the unified plan, the list depends on the person logged in: it offers the active
        // financial accounts tied, for the order's company, to the cost objects of the employee
        // whose user name equals session_user.
        sql = QStringLiteral(
            "select distinct /*PRG# 3357*/ e.descricao \"Descrição\", "
            "e.codigo_empenho \"Código Empenho\" "
            "from korva_ger.objeto_custo_funcionario ocf "
            "join korva_rh.funcionario fu on fu.codigo_funcionario = ocf.codigo_funcionario "
            "join korva_ger.empenho_conta ec on ec.codigo_objeto_custo = ocf.codigo_objeto_custo "
            "and ec.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
            "join korva_ger.empenho e on e.codigo_empenho = ec.codigo_empenho "
            "left join korva_ger.grupo_empenho g on g.id_grupo_empenho = e.id_grupo_empenho "
            "where e.ativo = 1 and e.tipo_empenho_financeiro = 1 "
            "and upper(fu.username) = upper(session_user)");
    }
    pesquisa(DBEdit6, sql, valores, 2, 1, 3, "CODIGO_EMPENHO",
             &TF_OrdemCompraAdiantamento::DBEdit6Exit);
}

// ---------------------------------------------------------------- paying company

void TF_OrdemCompraAdiantamento::DBEdit7Exit(QObject *)
{
    if (!editando())
        return;
    const QString codigo = texto(campo("CODIGO_EMPRESA_LOCAL"));
    korva::Field *razao = campo("RAZAO_SOCIAL_EMPRESA");
    if (codigo.isEmpty()) {
        razao->clear();
        return;
    }
    const QVariant r = BuscaValor(QStringLiteral("KORVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                  QStringLiteral("CODIGO_EMPRESA"), {}, codigo);
    if (r.isNull())
        razao->clear();
    else
        razao->setValue(r);
}

void TF_OrdemCompraAdiantamento::DBEdit7KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(SpeedButton2);
}

void TF_OrdemCompraAdiantamento::SpeedButton2Click(QObject *)
{
    // FormShow disables this button for a stored advance. Testing it here keeps the paying company
    // fixed however the handler is reached, including through F3 in DBEdit7.
    if (!SpeedButton2->isEnabled())
        return;
    pesquisa(DBEdit7,
             QStringLiteral("select /*PRG# 3357*/ codigo_empresa \"Código\", razao_social \"Razão Social\" "
                            "from korva_fis.empresa"),
             {}, 1, 2, 3, "CODIGO_EMPRESA_LOCAL", &TF_OrdemCompraAdiantamento::DBEdit7Exit);
}

// ---------------------------------------------------------------- kind of advance

void TF_OrdemCompraAdiantamento::DBComboBox1Exit(QObject *)
{
    if (!editando())
        return;
    const QString tipo = texto(campo("Tipo"));
    korva::Field *favorecido = campo("Favorecido");
    korva::Field *banco = campo("Banco");
    korva::Field *agencia = campo("Agência");
    korva::Field *conta = campo("Conta Corrente");
    // 1. Nothing typed of the payee yet: the owner's registered account of this kind.
    if (texto(favorecido).isEmpty() && texto(banco).isEmpty() && texto(agencia).isEmpty()
        && texto(conta).isEmpty()) {
        // Of several accounts of the same kind, the one with the lowest id is taken. A single
        // filled field among payee, bank, agency and account is enough to skip this step, so typed
        // data is not overwritten.
        korva::Query q;
        q.setDatabaseName(QStringLiteral("Data_Base"));
        q.sql().setLines({
            QStringLiteral("select /*PRG# 3357*/ codigo_banco, agencia, conta, nome"),
            QStringLiteral("  from korva_fin.conta_corrente_entidade"),
            QStringLiteral(" where tipo = :TIPO and id_entidade = CAST(:ID_ENTIDADE AS numeric)"),
            QStringLiteral(" order by id_conta_corrente_entidade"),
            QStringLiteral(" limit 1"),
        });
        q.paramByName(QStringLiteral("TIPO")).setAsString(tipo);
        q.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(idEntidadeProprietario());
        q.open();
        if (!q.isEmpty()) {
            // All four values come from the same row, and the bank name follows through
            // DBEdit3Exit. The check digits are not selected here, so those fields keep what they
            // hold.
            favorecido->setValue(q.fieldByName(QStringLiteral("NOME"))->value());
            banco->setValue(q.fieldByName(QStringLiteral("CODIGO_BANCO"))->value());
            // The agency is text: its leading zeros stay.
            agencia->setValue(q.fieldByName(QStringLiteral("AGENCIA"))->value());
            conta->setValue(q.fieldByName(QStringLiteral("CONTA"))->value());
            DBEdit3Exit(DBEdit3);
        } else {
            for (korva::Field *f : {favorecido, banco, agencia, conta})
                f->clear();
        }
    }
    // 2. ICMS of the purchase with no amount yet: the order's ICMS and the company's account.
    if (tipo == QLatin1String("ICMS COMPRA") && campo("Valor")->isNull()) {
        // The amount is filled only while it is null, so leaving the box again does not replace a
        // typed value. A company without parameters yields 0 for the amount and for the account
        // code. The account description is then looked up through DBEdit6Exit.
        Q_AdiantamentoICMS.close();
        Q_AdiantamentoICMS.paramByName(QStringLiteral("id_ordem_compra_gado")).setAsFloat(numeroOrdem());
        Q_AdiantamentoICMS.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresaOrdem());
        Q_AdiantamentoICMS.open();
        campo("Valor")->setValue(Q_AdiantamentoICMS.fieldByName(QStringLiteral("valor_icms"))->value());
        campo("CODIGO_EMPENHO")->setValue(
            Q_AdiantamentoICMS.fieldByName(QStringLiteral("EMPENHO_ADIANTAMENTO_ICMS"))->value());
        DBEdit6Exit(DBEdit6);
    }
}

// ---------------------------------------------------------------- save

void TF_OrdemCompraAdiantamento::verificaAntesDeGravar()
{
    // The handler of the edit that still has the focus must run first; otherwise the checks below
    // would judge the record without its last effects.
    ExecutaOnExit();
    // 1. An account the owner's registry holds inactive is never paid into.
    if (!ValidaContaFavorecido(idEntidadeProprietario(), campo("Banco")->asFloat(),
                               texto(campo("Agência")), texto(campo("Conta Corrente")))) {
        atencao(MensagemContaFavorecidoInativa());
        if (korva::canFocus(DBEdit3))
            setActiveControl(DBEdit3);
        // Nothing returns after this call: the code relies on it leaving by an exception, which
        // also keeps the callers from reaching the save. The user has already been told why, and
        // the focus is on the bank edit.
        korva::abortSilently();
    }
    // 2. The write-back needs the whole payee account; it runs inside the save.
    atualizaFornecedor_ = false;
    // With the box unchecked, or for a user without the update right, the flag stays false and the
    // advance is saved without the four required values below.
    if (!ChkBxIncluirContaCorrenteEntidade->isChecked() || NO_Update)
        return;
    // Each row ties a record field to its message and to the edit that receives the focus. The
    // order is the order of the checks: with both bank and agency empty, only the bank is
    // reported. Check digits and account type are not required.
    const struct
    {
        const char *campo;
        const char *mensagem;
        QWidget *edit;
    } exigidos[] = {
        {"Favorecido", "Atenção! Nome do Favorecido não informado!", DBEdit8},
        {"Banco", "Atenção! Banco do Favorecido não informado!", DBEdit3},
        {"Agência", "Atenção! Agência do Favorecido não informado!", DBEdit4},
        {"Conta Corrente", "Atenção! Conta Corrente do Favorecido não informado!", DBEdit5},
    };
    for (const auto &e : exigidos) {
        if (texto(campo(e.campo)).isEmpty()) {
            atencao(QString::fromUtf8(e.mensagem));
            if (korva::canFocus(e.edit))
                setActiveControl(e.edit);
            korva::abortSilently();
        }
    }
    // Reached only when all four values are present. The commit hook reads the flag during the
    // save that follows, and the callers lower it afterwards.
    atualizaFornecedor_ = true;
}

void TF_OrdemCompraAdiantamento::B_GravaClick(QObject *)
{
    // The base save's steps; the focused edit's exit already ran in the checks.
    verificaAntesDeGravar();
    // The form closes only after Grava has returned. On a failure it stays open with the data, and
    // the flag is lowered before the exception goes on, so a write-back accepted for this attempt
    // does not carry over to a later commit.
    try {
        Grava();
        close();
    } catch (...) {
        atualizaFornecedor_ = false;
        throw;
    }
    atualizaFornecedor_ = false;
}

void TF_OrdemCompraAdiantamento::B_NovoClick(QObject *sender)
{
    // "&Novo" saves the advance first: the same checks and write-back apply.
    verificaAntesDeGravar();
    // The base class saves and starts the next record in this one call, so the flag must be raised
    // before it and lowered on both ways out; the new record then starts without a pending
    // write-back.
    try {
        TF_DetailGrid5::B_NovoClick(sender);
    } catch (...) {
        atualizaFornecedor_ = false;
        throw;
    }
    atualizaFornecedor_ = false;
}

void TF_OrdemCompraAdiantamento::AtualizaCadastroFornecedor()
{
    const double dono = idEntidadeProprietario();
    Q_Fornecedor.close();
    Q_Fornecedor.paramByName(QStringLiteral("id_entidade")).setAsFloat(dono);
    Q_Fornecedor.open();
    // An owner without a supplier row is not an error: the user gets a warning and the method
    // returns normally, so the advance itself is still saved. The person type update further down
    // is skipped too.
    if (Q_Fornecedor.isEmpty()) {
        atencao(QStringLiteral("Atenção! O Pecuarista não possui cadastro de Fornecedor: os dados "
                               "bancários do Favorecido não foram atualizados no cadastro."));
        return;
    }
    Q_Fornecedor.edit();
    // An empty value clears the column instead of being skipped. The supplier thus ends up with
    // the payee's complete set, and a check digit left over from the former account does not stay
    // beside the new number.
    auto poe = [&](const char *destino, const char *origem) {
        korva::Field *f = Q_Fornecedor.fieldByName(QString::fromUtf8(destino));
        const QString valor = texto(campo(origem));
        if (valor.isEmpty())
            f->clear();
        else
            f->setAsString(valor);
    };
    poe("CODIGO_BANCO", "Banco");
    poe("CONTA_CORRENTE_FORNECEDOR", "Conta Corrente");
    poe("CODIGO_AGENCIA", "Agência");
    poe("DIGITO_CONTA_CORRENTE", "DIGITO_CONTA_CORRENTE");
    poe("DIGITO_AGENCIA", "DIGITO_AGENCIA");
    poe("TIPO_CONTA", "TIPO_CONTA");
    Q_Fornecedor.post();
    Q_Fornecedor.applyUpdates();
    Q_Fornecedor.commitUpdates();

    // The payee's person type goes to the owner's accounts of this bank, agency and account.
    korva::Query tipo;
    tipo.setDatabaseName(QStringLiteral("Data_Base"));
    tipo.sql().setLines({
        QStringLiteral("update /*PRG# 3357*/ korva_fin.conta_corrente_entidade"),
        QStringLiteral("   set tipo_pessoa_favorecido = :tipo_entidade"),
        QStringLiteral(" where id_entidade = CAST(:id_entidade AS numeric)"),
        QStringLiteral("   and codigo_banco = CAST(:codigo_banco AS numeric)"),
        QStringLiteral("   and agencia = :agencia and conta = :conta"),
    });
    // The update can touch several rows, since check digits and account type are not part of the
    // condition, and changes nothing when the owner has no such registered account. Agency and
    // account are bound as trimmed text, which keeps their leading zeros.
    tipo.paramByName(QStringLiteral("tipo_entidade")).setAsString(TipoPessoaDoItem(rdgTipoFavorecido->itemIndex()));
    tipo.paramByName(QStringLiteral("id_entidade")).setAsFloat(dono);
    tipo.paramByName(QStringLiteral("codigo_banco")).setAsFloat(campo("Banco")->asFloat());
    tipo.paramByName(QStringLiteral("agencia")).setAsString(texto(campo("Agência")));
    tipo.paramByName(QStringLiteral("conta")).setAsString(texto(campo("Conta Corrente")));
    tipo.execute();
}

// ---------------------------------------------------------------- sheet

void TF_OrdemCompraAdiantamento::B_ImprimirClick(QObject *)
{
    if (!B_Imprimir->isEnabled() || !MainTable)
        return;
    // The pending exit handler runs before the report is built, because the sheet copies the
    // values of the record and the edits at that moment and does not read them again later.
    ExecutaOnExit();
    std::unique_ptr<korva::Report> relatorio = CriaRelatorioAdiantamento();
    relatorio->deviceType = korva::Report::Device::Screen;
    TF_Preview *preview = nullptr;
    korva::createForm(preview, static_cast<QObject *>(this));
    try {
        // The preview works on the report by reference, so relatorio must outlive it; the form is
        // freed on both ways out while the report still exists. Afterwards a record found in
        // Browse is put back into edit, so the user can go on typing.
        preview->Execute(*relatorio);
    } catch (...) {
        preview->free();
        if (MainTable->state() == korva::DataSetState::Browse)
            MainTable->edit();
        throw;
    }
    preview->free();
    if (MainTable->state() == korva::DataSetState::Browse)
        MainTable->edit();
}

namespace {

// Adds a text 5 high to the band. The sheet advances 6 per row, which leaves a gap of 1 between
// rows; a larger font needs its own height, as the title sets.
korva::ReportLabel *rotulo(korva::ReportBand &banda, const QString &nome, const QString &texto,
                           double esquerda, double topo, double largura, bool negrito = false)
{
    auto *l = banda.add<korva::ReportLabel>(nome, texto);
    l->left = esquerda;
    l->top = topo;
    l->width = largura;
    l->height = 5;
    l->font.bold = negrito;
    return l;
}

korva::ReportShape *linha(korva::ReportBand &banda, const QString &nome, double topo,
                          double largura)
{
    auto *s = banda.add<korva::ReportShape>(nome);
    s->top = topo;
    s->width = largura;
    s->height = 1;
    return s;
}

QString juntos(const QString &a, const QString &b)
{
    // The separator is always written: "12" and "Centro" give "12 - Centro", and two empty parts
    // give only the dash with its blanks.
    return a + QStringLiteral(" - ") + b;
}

} // namespace

// Builds the sheet from the values on screen, the record and the order row, without a data set of
// its own. Everything stands in the page header at positions computed here, and the caller owns
// the report.
std::unique_ptr<korva::Report> TF_OrdemCompraAdiantamento::CriaRelatorioAdiantamento()
{
    auto r = std::make_unique<korva::Report>();
    r->name = QStringLiteral("ppReport1");
    r->documentName = QStringLiteral("Adiantamento Ordem Compra Matéria-Prima");
    r->margins = QMarginsF(6.35, 6.35, 6.35, 6.35);
    // The report has only a header and a footer and no data rows, so it has to print even when it
    // counts as empty.
    r->printIfEmpty = true;
    const double largura = r->bandWidth();
    const auto valorOrdem = [this](const char *nome) {
        return OrdemCompra ? OrdemCompra->fieldByName(QString::fromUtf8(nome))->asString().trimmed()
                           : QString();
    };

    korva::ReportBand &cab = *r->addBand(korva::BandKind::PageHeader, 150,
                                         QStringLiteral("ppHeaderBand1"));
    auto *logo = cab.add<korva::ReportImage>(QStringLiteral("ppImage1"));
    logo->width = 40;
    logo->height = 14;
    // The callback outlives this function, so the flag lives on the heap and is shared by all
    // copies of the callback. It is raised before the picture is read: the logo is fetched once
    // for the whole report, and a failed attempt is not repeated on the next page.
    auto logoCarregado = std::make_shared<bool>(false);
    cab.beforePrint = [logo, logoCarregado](korva::ReportBand &) {
        if (!logo->visible || *logoCarregado)
            return;
        *logoCarregado = true;
        try {
            logo->picture = LogotipoEmpresa();
        } catch (...) {
            logo->picture = QImage(); // a missing logo never stops the sheet
        }
    };
    auto *titulo = rotulo(cab, QStringLiteral("ppLabelTitulo"),
                          QStringLiteral("Adiantamento Ordem Compra Matéria-Prima"), 50, 4,
                          largura - 50, true);
    titulo->alignment = Qt::AlignRight;
    titulo->font.pixelSize = 18;
    titulo->height = 8;
    linha(cab, QStringLiteral("ppLine1"), 16, largura);

    // y is the running top of the next row, and the helper below reads it by reference. The four
    // order rows stand at 19, 25, 31 and 37, the rule at 44 and the first payment row at 47. Each
    // call must therefore come before the step that moves y on.
    double y = 19;
    auto linhaDado = [&](const QString &nome, const QString &legenda, const QString &valor,
                         double esquerda = 0, double larguraLegenda = 70) {
        rotulo(cab, nome + QStringLiteral("Legenda"), legenda, esquerda, y, larguraLegenda, true);
        rotulo(cab, nome, valor, esquerda + larguraLegenda, y, largura - esquerda - larguraLegenda);
    };
    linhaDado(QStringLiteral("ppOrdem"), QStringLiteral("Adiantamento da Ordem de Compra:"),
              texto(campo("ID_ORDEM_COMPRA_GADO")));
    y += 6;
    linhaDado(QStringLiteral("ppAssessor"), QStringLiteral("Assessor Pecuário:"),
              juntos(valorOrdem("Código Assessor"), valorOrdem("Assessor Pecuário")));
    y += 6;
    linhaDado(QStringLiteral("ppPecuarista"), QStringLiteral("Pecuarista:"),
              juntos(valorOrdem("Código Pecuarista"), valorOrdem("Pecuarista")));
    y += 6;
    linhaDado(QStringLiteral("ppPropriedade"), QStringLiteral("Propriedade:"),
              juntos(valorOrdem("ID_PROPRIEDADE_RURAL"), valorOrdem("Propriedade Rural")));
    y += 7;
    linha(cab, QStringLiteral("ppLine2"), y, largura);
    y += 3;

    // The query stands on the species chosen in the combo box, so its current row gives the
    // description. With no species available, the sheet prints an empty value.
    const QString especie = Q_Especie_Titulo.isActive() && !Q_Especie_Titulo.isEmpty()
                                ? Q_Especie_Titulo.fieldByName(QStringLiteral("DESCRICAO"))->asString()
                                : QString();
    // Date and amount are taken from the edits so that they print as formatted on screen, while
    // the others come from the record. The six rows run from 47 to 77, which leaves y at 83 and
    // the payee box at 85.
    const struct
    {
        const char *nome;
        const char *legenda;
        QString valor;
    } dados[] = {
        {"ppDataPagamento", "Data Pagamentoto:", DBDateEdit1->text()},
        {"ppTipo", "Tipo:", texto(campo("Tipo"))},
        {"ppValor", "Valor:", DBEdit2->text()},
        {"ppEspecie", "Espécie Título:", especie},
        {"ppConta", "Conta Contábil:", juntos(texto(campo("CODIGO_EMPENHO")),
                                              texto(campo("DESCRICAO_EMPENHO")))},
        {"ppLocal", "Local:", juntos(texto(campo("CODIGO_EMPRESA_LOCAL")),
                                     texto(campo("RAZAO_SOCIAL_EMPRESA")))},
    };
    for (const auto &d : dados) {
        linhaDado(QString::fromLatin1(d.nome), QString::fromUtf8(d.legenda), d.valor, 0, 40);
        y += 6;
    }
    y += 2;

    // The payee box.
    auto *caixa = cab.add<korva::ReportShape>(QStringLiteral("ppShapeFavorecido"),
                                              korva::ReportShape::Shape::Rectangle);
    caixa->top = y;
    caixa->width = largura;
    // The height is fixed and must cover all payee rows. With the top at 85 the box ends at 123;
    // the rows stand at 93, 99, 105, 111 and 117, and the last one ends at 122. A further row
    // needs 6 more here, and the band's height of 150 is the outer limit.
    caixa->height = 38;
    rotulo(cab, QStringLiteral("ppLabelFavorecido"), QStringLiteral("Favorecido"), 2, y + 1, 40,
           true);
    y += 8;
    const double x = 2;
    rotulo(cab, QStringLiteral("ppNomeLegenda"), QStringLiteral("Nome:"), x, y, 20, true);
    rotulo(cab, QStringLiteral("ppNome"), texto(campo("Favorecido")), x + 20, y, largura - 24);
    y += 6;
    rotulo(cab, QStringLiteral("ppBancoLegenda"), QStringLiteral("Banco:"), x, y, 20, true);
    rotulo(cab, QStringLiteral("ppBanco"), juntos(texto(campo("Banco")), texto(campo("Nome Banco"))),
           x + 20, y, largura - 24);
    y += 6;
    rotulo(cab, QStringLiteral("ppAgenciaLegenda"), QStringLiteral("Agência:"), x, y, 20, true);
    rotulo(cab, QStringLiteral("ppAgencia"), texto(campo("Agência")), x + 20, y, 30);
    rotulo(cab, QStringLiteral("ppDigitoAgenciaLegenda"), QStringLiteral("Dígito:"), x + 52, y, 14,
           true);
    rotulo(cab, QStringLiteral("ppDigitoAgencia"), texto(campo("DIGITO_AGENCIA")), x + 66, y, 10);
    rotulo(cab, QStringLiteral("ppCnpjCpfLegenda"), QStringLiteral("CNPJ/CPF:"), x + 90, y, 22,
           true);
    // The document number starts at x + 112, that is 114, and its width of largura - 118 makes it
    // end 4 before the right edge, inside the box. The edit's text is used so that the number
    // prints with its mask.
    rotulo(cab, QStringLiteral("ppCnpjCpf"), DBEdit9->text(), x + 112, y, largura - x - 116);
    y += 6;
    rotulo(cab, QStringLiteral("ppContaLegenda"), QStringLiteral("Conta:"), x, y, 20, true);
    rotulo(cab, QStringLiteral("ppContaCorrente"), texto(campo("Conta Corrente")), x + 20, y, 30);
    rotulo(cab, QStringLiteral("ppDigitoContaLegenda"), QStringLiteral("Dígito:"), x + 52, y, 14,
           true);
    rotulo(cab, QStringLiteral("ppDigitoConta"), texto(campo("DIGITO_CONTA_CORRENTE")), x + 66, y,
           10);
    y += 6;
    // Item 0 is the current account and item 1 the savings account. Any other index, such as no
    // selection, prints an empty value.
    const int tipoConta = rdgTipoConta->itemIndex();
    rotulo(cab, QStringLiteral("ppTipoContaLegenda"), QStringLiteral("Tipo:"), x, y, 20, true);
    rotulo(cab, QStringLiteral("ppTipoConta"),
           tipoConta == 0   ? QStringLiteral("Conta Corrente")
           : tipoConta == 1 ? QStringLiteral("Conta Poupança")
                            : QString(),
           x + 20, y, 60);

    // The footer holds three parts side by side: the user from 0 to 60, the issue time from 65 to
    // 135, and the page number in the last 45. They stay apart as long as the band is at least 180
    // wide.
    korva::ReportBand &rodape = *r->addBand(korva::BandKind::PageFooter, 12,
                                            QStringLiteral("ppFooterBand1"));
    linha(rodape, QStringLiteral("ppLine3"), 0, largura);
    rotulo(rodape, QStringLiteral("ppUsuario"), UsuarioBanco(), 0, 2, 60);
    auto *emissao = rodape.add<korva::ReportSystemData>(QStringLiteral("ppEmissao"),
                                                        korva::ReportSystemData::Data::DateTime);
    emissao->text = QStringLiteral("Emissão ");
    emissao->displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    emissao->left = 65;
    emissao->top = 2;
    emissao->width = 70;
    auto *pagina = rodape.add<korva::ReportSystemData>(QStringLiteral("ppPagina"),
                                                       korva::ReportSystemData::Data::PageNofM);
    pagina->text = QStringLiteral("Página %1 de %2");
    pagina->left = largura - 45;
    pagina->top = 2;
    pagina->width = 45;
    pagina->alignment = Qt::AlignRight;
    return r;
}
