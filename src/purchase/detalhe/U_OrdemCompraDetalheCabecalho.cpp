// The order header of the detail window: assessor (and the commission it is paid), cattle
// owner, rural property and buyer. Each code field validates its code when left and fills the
// dependent columns of the register's order row.
#include "U_OrdemCompraDetalhe.h"

#include "U_OrdemCompra.h"
#include "U_PesquisaGlobal.h"
#include "U_PesquisaGlobal5.h"
#include "consulta_sessao.h"
#include "funcoes_consulta.h"
#include "funcoes_globais.h"
#include "user_error.h"

#include "platform/db/field.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"

#include <QPalette>
#include <QScopeGuard>

#include <optional>

namespace {

// A receiving code: null, blank or 0.
bool vazioOuZero(const korva::Field *f)
{
    // Blank text is tested before the number is read, so a code holding only spaces counts as
    // missing too. "  ", "0" and null give true, "12" gives false. The receiving fields use this
    // test; the header fields use nuloOuZero(), which has no text test.
    return f->isNull() || f->asString().trimmed().isEmpty() || f->asFloat() == 0;
}

void avisoReceb(const QString &texto, const QString &titulo = {})
{
    korva::dialogs().message(korva::MessageKind::Warning, texto, korva::MessageButtons::Ok, titulo);
}

// The null test comes first, so asFloat() runs only on a field that holds a value.
bool nuloOuZero(const korva::Field *f)
{
    return f->isNull() || f->asFloat() == 0;
}

void informa(const QString &texto)
{
    korva::dialogs().message(korva::MessageKind::Information, texto, korva::MessageButtons::Ok);
}

void erro(const QString &texto)
{
    korva::dialogs().message(korva::MessageKind::Error, texto, korva::MessageButtons::Ok);
}

// F3 in a code field clicks its search button.
void teclaPesquisa(int key, QAbstractButton *botao)
{
    // F3 obeys the state of the button, so disabling a search button also shuts off its key.
    // HabilitaCamposAprovacao() relies on this: it disables the buttons and needs no separate
    // handling of the keyboard.
    if (key == Qt::Key_F3 && korva::isEnabled(botao))
        korva::click(botao);
}

} // namespace

// ---- commission -----------------------------------------------------------------------------------

TComissaoEspecie TF_OrdemCompraDetalhe::ComissaoEspecie(const QString &codigoAssessor)
{
    // The last result is kept in a static, so it is shared by every window of this class and
    // outlives each of them. Only its commission type is carried over, and only for a blank code:
    // after an assessor of type 3, a blank code still returns type 3, with the other members at
    // their defaults.
    static TComissaoEspecie anterior;
    TComissaoEspecie r;
    r.idEspecieComissao = anterior.idEspecieComissao;
    if (codigoAssessor.trimmed().isEmpty())
        return r; // the type kept as it was, nothing paid per species
    korva::Query q;
    preparaConsulta(q, {
        QStringLiteral("select /*PRG# 3362*/ t.id_tipo_comissao, t.metodo_calculo,"),
        QStringLiteral("       t.tipo_valor_percentual, t.alterar_aliquota_negociacao"),
        QStringLiteral("  from korva_pec.tipo_comissao t"),
        QStringLiteral("  join korva_pec.assessor_pecuario a on a.id_tipo_comissao = t.id_tipo_comissao"),
        QStringLiteral("  join korva_ven.entidade e on e.id_entidade = a.id_entidade"),
        QStringLiteral(" where e.codigo_entidade = CAST(:CODIGO AS numeric)"),
    });
    q.paramByName(QStringLiteral("CODIGO")).setAsString(codigoAssessor.trimmed());
    q.open();
    // An assessor without a commission type, or an unknown code, also resets the remembered value.
    // A later call with a blank code then returns the default type and not that of an earlier
    // assessor.
    if (q.isEmpty()) {
        anterior = TComissaoEspecie{};
        return anterior;
    }
    r.idEspecieComissao = int(q.fieldByName(QStringLiteral("id_tipo_comissao"))->asInteger());
    // Both conditions are needed for rates per species: method P together with value kind E.
    // Method P with another kind, or kind E with another method, gives 0, and the items'
    // commission column is then hidden.
    r.utiliza = q.fieldByName(QStringLiteral("metodo_calculo"))->asString() == QLatin1String("P")
                        && q.fieldByName(QStringLiteral("tipo_valor_percentual"))->asString()
                               == QLatin1String("E")
                    ? 1
                    : 0;
    r.permite_alterar_aliquota =
        int(q.fieldByName(QStringLiteral("alterar_aliquota_negociacao"))->asInteger());
    anterior = r;
    return r;
}

// The rate for one pair of commission type and species. A missing pair is an error and not a rate
// of 0, so an item cannot silently get no commission: type 3 without a row for the species throws
// a message naming type 3. Callers must expect the exception.
double TF_OrdemCompraDetalhe::aliquotaComissaoEspecie(int idTipoComissao, int idEspecie)
{
    korva::Query q;
    preparaConsulta(q, {
        QStringLiteral("select /*PRG# 3362*/ aliquota_comissao from korva_pec.tipo_comissao_especie"),
        QStringLiteral(" where id_tipo_comissao = :TIPO and id_especie_gado = :ESPECIE"),
    });
    q.paramByName(QStringLiteral("TIPO")).setAsInteger(idTipoComissao);
    q.paramByName(QStringLiteral("ESPECIE")).setAsInteger(idEspecie);
    q.open();
    if (q.isEmpty())
        throw korva::UserError(
            tr("Atenção Alíquota de Comissão não cadastrada para a Espécie! Verifique as Espécies "
               "informadas nos itens no Tipo de Comissão [%1]")
                .arg(idTipoComissao));
    return q.fieldByName(QStringLiteral("aliquota_comissao"))->asFloat();
}

