/*
 * Collects search criteria from the dialog and runs them on the register that owns it, by binding
 * the parameters of that register's MainTable statement and reopening it. Leaving a code field
 * turns the typed code into an entity key, kept in assessor or proprietario, and the search sends
 * these keys, not the codes. FormShow must run before the code fields are used, because it opens
 * the query that gives the entity type keys. The owner and the invoice supplier share the one
 * proprietario key, so filling either field locks the other.
 */
#include "U_OrdemCompraPesquisa.h"

#include "U_OrdemCompra.h"
#include "U_OrdemCompraReprogramar.h"
#include "U_PesquisaGlobal5.h"
#include "clock.h"
#include "funcoes_controles.h"
#include "funcoes_globais.h"

#include "platform/db/field.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/form.h"
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QPalette>

namespace {

// These texts are also the column aliases in Q_Tipo_Entidade, since tipoEntidade looks the column
// up by this name. Changing one here without its alias in the SQL breaks the lookup.
constexpr const char *TipoAssessor = "Assessor";
constexpr const char *TipoPecuarista = "Pecuarista";

} // namespace

TF_OrdemCompraPesquisa::TF_OrdemCompraPesquisa(QObject *owner) : TF_Pesquisa5(owner)
{
    inheritDesign(static_cast<Ui::TF_OrdemCompraPesquisa &>(*this), Panel_Client);
    PageControl1->setCurrentIndex(0);
    RecusaDataImpossivel(DataInicialEdit);
    RecusaDataImpossivel(DataFinalEdit);

    Q_Entidade.setName(QStringLiteral("Q_Entidade"));
    Q_Entidade.setDatabaseName(QStringLiteral("Data_Base"));
    Q_Entidade.sql().setLines({QStringLiteral("select id_entidade, codigo_entidade, nome"),
                               QStringLiteral("  from korva_ven.entidade"),
                               QStringLiteral(" where codigo_entidade = :codigo_entidade")});

    Q_EspecieGado.setName(QStringLiteral("Q_EspecieGado"));
    Q_EspecieGado.setDatabaseName(QStringLiteral("Data_Base"));
    // The added row with key 0 sorts first as long as the real keys are positive, so index 0 of
    // the list means every species.
    Q_EspecieGado.sql().setLines({QStringLiteral("select 0 id_especie_gado, '<Todas>' descricao"),
                                  QStringLiteral("union all"),
                                  QStringLiteral("select id_especie_gado, descricao"),
                                  QStringLiteral("  from korva_pec.especie_gado"),
                                  QStringLiteral(" order by 1")});

    Q_Tipo_Entidade.setName(QStringLiteral("Q_Tipo_Entidade"));
    Q_Tipo_Entidade.setDatabaseName(QStringLiteral("Data_Base"));
    Q_Tipo_Entidade.sql().setLines({
        QStringLiteral("select (select id_tipo_entidade from korva_ven.tipo_entidade"),
        QStringLiteral("         where codigo_tipo_entidade = :CODIGO_TIPO_ASSESSOR) \"Assessor\","),
        QStringLiteral("       (select id_tipo_entidade from korva_ven.tipo_entidade"),
        QStringLiteral("         where codigo_tipo_entidade = :CODIGO_TIPO_PECUARISTA) \"Pecuarista\""),
    });
}

// Gives null when the dialog has no owner or its owner is of another class, so the result has to
// be tested before use.
TF_OrdemCompra *TF_OrdemCompraPesquisa::registro() const
{
    return qobject_cast<TF_OrdemCompra *>(owner());
}

void TF_OrdemCompraPesquisa::FormShow(QObject *sender)
{
    TF_Pesquisa5::FormShow(sender);
    const QDate hoje = korva::Clock::now().date();
    MostraData(DataInicialEdit, hoje);
    MostraData(DataFinalEdit, hoje);
    carregaEspecies();
    DBLookupComboBox1->setCurrentIndex(0);
    // Resetting the code fields also puts the old keys out of use: assessor and proprietario keep
    // their last values, but the search reads them only beside a code other than zero.
    for (korva::TNumEdit *codigo : {NumEdit4, NumEdit5, NumEdit1})
        codigo->setValue(0);
    for (QLabel *nome : {LabelAssessor, LabelPecuarista, LabelPecuaristaNota})
        nome->clear();
    // Relations between entities and types are stored by key, so the two fixed type codes are
    // translated once per showing and read later through tipoEntidade.
    Q_Tipo_Entidade.close();
    Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_ASSESSOR")).setAsInteger(6);
    Q_Tipo_Entidade.paramByName(QStringLiteral("CODIGO_TIPO_PECUARISTA")).setAsInteger(5);
    Q_Tipo_Entidade.open();
}

void TF_OrdemCompraPesquisa::carregaEspecies()
{
    Q_EspecieGado.close();
    Q_EspecieGado.open();
    DBLookupComboBox1->clear();
    // Record numbers run from 1 to recordCount, so an empty result adds nothing. Each item carries
    // its species key as data, which the search sends in place of the description.
    for (int linha = 1; linha <= Q_EspecieGado.recordCount(); ++linha) {
        Q_EspecieGado.setRecNo(linha);
        DBLookupComboBox1->addItem(Q_EspecieGado.fieldByName(QStringLiteral("descricao"))->asString(),
                                   Q_EspecieGado.fieldByName(QStringLiteral("id_especie_gado"))->asFloat());
    }
}

double TF_OrdemCompraPesquisa::tipoEntidade(const char *tipo)
{
    // Without an open row the type key is 0, and the lookups then ask for entities related to type
    // 0.
    if (!Q_Tipo_Entidade.isActive() || Q_Tipo_Entidade.isEmpty())
        return 0;
    return Q_Tipo_Entidade.fieldByName(QString::fromLatin1(tipo))->asFloat();
}

void TF_OrdemCompraPesquisa::CheckBox7Click(QObject *)
{
    const bool marcado = CheckBox7->isChecked();
    for (QWidget *w : {static_cast<QWidget *>(RadioGroup1), static_cast<QWidget *>(DataInicialEdit),
                       static_cast<QWidget *>(DataFinalEdit)})
        w->setEnabled(marcado);
    // Ticking brings both dates back to today. Unticking passes an invalid QDate, which leaves the
    // search with no valid pair and makes it use the server's date.
    const QDate hoje = marcado ? korva::Clock::now().date() : QDate();
    MostraData(DataInicialEdit, hoje);
    MostraData(DataFinalEdit, hoje);
}

void TF_OrdemCompraPesquisa::Localizar1Click(QObject *sender)
{
    SpeedButton1Click(sender);
}