// Shows or hides the items' commission column for the present assessor, then decides whether
// existing items take the new rates. The column is set before the early returns, so it follows the
// assessor even when the items are left alone.
void TF_OrdemCompraDetalhe::AtualizaAliquotaComissaoItens()
{
    korva::Query &oc = ordem();
    const QString codigo = oc.fieldByName(QStringLiteral("Código Assessor"))->asString();
    const TComissaoEspecie comissao = ComissaoEspecie(codigo);
    paginaItens_->MostraColunaComissao(comissao.utiliza == 1);

    const korva::Field *modifica = oc.fieldByName(QStringLiteral("ID_MODIFICA_OC"));
    // Re-opened means state FE with a modification id above 0. Without that, the items are updated
    // only if including is enabled and VALIDAR_ESPECIE_NEGOCIADA_OC is 0; either one failing ends
    // the method.
    const bool reaberta = situacaoOrdem() == QLatin1String("FE") && !modifica->isNull()
                          && modifica->asFloat() > 0;
    // Existing items take the new rates only on an order re-opened for modification or one
    // still taking items after approval; elsewhere items posted later get them (item rules).
    if (!reaberta && (!habilitaBotaoInclui() || parametro("VALIDAR_ESPECIE_NEGOCIADA_OC") != 0))
        return;
    // DBEdit1Enter() stored the assessor found on entry, so leaving the field unchanged does no
    // work. With 10 on entry and 12 on exit the items are updated and 12 is remembered; a second
    // exit with 12 stops here. With no items the remembered code stays as it was.
    const int assessor = int(oc.fieldByName(QStringLiteral("Código Assessor"))->asInteger());
    if (assessor == vAssessorAnterior || !paginaItens_->Q_Item_Ordem_Compra_Gado.isActive()
        || paginaItens_->Q_Item_Ordem_Compra_Gado.isEmpty())
        return;
    vAssessorAnterior = assessor;
    paginaItens_->AtualizaAliquotaComissao(comissao);
}

void TF_OrdemCompraDetalhe::AtivaEntidade(double codigo)
{
    // The opening asks for the owner twice (its Funrural rate, its check); nothing between
    // changes it.
    if (abrindo_ && entidadeLida_ == codigo && Q_Entidade.isActive())
        return;
    // The query is closed before its parameter changes, then opened for the new code. Q_Entidade
    // is shared by the assessor, owner and receiving owner checks, so each of them must call this
    // method before it reads ID_ENTIDADE or NOME.
    Q_Entidade.close();
    Q_Entidade.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(codigo);
    Q_Entidade.open();
    // Outside the opening the code is stored as -1, which makes a later call read again. A change
    // made to the entity while the window is open is thus seen the next time a field is left.
    entidadeLida_ = abrindo_ ? codigo : -1;
}

void TF_OrdemCompraDetalhe::DigitaValorComissao()
{
    paginaLotes_->MostraValorComissao(digita_comissao);
}

// Enables or disables the assessor, owner, property and slaughter-responsible fields with their
// buttons. It acts only when APROVACAO_ORDEM_COMPRA is 1; with another setting the controls keep
// their state, even when called with true.
void TF_OrdemCompraDetalhe::HabilitaCamposAprovacao(bool habilita)
{
    if (parametro("APROVACAO_ORDEM_COMPRA") != 1)
        return;
    for (QWidget *c : {static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(DBEdit2),
                       static_cast<QWidget *>(DBEdit3), static_cast<QWidget *>(SpeedButton12),
                       static_cast<QWidget *>(SpeedButton9), static_cast<QWidget *>(SpeedButton10),
                       static_cast<QWidget *>(DBEDT_ResponsavelAbate),
                       static_cast<QWidget *>(BTN_ResponsavelAbate)})
        korva::setEnabled(c, habilita);
}

// True when the entity has a relationship row of the given type. The type is named by a column of
// Q_Tipo_Entidade, "Assessor" or "Proprietario" in these handlers, and not by its id.
bool TF_OrdemCompraDetalhe::entidadeTemTipo(double idEntidade, const char *tipo)
{
    korva::Query q;
    consultaTipoEntidade(q, idEntidade, tipo);
    q.open();
    return !q.isEmpty();
}

// Prepares the type check but does not open it, so the caller can either run it at once, as
// entidadeTemTipo() does, or send it ahead with other reads, as DBEdit1Exit() does.
void TF_OrdemCompraDetalhe::consultaTipoEntidade(korva::Query &q, double idEntidade,
                                                 const char *tipo)
{
    // The type ids are read on first use and the data set stays open afterwards. The search
    // buttons take their filter from the same row and use type 0 as long as it is closed.
    if (!Q_Tipo_Entidade.isActive()) {
        Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).setAsInteger(6);
        Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).setAsInteger(5);
        Q_Tipo_Entidade.open();
    }
    preparaConsulta(q, {
        QStringLiteral("select 1 from korva_ven.relacionamento_entidade"),
        QStringLiteral(" where id_entidade = :ID_ENTIDADE and id_tipo_entidade = :TIPO"),
    });
    q.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(idEntidade);
    // The value of the named column becomes the type to look for. The name is converted as
    // Latin-1, which suits plain ASCII column names; an accented name in UTF-8 would come out
    // garbled.
    q.paramByName(QStringLiteral("TIPO"))
        .setValue(Q_Tipo_Entidade.fieldByName(QString::fromLatin1(tipo))->value());
}

// ---- assessor -------------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit1Enter(QObject *)
{
    // The starting point for AtualizaAliquotaComissaoItens(), which compares the code on exit with
    // this one to see whether the assessor has changed.
    vAssessorAnterior = int(ordem().fieldByName(QStringLiteral("Código Assessor"))->asInteger());
}

// Checks the assessor in steps: find the entity by code, store its id, check that it is active,
// check that it is an assessor, then read its commission method. The name is written only after
// the checks pass, and the commission of the items comes last because it depends on the accepted
// code.
void TF_OrdemCompraDetalhe::DBEdit1Exit(QObject *)
{
    editaOrdem();
    korva::Query &oc = ordem();
    // Reset before any check, so an empty, inactive or invalid assessor cannot leave the flag of
    // the previous one set.
    digita_comissao = false;
    korva::Field *codigo = oc.fieldByName(QStringLiteral("Código Assessor"));
    // The checks below read the entity by its code, then by its id. With the assessor the row
    // already names, they go together: each read below takes its rows when its values are
    // still the ones sent (the same assessor), else it reads on its own.
    const korva::Field *idAnterior = oc.fieldByName(QStringLiteral("ID_ENTIDADE_ACESSOR"));
    // These queries are declared before the guard further down. Locals are destroyed in reverse
    // order, so the guard runs while the queries it refers to still exist.
    std::unique_ptr<korva::Query> ativa;
    korva::Query tipoEntidade;
    korva::Query tipo;
    preparaConsulta(tipo, {
        QStringLiteral("select t.metodo_calculo from korva_pec.assessor_pecuario a"),
        QStringLiteral("  join korva_pec.tipo_comissao t on t.id_tipo_comissao = a.id_tipo_comissao"),
        QStringLiteral(" where a.id_entidade = :ID"),
    });
    std::vector<korva::Query *> antecipadas;
    // Stays empty when the row has no code or no entity id. In that case nothing is sent ahead and
    // ativa is null, so mesmo() must be asked before ativa is dereferenced.
    std::optional<double> idLido;
    if (!codigo->isNull() && !idAnterior->isNull()) {
        const double id = idAnterior->asFloat();
        idLido = id;
        Q_Entidade.paramByName(QStringLiteral("CODIGO_ENTIDADE")).setAsFloat(codigo->asFloat());
        ativa = ConsultaEntidadeAtiva(id);
        consultaTipoEntidade(tipoEntidade, id, "Assessor");
        tipo.paramByName(QStringLiteral("ID")).setAsFloat(id);
        antecipadas = {&Q_Entidade, ativa.get(), &tipoEntidade, &tipo};
        korva::Query::readAhead(antecipadas);
    }
    // Drops reads sent ahead but not used, on every way out, including an exception. That happens
    // when the code now belongs to another entity, or when an early return skips the later reads.
    const auto esquece = qScopeGuard([&antecipadas] { korva::Query::forgetReadAhead(antecipadas); });
    const auto mesmo = [&](double id) { return idLido && *idLido == id; };
    if (codigo->isNull()) {
        oc.fieldByName(QStringLiteral("ID_ENTIDADE_ACESSOR"))->clear();
    } else {
        AtivaEntidade(codigo->asFloat());
        // An unknown code empties the id, so the row does not keep the id of the previous assessor
        // beside a new code.
        oc.fieldByName(QStringLiteral("ID_ENTIDADE_ACESSOR"))
            ->setValue(Q_Entidade.isEmpty() ? QVariant()
                                            : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE"))->value());
    }
    if (nuloOuZero(codigo)) {
        oc.fieldByName(QStringLiteral("Assessor Pecuário"))->clear();
        return;
    }
    const double id = oc.fieldByName(QStringLiteral("ID_ENTIDADE_ACESSOR"))->asFloat();
    // For the entity the row already named, the query sent ahead is evaluated; for any other id
    // the check does its own read. If the row held id 40 and the typed code leads to 41, mesmo(41)
    // is false and the prepared query is not touched.
    if ((mesmo(id) ? EntidadeAtiva(*ativa) : EntidadeAtiva(id)) != 1) {
        erro(tr("Atenção! Esse Assessor Pecuário encontra-se inativado no Sistema. Verificar o "
                "Cadastro de Entidades! "));
        abortaEm(DBEdit1);
    }
    // The same choice for the type check: the prepared query is opened only if it was built for
    // this id, since its parameters still carry the id the row had on entry.
    const auto ehAssessor = [&] {
        if (!mesmo(id))
            return entidadeTemTipo(id, "Assessor");
        tipoEntidade.open();
        return !tipoEntidade.isEmpty();
    };
    if (ehAssessor()) {
        // The name comes from the Q_Entidade row that AtivaEntidade() found by code above, so
        // nothing in between may reopen that query for another entity.
        oc.fieldByName(QStringLiteral("Assessor Pecuário"))
            ->setAsString(Q_Entidade.fieldByName(QStringLiteral("NOME"))->asString());
    } else {
        // A wrong type is refused without an abort: code, id and name are emptied together, the
        // focus is sent back to the field, and the return skips the commission steps.
        informa(tr("O Código selecionado não é um assessor valido! "));
        codigo->clear();
        oc.fieldByName(QStringLiteral("ID_ENTIDADE_ACESSOR"))->clear();
        oc.fieldByName(QStringLiteral("Assessor Pecuário"))->clear();
        setActiveControlLater(DBEdit1);
        return;
    }
    // Set for both paths. For the same assessor this is the value already sent, so the read ahead
    // still applies; for another one the query runs with the new id.
    tipo.paramByName(QStringLiteral("ID")).setAsFloat(id);
    tipo.open();
    // Method F means the commission value is typed in. The flag must be settled before
    // DigitaValorComissao(), which passes it on to the lots page. An assessor without a commission
    // type leaves it false.
    digita_comissao = !tipo.isEmpty()
                      && tipo.fieldByName(QStringLiteral("metodo_calculo"))->asString() == QLatin1String("F");
    DigitaValorComissao();
    AtualizaAliquotaComissaoItens();
}

void TF_OrdemCompraDetalhe::DBEdit1KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    teclaPesquisa(key, SpeedButton12);
}