void TF_OrdemCompraPesquisa::SpeedButton1Click(QObject *)
{
    TF_OrdemCompra *r = registro();
    if (!r)
        return;
    // F9 searches without leaving the date edit: its date is checked here too.
    if (!ConfereData(DataInicialEdit) || !ConfereData(DataFinalEdit))
        return;
    korva::Query &t = *r->MainTable;
    const auto param = [&t](const char *nome) -> korva::Param & {
        return t.paramByName(QString::fromLatin1(nome));
    };
    // The statement is closed before its parameters change and opened again once the last one is
    // set, so the register's current rows are dropped even if the new search finds none.
    t.close();
    double linha = 0;
    if (r->Q_Empresa.isActive() && !r->Q_Empresa.isEmpty())
        linha = r->Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO"))->asFloat();
    param("EMPRESA").setAsFloat(r->EmpresaLinha());
    param("ID_LINHA_PRODUCAO").setAsFloat(linha);
    // The key outlives a field set back to zero, so the field's value decides whether it is sent.
    param("ASSESSOR").setAsFloat(NumEdit4->value() != 0 ? assessor : 0);
    param("PROPRIETARIO").setAsFloat(0);
    param("PROPRIETARIO_NOTA").setAsFloat(0);
    if (NumEdit5->value() != 0)
        param("PROPRIETARIO").setAsFloat(proprietario);
    // Both owner fields send the same key, and PROPRIETARIO_NOTA tells them apart. Key 812 typed
    // as owner sends 812 and 0; typed as invoice supplier it sends 812 and 1. If both fields held
    // a code, this later block would win.
    if (NumEdit1->value() != 0) {
        param("PROPRIETARIO").setAsFloat(proprietario);
        param("PROPRIETARIO_NOTA").setAsFloat(1);
    }
    param("ID_ESPECIE_GADO")
        .setAsFloat(DBLookupComboBox1->currentText().isEmpty()
                        ? 0
                        : DBLookupComboBox1->currentData().toDouble());
    param("ID_ORDEM_COMPRA_GADO").setAsFloat(NumEdit6->value());
    const QDate inicio = DataDigitada(DataInicialEdit);
    const QDate fim = DataDigitada(DataFinalEdit);
    // The range is used only as a pair. With one date missing, the other is ignored too and both
    // ends become the server's today.
    if (inicio.isValid() && fim.isValid()) {
        param("DATA_INICIO").setAsDate(inicio);
        param("DATA_FIM").setAsDate(fim);
    } else {
        const QDate hoje = DataHoraServidor().date();
        param("DATA_INICIO").setAsDate(hoje);
        param("DATA_FIM").setAsDate(hoje);
    }
    // These flags name the date the range applies to. With CheckBox7 unticked all four are 0,
    // whatever radio button is selected.
    const bool porData = CheckBox7->isChecked();
    param("ORDEM_COMPRA").setAsFloat(porData && RadioOrdemCompra->isChecked() ? 1 : 0);
    param("ABATE").setAsFloat(porData && RadioAbate->isChecked() ? 1 : 0);
    param("FECHAMENTO").setAsFloat(porData && RadioFechamento->isChecked() ? 1 : 0);
    param("EMISSAO").setAsFloat(porData && RadioEmissao->isChecked() ? 1 : 0);
    // The two arrays are read in parallel and their order fixes the parameter number: CheckBox3 is
    // at index 2, so it sends RE in SITUACAO3. A new state needs an entry in both arrays, the loop
    // limit and the statement.
    const QCheckBox *situacoes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    const char *codigos[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    for (int i = 0; i < 6; ++i)
        t.paramByName(QStringLiteral("SITUACAO%1").arg(i + 1))
            .setAsString(situacoes[i]->isChecked() ? QString::fromLatin1(codigos[i]) : QString());
    t.open();
}

// ---- code fields -----------------------------------------------------------------------------

void TF_OrdemCompraPesquisa::pesquisaEntidade(korva::TNumEdit *campo, const char *tipo)
{
    korva::setFocus(campo);
    const QString sql =
        QStringLiteral(" Select distinct e.codigo_entidade \"Entidade\", e.nome \"Nome\", e.CPF_CNPJ "
                       " from korva_ven.entidade e, korva_ven.relacionamento_entidade r "
                       " where e.id_entidade = r.id_entidade and r.id_tipo_entidade = ")
        + QString::number(tipoEntidade(tipo), 'f', 0);
    const QVariant escolhido = F_PesquisaGlobal5->Open(sql, 1, 2, 3, pgWordSearch);
    if (escolhido.isNull())
        return;
    campo->setValue(escolhido.toDouble());
    // Setting the value by code is not the same as leaving the field, so its exit handler is
    // called by hand. It loads the name and the key and checks the entity type just as for a typed
    // code.
    korva::ControlEvents *eventos = korva::ControlEvents::find(campo);
    if (eventos && eventos->onExit)
        eventos->onExit(campo);
}

void TF_OrdemCompraPesquisa::SpeedButton2Click(QObject *)
{
    pesquisaEntidade(NumEdit4, TipoAssessor);
}

void TF_OrdemCompraPesquisa::SpeedButton3Click(QObject *)
{
    pesquisaEntidade(NumEdit5, TipoPecuarista);
}

void TF_OrdemCompraPesquisa::SpeedButton4Click(QObject *)
{
    pesquisaEntidade(NumEdit1, TipoPecuarista);
}

void TF_OrdemCompraPesquisa::NumEdit4KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        SpeedButton2Click(SpeedButton2);
}