void TF_OrdemCompraDetalhe::SpeedButton12Click(QObject *)
{
    setActiveControl(DBEdit1);
    const QVariant tipo = Q_Tipo_Entidade.isActive()
                              ? Q_Tipo_Entidade.fieldByName(QStringLiteral("Assessor"))->value()
                              : QVariant(0);
    // The type goes into the SQL text as a whole number through toLongLong(), so a null type
    // becomes 0 and the statement stays well formed. A null result means nothing was chosen, and
    // the order is left untouched.
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.cpf_cnpj "
                       "\"CPF_CNPJ\" from korva_ven.v_entidade e join korva_ven.relacionamento_entidade r "
                       "on r.id_entidade = e.id_entidade where r.id_tipo_entidade = %1")
            .arg(tipo.toLongLong()),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    editaOrdem();
    ordem().fieldByName(QStringLiteral("Código Assessor"))->setValue(escolha);
    // Writing the field from code is not the same as leaving the control, so the exit handler is
    // called directly. The chosen code thus passes the same checks as a typed one. The other
    // search buttons do the same.
    DBEdit1Exit(DBEdit1);
}

// ---- owner ----------------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit2Exit(QObject *)
{
    editaOrdem();
    korva::Query &oc = ordem();
    korva::Field *codigo = oc.fieldByName(QStringLiteral("Código Pecuarista"));
    if (!codigo->isNull()) {
        AtivaEntidade(codigo->asFloat());
        const QVariant id = Q_Entidade.isEmpty()
                                ? QVariant()
                                : Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE"))->value();
        // Two columns of the order name the owner and get the same id, or null for an unknown
        // code. They are filled before VerificaCartaoAssinatura() and before the active check,
        // which reads the id back from the row.
        oc.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->setValue(id);
        oc.fieldByName(QStringLiteral("ID_PECUARISTA"))->setValue(id);
        VerificaCartaoAssinatura();
    }
    if (nuloOuZero(codigo)) {
        oc.fieldByName(QStringLiteral("Pecuarista"))->clear();
    } else {
        const double id = oc.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->asFloat();
        if (EntidadeAtiva(id) != 1) {
            erro(tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. Verificar o "
                    "Cadastro de Entidades! "));
            abortaEm(DBEdit2);
        }
        const QString nome = Q_Entidade.fieldByName(QStringLiteral("NOME"))->asString();
        if (entidadeTemTipo(id, "Proprietario")) {
            oc.fieldByName(QStringLiteral("Pecuarista"))->setAsString(nome);
        } else {
            informa(tr("O Código selecionado não é um pecuarista válido! "));
            setActiveControlLater(DBEdit2);
            oc.fieldByName(QStringLiteral("Pecuarista"))->clear();
        }
        korva::Query pecuarista;
        preparaConsulta(pecuarista, {
            QStringLiteral("select previdencia_contribuicao, destaca_funrural, tipo_pessoa"),
            QStringLiteral("  from korva_pec.pecuarista where id_entidade = :ID"),
        });
        pecuarista.paramByName(QStringLiteral("ID")).setAsFloat(id);
        pecuarista.open();
        if (!pecuarista.isEmpty()) {
            const QString previdencia =
                pecuarista.fieldByName(QStringLiteral("previdencia_contribuicao"))->asString();
            oc.fieldByName(QStringLiteral("PREVIDENCIA"))
                ->setAsString(previdencia == QLatin1String("I")   ? QStringLiteral("Contribuinte Individual")
                              : previdencia == QLatin1String("S") ? QStringLiteral("Segurado Especial")
                                                                  : QStringLiteral("Não Informado"));
            korva::Field *funrural = oc.fieldByName(QStringLiteral("Funrural"));
            // An owner that does not detach Funrural has the check box hidden and the value forced
            // to 0, so a 1 left by the previous owner cannot stay behind a control the user no
            // longer sees.
            if (pecuarista.fieldByName(QStringLiteral("destaca_funrural"))->asInteger() != 1) {
                korva::setVisible(DBCheckBox4, false);
                funrural->setAsInteger(0);
            } else {
                korva::setVisible(DBCheckBox4, true);
                const bool novo = oc.state() == korva::DataSetState::Insert;
                const QVariant antes = codigo->oldValue();
                // The default is set only on a new order or when the owner differs from the stored
                // one, so a choice made by the user survives merely passing through the field. On
                // a saved order of owner 50, leaving with 50 keeps the value; changing to 51 sets
                // 0 for person type F and 1 for any other.
                if (novo || antes != codigo->value()) {
                    const bool fisica = pecuarista.fieldByName(QStringLiteral("tipo_pessoa"))->asString()
                                        == QLatin1String("F");
                    funrural->setAsInteger(fisica ? 0 : 1);
                }
            }
        }
        // Runs after the owner's columns are filled, since the message quotes the code and name
        // from the row. A refusal goes through abortaEm() back to the owner field.
        if (!F_OrdemCompra->validarOCTerceiro()) {
            korva::dialogs().message(
                korva::MessageKind::Warning,
                tr("É Necessário Cadastrar um Almoxarifado do tipo \"Estoque de Terceiro\" para o "
                   "Pecuarista %1 - %2")
                    .arg(codigo->asString(), oc.fieldByName(QStringLiteral("Pecuarista"))->asString()),
                korva::MessageButtons::Ok);
            abortaEm(DBEdit2);
        }
    }
    // Also runs when the owner was emptied, because this line stands outside both branches.
    AtualizaResponsavelAbate(oc.fieldByName(QStringLiteral("TIPO_ABATE"))->asString());
}