void TF_OrdemCompraPesquisa::NumEdit5KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        SpeedButton3Click(SpeedButton3);
}

void TF_OrdemCompraPesquisa::NumEdit1KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        SpeedButton4Click(SpeedButton4);
}

void TF_OrdemCompraPesquisa::NumEdit4Exit(QObject *)
{
    validaCodigo(NumEdit4, LabelAssessor, TipoAssessor, assessor, nullptr, nullptr);
}

void TF_OrdemCompraPesquisa::NumEdit5Exit(QObject *)
{
    validaCodigo(NumEdit5, LabelPecuarista, TipoPecuarista, proprietario, NumEdit1, SpeedButton4);
}

void TF_OrdemCompraPesquisa::NumEdit1Exit(QObject *)
{
    validaCodigo(NumEdit1, LabelPecuaristaNota, TipoPecuarista, proprietario, NumEdit5,
                 SpeedButton3);
}

// Turns the code in campo into a name and a key, then confirms that the entity has the relation
// type asked for. The key goes to the caller's variable by reference. A refused code empties the
// field and its label.
void TF_OrdemCompraPesquisa::validaCodigo(korva::TNumEdit *campo, QLabel *nome, const char *tipo,
                                          double &chave, korva::TNumEdit *outro,
                                          QAbstractButton *botaoOutro)
{
    // Only one of the order's owner and the invoice supplier is searched for at a time.
    const auto liberaOutro = [&](bool livre) {
        // The assessor has no rival field; outro is null for it and botaoOutro is then not
        // touched.
        if (!outro)
            return;
        outro->setEnabled(livre);
        botaoOutro->setEnabled(livre);
        // The colours come from the application's palette, so a locked field looks like a button
        // surface under the current theme and gets the normal background back when freed.
        QPalette cores = outro->palette();
        cores.setColor(QPalette::Base, QApplication::palette().color(
                                           livre ? QPalette::Base : QPalette::Button));
        outro->setPalette(cores);
    };
    const double codigo = campo->value();
    // Zero means no filter. The key is left as it was, which is harmless to the search because it
    // tests the field first.
    if (codigo == 0) {
        nome->setText(tr("<Todos>"));
        liberaOutro(true);
        return;
    }
    liberaOutro(false);
    Q_Entidade.close();
    Q_Entidade.paramByName(QStringLiteral("codigo_entidade")).setAsFloat(codigo);
    Q_Entidade.open();
    nome->setText(Q_Entidade.isEmpty() ? QString()
                                       : Q_Entidade.fieldByName(QStringLiteral("nome"))->asString());
    // An unknown code gives key 0 and still goes on to the relation query, so one message serves
    // both an unknown code and an entity of the wrong type.
    chave = Q_Entidade.isEmpty() ? 0 : Q_Entidade.fieldByName(QStringLiteral("id_entidade"))->asFloat();

    korva::Query relacao;
    relacao.setDatabaseName(QStringLiteral("Data_Base"));
    relacao.sql().setLines({QStringLiteral("SELECT * FROM KORVA_VEN.RELACIONAMENTO_ENTIDADE"),
                            QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE"),
                            QStringLiteral("   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE")});
    relacao.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(chave);
    relacao.paramByName(QStringLiteral("ID_TIPO_ENTIDADE")).setAsFloat(tipoEntidade(tipo));
    relacao.open();
    if (!relacao.isEmpty())
        return;
    korva::dialogs().message(korva::MessageKind::Information,
                             qstrcmp(tipo, TipoAssessor) == 0
                                 ? tr("O Código selecionado não é um assessor válido! ")
                                 : tr("O Código selecionado não é um pecuarista válido! "));
    campo->clear();
    nome->clear();
    // A cleared code searches for no one, so the other owner field is free again.
    liberaOutro(true);
    try {
        korva::setFocus(campo);
    } catch (...) {
        // A hidden dialog cannot take the focus; the field is cleared all the same.
    }
}