void TF_OrdemCompraDetalhe::DBEdit2KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    teclaPesquisa(key, SpeedButton9);
}

void TF_OrdemCompraDetalhe::SpeedButton9Click(QObject *)
{
    setActiveControl(DBEdit2);
    const QVariant tipo = Q_Tipo_Entidade.isActive()
                              ? Q_Tipo_Entidade.fieldByName(QStringLiteral("Proprietario"))->value()
                              : QVariant(0);
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.cpf_cnpj "
                       "\"CPF_CNPJ\" from korva_ven.v_entidade e join korva_ven.relacionamento_entidade r "
                       "on r.id_entidade = e.id_entidade join korva_pec.pecuarista p "
                       "on p.id_entidade = e.id_entidade where r.id_tipo_entidade = %1")
            .arg(tipo.toLongLong()),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    editaOrdem();
    ordem().fieldByName(QStringLiteral("Código Pecuarista"))->setValue(escolha);
    DBEdit2Exit(DBEdit2);
}

// ---- property -------------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit3Enter(QObject *)
{
    // Holds the property id as text, not a state. DBEdit3Exit() compares it with GuardaSaidaUF to
    // detect a change of property.
    GuardaEntradaUF = ordem().fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->asString();
}

// Validates the property, copies its data to the order, reprices the items if the property
// changed, and works out the distances. The order matters: the price update needs the state copied
// from the property, and the total needs the final distances.
void TF_OrdemCompraDetalhe::DBEdit3Exit(QObject *)
{
    editaOrdem();
    korva::Query &oc = ordem();
    korva::Field *propriedade = oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"));
    if (nuloOuZero(propriedade)) {
        for (const char *c : {"Propriedade Rural", "Cidade", "UF", "Distância Asfalto",
                              "Distância Terra", "Distância Total"})
            oc.fieldByName(QString::fromUtf8(c))->clear();
    } else {
        // A refused code stays in the field for the user to correct; the name beside it is
        // emptied, so the field and its name never show two different properties.
        if (!F_OrdemCompra->ValidaPropriedade(
                oc.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->asFloat(),
                propriedade->asFloat())) {
            oc.fieldByName(QStringLiteral("Propriedade Rural"))->clear();
            abortaEm(DBEdit3);
        }
        // The property's latest block entry; a block approved anyway lets it through.
        korva::Query bloqueio;
        // Only the newest history entry counts. A newest entry B with approval A passes, and so
        // does an old B followed by another situation; B with any other approval is refused. The
        // coalesce turns a missing approval into a blank, which counts as not approved.
        preparaConsulta(bloqueio, {
            QStringLiteral("select situacao, coalesce(situacao_aprovacao, ' ') situacao_aprovacao, motivo"),
            QStringLiteral("  from korva_pec.historico_bloqueio_propriedade"),
            QStringLiteral(" where id_propriedade_rural = :id_propriedade_rural"),
            QStringLiteral(" order by data desc limit 1"),
        });
        bloqueio.paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(propriedade->asFloat());
        bloqueio.open();
        if (!bloqueio.isEmpty() && bloqueio.fieldByName(QStringLiteral("situacao"))->asString() == QLatin1String("B")
            && bloqueio.fieldByName(QStringLiteral("situacao_aprovacao"))->asString() != QLatin1String("A")) {
            korva::dialogs().message(korva::MessageKind::Warning,
                                     tr("Atenção! Propriedade Rural Bloqueada!\rMotivo: %1")
                                         .arg(bloqueio.fieldByName(QStringLiteral("motivo"))->asString()),
                                     korva::MessageButtons::Ok, tr("Atenção"));
            oc.fieldByName(QStringLiteral("Propriedade Rural"))->clear();
            abortaEm(DBEdit3);
        }
        korva::Query dados;
        // The left joins keep the property's row even without a postal code, city or distance. The
        // company test stands in the join condition and not in the where clause, so a property
        // with distances for other companies only is still found, with both distances 0.
        preparaConsulta(dados, {
            QStringLiteral("select /*PRG# 3362*/ pr.descricao, ci.nome cidade, pr.numero_car, ci.uf,"),
            QStringLiteral("       pr.latitude, pr.longitude,"),
            QStringLiteral("       coalesce(d.distancia_asfalto, 0) asfalto, coalesce(d.distancia_terra, 0) terra"),
            QStringLiteral("  from korva_pec.propriedade_rural pr"),
            QStringLiteral("  left join korva_fin.cep ce on ce.cep = pr.cep"),
            QStringLiteral("  left join korva_fin.cidade ci on ci.codigo_cidade = ce.codigo_cidade"),
            QStringLiteral("  left join korva_pec.propriedade_rural_distancia d"),
            QStringLiteral("    on d.id_propriedade_rural = pr.id_propriedade_rural and d.codigo_empresa = :EMPRESA"),
            QStringLiteral(" where pr.id_propriedade_rural = :ID"),
        });
        dados.paramByName(QStringLiteral("ID")).setAsFloat(propriedade->asFloat());
        dados.paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresaOrdem());
        dados.open();
        if (!dados.isEmpty()) {
            oc.fieldByName(QStringLiteral("Propriedade Rural"))
                ->setValue(dados.fieldByName(QStringLiteral("descricao"))->value());
            oc.fieldByName(QStringLiteral("Cidade"))->setValue(dados.fieldByName(QStringLiteral("cidade"))->value());
            oc.fieldByName(QStringLiteral("NUMERO_CAR"))
                ->setValue(dados.fieldByName(QStringLiteral("numero_car"))->value());
            oc.fieldByName(QStringLiteral("UF"))->setValue(dados.fieldByName(QStringLiteral("uf"))->value());
            oc.fieldByName(QStringLiteral("LATITUDE"))->setValue(dados.fieldByName(QStringLiteral("latitude"))->value());
            oc.fieldByName(QStringLiteral("LONGITUDE"))
                ->setValue(dados.fieldByName(QStringLiteral("longitude"))->value());
            oc.fieldByName(QStringLiteral("Distância Asfalto"))
                ->setValue(dados.fieldByName(QStringLiteral("asfalto"))->value());
            oc.fieldByName(QStringLiteral("Distância Terra"))
                ->setValue(dados.fieldByName(QStringLiteral("terra"))->value());
        }
        // Reached only by a property that passed the checks, so the exit id names an accepted
        // property.
        GuardaSaidaUF = propriedade->asString();
        reabre(Q_PropriedadeRural, "ID_PROPRIEDADE_RURAL", propriedade->value());
    }

    // A new property: the items take the tax-table value of its state (copied by the server).
    if (GuardaEntradaUF != GuardaSaidaUF && paginaItens_->Q_Item_Ordem_Compra_Gado.isActive()) {
        // Ids are compared as text: 15 on entry and 22 on exit reprice the items, 15 and 15 do
        // not. The update covers all items of the order, and an item whose species has no
        // tax-table value for the state gets null.
        korva::Query pauta;
        preparaConsulta(pauta, {
            QStringLiteral("update /*PRG# 3362*/ korva_pec.item_ordem_compra_gado i"),
            QStringLiteral("   set valor_pauta = (select p.valor from korva_pec.pauta_compra_gado p"),
            QStringLiteral("                       where p.uf = :UF and p.id_especie_gado = i.id_especie_gado)"),
            QStringLiteral(" where i.id_ordem_compra_gado = :ID_ORDEM_COMPRA_GADO"),
        });
        // The state is read from the order row, which holds the value just copied from the
        // property and need not be posted yet. The items are updated on the server directly, hence
        // AtivaQuery() afterwards.
        pauta.paramByName(QStringLiteral("UF")).setValue(oc.fieldByName(QStringLiteral("UF"))->value());
        pauta.paramByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setAsFloat(numeroOrdem());
        pauta.execute();
        AtivaQuery();
    }

    if (ordemEmEdicao()) {
        // While the order is being edited these distances replace the ones copied above. They are
        // read for the company of F_OrdemCompra->EmpresaLinha(), whereas the earlier read used
        // empresaOrdem(). The total must therefore be computed after this step.
        Q_RetornaKM.close();
        Q_RetornaKM.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(propriedade->value());
        Q_RetornaKM.paramByName(QStringLiteral("EMPRESA")).setAsFloat(F_OrdemCompra->EmpresaLinha());
        Q_RetornaKM.open();
        oc.fieldByName(QStringLiteral("Distância Terra"))->setValue(Q_RetornaKM.fieldByName(QStringLiteral("terra"))->value());
        oc.fieldByName(QStringLiteral("Distância Asfalto"))
            ->setValue(Q_RetornaKM.fieldByName(QStringLiteral("asfalto"))->value());
    }
    // The sum is the server's: the client adds no distances in binary floating point.
    korva::Query total;
    // Each missing distance counts as 0: 12.5 of earth road and no asphalt give 12.5, and two
    // nulls give 0 and not null.
    preparaConsulta(total, {QStringLiteral(
        "select coalesce(CAST(:T AS numeric), 0) + coalesce(CAST(:A AS numeric), 0) total")});
    total.paramByName(QStringLiteral("T")).setValue(oc.fieldByName(QStringLiteral("Distância Terra"))->value());
    total.paramByName(QStringLiteral("A")).setValue(oc.fieldByName(QStringLiteral("Distância Asfalto"))->value());
    total.open();
    // Without a property and outside editing, the total stays empty as cleared above; otherwise
    // the 0 computed from two nulls would be written there.
    if (nuloOuZero(propriedade) && !ordemEmEdicao())
        return;
    oc.fieldByName(QStringLiteral("Distância Total"))->setValue(total.fieldByName(QStringLiteral("total"))->value());
}

void TF_OrdemCompraDetalhe::DBEdit3KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    teclaPesquisa(key, SpeedButton10);
}

void TF_OrdemCompraDetalhe::SpeedButton10Click(QObject *)
{
    setActiveControl(DBEdit3);
    // Cleared after the focus has moved, so an id stored by DBEdit3Enter() on that move is dropped
    // as well. With an empty entry id, any property accepted after the search differs from it and
    // reprices the items, even if it is the one the order already had.
    GuardaEntradaUF.clear();
    GuardaSaidaUF.clear();
    korva::Query &oc = ordem();
    // The owner's id is printed in fixed notation without decimals, because the default number
    // format can switch a large id to exponent form. Properties whose newest entry is a block are
    // left out even if the block was approved; typing such a code in the field is accepted. A
    // property without history is offered.
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select p.id_propriedade_rural \"Propriedade Rural\", p.descricao \"Descrição\", "
                       "p.cep \"Cep\", ce.logradouro \"Endereço\", '' \"Telefone\" "
                       "from korva_pec.propriedade_rural p left join korva_fin.cep ce on ce.cep = p.cep "
                       "where p.id_entidade_proprietario = %1 and (select count(*) from "
                       "(select h.situacao from korva_pec.historico_bloqueio_propriedade h "
                       "where h.id_propriedade_rural = p.id_propriedade_rural order by h.data desc limit 1) u "
                       "where u.situacao = 'B') = 0")
            .arg(oc.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO"))->asFloat(), 0, 'f', 0),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    editaOrdem();
    oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))->setValue(escolha);
    DBEdit3Exit(DBEdit3);
}

// ---- buyer ----------------------------------------------------------------------------------------

void TF_OrdemCompraDetalhe::DBEdit7Exit(QObject *)
{
    // Unlike the other header fields, leaving the buyer field does not call editaOrdem(): outside
    // editing it does nothing at all.
    if (!ordemEmEdicao())
        return;
    korva::Query &oc = ordem();
    korva::Field *codigo = oc.fieldByName(QStringLiteral("Código Funcionário"));
    if (nuloOuZero(codigo)) {
        oc.fieldByName(QStringLiteral("Comprador Ordem Compra"))->clear();
        return;
    }
    korva::Query funcionario;
    preparaConsulta(funcionario, {
        QStringLiteral("select /*PRG# 3362*/ nome, id_entidade from korva_rh.funcionario"),
        QStringLiteral(" where codigo_funcionario = :CODIGO"),
    });
    funcionario.paramByName(QStringLiteral("CODIGO")).setValue(codigo->value());
    funcionario.open();
    // An unknown employee code is emptied together with the name, and the focus goes back to the
    // field without an abort.
    if (funcionario.isEmpty()) {
        informa(tr("O Código selecionado não é um Funcionário Comprador válido! "));
        codigo->clear();
        oc.fieldByName(QStringLiteral("Comprador Ordem Compra"))->clear();
        setActiveControlLater(DBEdit7);
        return;
    }
    oc.fieldByName(QStringLiteral("Comprador Ordem Compra"))
        ->setAsString(funcionario.fieldByName(QStringLiteral("nome"))->asString());
    // The active check needs the employee's entity id, not the employee code, so it follows the
    // lookup. The name is already in the row when an inactive buyer is refused.
    if (EntidadeAtiva(funcionario.fieldByName(QStringLiteral("id_entidade"))->asFloat()) != 1) {
        erro(tr("Atenção! Esse Comprador encontra-se inativado no Sistema. Verificar o Cadastro de "
                "Entidades! "));
        abortaEm(DBEdit7);
    }
}

void TF_OrdemCompraDetalhe::DBEdit7KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    teclaPesquisa(key, SpeedButton14);
}

void TF_OrdemCompraDetalhe::SpeedButton14Click(QObject *)
{
    // This search form keeps its query between uses, so it is closed before the SQL is replaced.
    F_PesquisaGlobal->Query.close();
    F_PesquisaGlobal->Query.sql().setLines({
        QStringLiteral("Select /*PRG #1754*/  f.nome \"Nome\", f.codigo_funcionario \"Código\" "),
        QStringLiteral("  from korva_rh.funcionario f"),
        QStringLiteral(" where f.data_demissao is null"),
        QStringLiteral("   and exists (select 1 from korva_ven.v_entidade v where v.id_entidade = f.id_entidade)"),
        QStringLiteral("   and upper(f.nome) like upper(:wordsearch)"),
    });
    // Column 2 of the select is the employee code, the value stored in the order. Changing the
    // order of the selected columns means changing this number too.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant escolha = F_PesquisaGlobal->Open();
    if (escolha.isNull())
        return;
    editaOrdem();
    ordem().fieldByName(QStringLiteral("Código Funcionário"))->setValue(escolha);
    DBEdit7Exit(DBEdit7);
}

// ---- receiving owner and property (the inner tab "Propriedade Recebimento": fields of the
//      order row, validated like the header's owner and property)

void TF_OrdemCompraDetalhe::btnPecuaristaRecebClick(QObject *)
{
    // The field sits on an inner tab and may be unable to take the focus, so this is tested first;
    // the header's search buttons set the focus without asking.
    if (korva::canFocus(edtPecuaristaReceb))
        setActiveControl(edtPecuaristaReceb);
    const QVariant tipo = Q_Tipo_Entidade.isActive()
                              ? Q_Tipo_Entidade.fieldByName(QStringLiteral("Proprietario"))->value()
                              : QVariant(0);
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "select distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.cpf_cnpj "
            "\"CPF_CNPJ\" from korva_ven.v_entidade e join korva_ven.relacionamento_entidade r "
            "on r.id_entidade = e.id_entidade join korva_pec.pecuarista p "
            "on p.id_entidade = e.id_entidade where r.id_tipo_entidade = %1")
            .arg(tipo.toLongLong()),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    editaOrdem();
    ordem().fieldByName(QStringLiteral("CODIGO_ENTIDADE_RECEB"))->setValue(escolha);
    edtPecuaristaRecebExit(edtPecuaristaReceb);
}

// The counterpart of DBEdit2Exit() for the receiving owner: it resolves the code to an entity id,
// then checks that the entity is active and is an owner. It sets only the receiving id and name
// and leaves Funrural and the other owner data alone.
void TF_OrdemCompraDetalhe::edtPecuaristaRecebExit(QObject *)
{
    editaOrdem();
    korva::Query &oc = ordem();
    const korva::Field *codigo = oc.fieldByName(QStringLiteral("CODIGO_ENTIDADE_RECEB"));
    korva::Field *id = oc.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO_RECEB"));
    korva::Field *nome = oc.fieldByName(QStringLiteral("NOME_ENTIDADE_RECEB"));
    if (!codigo->isNull()) {
        AtivaEntidade(codigo->asFloat());
        if (Q_Entidade.isEmpty())
            id->clear();
        else
            id->setValue(Q_Entidade.fieldByName(QStringLiteral("ID_ENTIDADE"))->value());
    }
    // This also covers a code that is not null but blank or 0, for which the lookup above has
    // already run; whatever id it stored is cleared here along with the name.
    if (vazioOuZero(codigo)) {
        nome->clear();
        id->clear();
        return;
    }
    // A code that found no entity has a null id, which is passed on as 0.
    const double idEntidade = id->isNull() ? 0 : id->asFloat();
    if (EntidadeAtiva(idEntidade) != 1) {
        korva::dialogs().message(korva::MessageKind::Error,
                                 tr("Atenção! Esse Pecuarista encontra-se inativado no Sistema. "
                                    "Verificar o Cadastro de Entidades! "),
                                 korva::MessageButtons::Ok);
        abortaEm(edtPecuaristaReceb);
    }
    if (entidadeTemTipo(idEntidade, "Proprietario")) {
        nome->setAsString(Q_Entidade.fieldByName(QStringLiteral("NOME"))->asString());
        return;
    }
    korva::dialogs().message(korva::MessageKind::Information,
                             tr("O Código selecionado não é um pecuarista válido! "),
                             korva::MessageButtons::Ok);
    if (korva::canFocus(edtPecuaristaReceb))
        setActiveControl(edtPecuaristaReceb);
    nome->clear();
}

void TF_OrdemCompraDetalhe::edtPecuaristaRecebKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && korva::isEnabled(btnPecuaristaReceb))
        korva::click(btnPecuaristaReceb);
}

void TF_OrdemCompraDetalhe::btnPropriedadeRecebClick(QObject *)
{
    if (korva::canFocus(edtPropriedadeReceb))
        setActiveControl(edtPropriedadeReceb);
    korva::Query &oc = ordem();
    // The property list is filtered by the receiving owner, so without one there is nothing to
    // search. After the warning the handler is ended by abortSilently(), before the search opens.
    if (oc.fieldByName(QStringLiteral("CODIGO_ENTIDADE_RECEB"))->asFloat() == 0) {
        avisoReceb(tr("Informe o pecuarista!!"));
        korva::abortSilently();
    }
    // Properties whose latest block-history entry is a block are not offered.
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral(
            "select p.id_propriedade_rural \"Propriedade Rural\", p.descricao \"Descrição\", "
            "p.cep \"Cep\", ce.logradouro \"Endereço\", '' \"Telefone\" "
            "from korva_pec.propriedade_rural p left join korva_fin.cep ce on ce.cep = p.cep "
            "where p.id_entidade_proprietario = %1 and not exists (select 1 from "
            "(select h.situacao from korva_pec.historico_bloqueio_propriedade h "
            "where h.id_propriedade_rural = p.id_propriedade_rural order by h.data desc limit 1) u "
            "where u.situacao = 'B')")
            .arg(oc.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO_RECEB"))->asFloat(), 0,
                 'f', 0),
        1, 2, 3, pgWordSearch);
    if (escolha.isNull())
        return;
    editaOrdem();
    oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB"))->setValue(escolha);
    edtPropriedadeRecebExit(edtPropriedadeReceb);
}

// Checks that the property suits the receiving owner, then that it is not blocked, and only then
// fetches its description. Unlike DBEdit3Exit(), it copies no city, state or distances and does
// not touch the items' prices.
void TF_OrdemCompraDetalhe::edtPropriedadeRecebExit(QObject *)
{
    editaOrdem();
    korva::Query &oc = ordem();
    const korva::Field *propriedade = oc.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB"));
    korva::Field *descricao = oc.fieldByName(QStringLiteral("DESC_PROPRIEDADE_RECEBIMENTO"));
    if (vazioOuZero(propriedade)) {
        descricao->clear();
        return;
    }
    if (!F_OrdemCompra->ValidaPropriedade(
            oc.fieldByName(QStringLiteral("ID_ENTIDADE_PROPRIETARIO_RECEB"))->asFloat(),
            propriedade->asFloat()))
        abortaEm(edtPropriedadeReceb);
    // This query belongs to the F_OrdemCompra window and is not a local one, so it is closed and
    // opened again for this property. Its rows stay loaded there after the handler ends.
    korva::Query &situacao = F_OrdemCompra->Q_VerificaSituacao;
    situacao.close();
    situacao.paramByName(QStringLiteral("id_propriedade_rural")).setAsFloat(propriedade->asFloat());
    situacao.open();
    // No row means no block. A block with approval A passes, as it does for the header's property.
    if (!situacao.isEmpty()
        && situacao.fieldByName(QStringLiteral("Tipo"))->asString() == QLatin1String("B")
        && situacao.fieldByName(QStringLiteral("SITUACAO_APROVACAO"))->asString()
               != QLatin1String("A")) {
        avisoReceb(tr("Atenção! Propriedade Rural Bloqueada!\rMotivo: ")
                  + situacao.fieldByName(QStringLiteral("Motivo"))->asString(),
              tr("Atenção"));
        abortaEm(edtPropriedadeReceb);
    }
    const QVariant texto
        = BuscaValor(QStringLiteral("korva_pec.propriedade_rural"), QStringLiteral("descricao"),
                     QStringLiteral("id_propriedade_rural"), {}, propriedade->value());
    // A null is handled apart because its text form is an empty string: the field is meant to
    // become null, not to hold an empty text.
    if (texto.isNull())
        descricao->clear();
    else
        descricao->setAsString(texto.toString());
}

void TF_OrdemCompraDetalhe::edtPropriedadeRecebKeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3 && korva::isEnabled(btnPropriedadeReceb))
        korva::click(btnPropriedadeReceb);
}
