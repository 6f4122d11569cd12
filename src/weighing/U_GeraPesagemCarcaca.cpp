/*
 * Generates carcass weighings for a slaughter lot from a number of heads, a mean weight and a
 * species typed on the form. The execute button checks the fields, opens a transaction and starts
 * the run, which locks the lot, counts its rows and then inserts new animals or overwrites the
 * present ones. Both paths draw an animal the same way and share one running carcass number, which
 * must be set before the first draw. The ids written are kept so that the undo button can take
 * back the last run.
 */
#include "U_GeraPesagemCarcaca.h"

#include "U_Datamodule_Library.h"
#include "U_PesquisaGlobal5.h"
#include "clock.h"
#include "funcoes_globais.h"
#include "pesagem_calculo.h"

#include "platform/db/field.h"
#include "platform/db/transaction_scope.h"
#include "platform/silent_abort.h"
#include "platform/ui/application.h"
#include "platform/ui/control_events.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/form.h"

#include <QBoxLayout>
#include <QRegularExpression>

#include <cmath>

TF_GeraPesagemCarcaca *F_GeraPesagemCarcaca = nullptr;

using pesagem::Milesimos;

namespace {

const QString kUltrapassa = QStringLiteral("Valor ultrapassa a Quantidade de Cabeças existente no Lote!");

void erro(const QString &texto)
{
    korva::dialogs().message(korva::MessageKind::Error, texto);
}

bool pergunta(const QString &texto)
{
    return korva::dialogs().message(korva::MessageKind::Confirmation, texto,
                                    korva::MessageButtons::YesNo)
           == korva::ModalResult::Yes;
}

void configura(korva::Query &q, const char *nome, const QStringList &linhas)
{
    q.setName(QString::fromLatin1(nome));
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines(linhas);
}

// Runs a routine call with its parameters, on a query made for it and freed at once.
void chama(const QString &sql, const QList<QPair<QString, QString>> &parametros)
{
    // Values are bound as text whatever the column's type, so a statement that needs another type
    // casts the parameter itself, as the lot lock and the start time do.
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    q.sql().setLines({sql});
    for (const auto &[nome, valor] : parametros)
        q.paramByName(nome).setAsString(valor);
    q.execute();
}

QString numero(double valor)
{
    // Fixed notation without decimals keeps long ids whole: 1234567 gives "1234567", where the
    // default format would give "1.23457e+06".
    return QString::number(valor, 'f', 0);
}

} // namespace

// One drawn animal: two consecutive carcass numbers, a weight for each as text ready to bind, and
// a single class for both together.
struct TF_GeraPesagemCarcaca::Animal
{
    int carcaca1 = 0;
    int carcaca2 = 0;
    QString peso1;
    QString peso2;
    QVariant classe;
};

// Copies the values out of the two data sets, so the form does not follow their cursors
// afterwards. A null, closed or empty set leaves its fields at their defaults; a lot id of 0 means
// that no lot is selected.
TF_GeraPesagemCarcaca::Lote TF_GeraPesagemCarcaca::Lote::de(const korva::DataSet *lote,
                                                           const korva::DataSet *ordem)
{
    Lote dados;
    if (lote && lote->isActive() && !lote->isEmpty()) {
        dados.idLote = lote->fieldByName(QStringLiteral("ID_LOTE_ABATE"))->asFloat();
        dados.quantidadePrevista = lote->fieldByName(QStringLiteral("QUANTIDADE_PREVISTA"))->asFloat();
        dados.iniciado = !lote->fieldByName(QStringLiteral("DATA_INICIO"))->isNull();
    }
    if (ordem && ordem->isActive() && !ordem->isEmpty()) {
        dados.numeroOrdem = ordem->fieldByName(QStringLiteral("Número Ordem Compra"))->asString();
        dados.dataAbate = ordem->fieldByName(QStringLiteral("Data Abate"))->asDateTime();
    }
    return dados;
}

TF_GeraPesagemCarcaca::TF_GeraPesagemCarcaca(QObject *owner, const Lote &lote)
    : TF_Single_Form5(owner), lote_(lote)
{
    inheritDesign(static_cast<Ui::TCF_GeraPesagemCarcaca &>(*this), Panel_Client);
    // The base's Sair runs the generation here; the window's own Sair closes it.
    B_Sair->setText(tr("&Executa"));
    if (auto *barra = qobject_cast<QBoxLayout *>(ToolBar1->layout())) {
        const int depois = barra->indexOf(B_Sair) + 1;
        barra->insertWidget(depois, SpeedButton2);
        barra->insertWidget(depois + 1, SpeedButton1);
    }

    // With no GROUP BY, this returns one row even for a lot without weighings: a count of 0 and
    // nulls elsewhere, so executa reads the fields without an empty check.
    configura(Q_Carcacas, "Q_Carcacas", {
        QStringLiteral("select /*PRG# 3365*/ count(*) quantidade, min(id_carcaca_pesagem) primeira,"),
        QStringLiteral("       max(id_carcaca_pesagem) ultima, max(carcaca1) carcaca1,"),
        QStringLiteral("       max(carcaca2) carcaca2"),
        QStringLiteral("  from korva_pec.carcaca_pesagem"),
        QStringLiteral(" where id_lote_abate = :ID_LOTE_ABATE"),
    });
    // The first active band of the species for the weight; the company is not restricted.
    configura(Q_ClassificacaoPesagem, "Q_ClassificacaoPesagem", {
        QStringLiteral("select /*PRG# 3365*/ id_classificacao_pesagem"),
        QStringLiteral("  from korva_pec.classificacao_pesagem"),
        QStringLiteral(" WHERE :PESO_TOTAL BETWEEN PESO_INICIAL AND PESO_FINAL"),
        QStringLiteral("   AND ID_ESPECIE_GADO = :ID_ESPECIE_GADO"),
        QStringLiteral("   AND ATIVO = 1"),
        QStringLiteral(" order by id_classificacao_pesagem"),
        QStringLiteral(" limit 1"),
    });
}

// Aborts the current action when no lot is selected, so callers never go on with id 0.
double TF_GeraPesagemCarcaca::idLote() const
{
    if (lote_.idLote == 0)
        throw korva::SilentAbort();
    return lote_.idLote;
}

double TF_GeraPesagemCarcaca::quantidadePrevista() const
{
    idLote();
    return lote_.quantidadePrevista;
}

void TF_GeraPesagemCarcaca::FormShow(QObject *sender)
{
    TF_Single_Form5::FormShow(sender);
    // Tested first because both getters abort without a lot, which would leave the rest of the
    // form unfilled.
    const bool temLote = lote_.idLote != 0;
    NumEdit1->setValue(temLote ? quantidadePrevista() : 0);
    LabelLote->setText(temLote ? numero(idLote()) : QString());
    if (!lote_.numeroOrdem.isEmpty() || lote_.dataAbate.isValid()) {
        LabelOrdem->setText(lote_.numeroOrdem);
        if (lote_.dataAbate.isValid())
            EdtDataAbate->setText(lote_.dataAbate.toString(QStringLiteral("dd/MM/yyyy hh:mm")));
    }
    pesagem::Sorteio::semeia(quint64(korva::Clock::now().toMSecsSinceEpoch()));
}

void TF_GeraPesagemCarcaca::NumEdit1Exit(QObject *)
{
    if (NumEdit1->value() > quantidadePrevista()) {
        erro(kUltrapassa);
        setActiveControl(NumEdit1);
    }
}

void TF_GeraPesagemCarcaca::NumEdit3Exit(QObject *)
{
    if (NumEdit3->value() != 0)
        Label9->setText(BuscaValor(QStringLiteral("KORVA_PEC.ESPECIE_GADO"),
                                   QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_GADO"),
                                   {}, numero(NumEdit3->value()))
                            .toString());
}

void TF_GeraPesagemCarcaca::NumEdit3KeyDown(QObject *, int &key, Qt::KeyboardModifiers)
{
    if (key == Qt::Key_F3)
        korva::click(SpeedButton12);
}

void TF_GeraPesagemCarcaca::SpeedButton12Click(QObject *)
{
    setActiveControl(NumEdit3);
    const QVariant escolha = F_PesquisaGlobal5->Open(
        QStringLiteral("select id_especie_gado \"Código\", Descricao \"Descrição\", Sexo \"Sexo\" "
                       "from korva_pec.especie_gado"),
        1, 2, 1, pgSingle);
    if (escolha.isNull())
        return;
    NumEdit3->setValue(escolha.toDouble());
    // Setting the value from code is not the same as leaving the field, so the exit handler is
    // called directly to show the description.
    NumEdit3Exit(NumEdit3);
}

void TF_GeraPesagemCarcaca::SpeedButton1Click(QObject *)
{
    close();
}

// Finds the weight class for an animal's total weight. Both ends of a band are inclusive, so a
// weight on a limit shared by two bands takes the one with the lower id; when no band fits, the
// class is 0 and not null.
QVariant TF_GeraPesagemCarcaca::classificacao(const QString &pesoTotal, double especie)
{
    Q_ClassificacaoPesagem.close();
    Q_ClassificacaoPesagem.paramByName(QStringLiteral("PESO_TOTAL")).setAsString(pesoTotal);
    Q_ClassificacaoPesagem.paramByName(QStringLiteral("ID_ESPECIE_GADO")).setAsFloat(especie);
    Q_ClassificacaoPesagem.open();
    const QVariant classe =
        Q_ClassificacaoPesagem.isEmpty()
            ? QVariant(0)
            : Q_ClassificacaoPesagem.fieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM"))->value();
    Q_ClassificacaoPesagem.close();
    return classe;
}

// Draws one animal and moves the running number on by two: from 6 it gets carcasses 7 and 8. The
// class comes from the total of the draw, not from either carcass's own weight.
TF_GeraPesagemCarcaca::Animal TF_GeraPesagemCarcaca::sorteiaAnimal()
{
    Animal a;
    a.carcaca1 = ++numero_carcaca;
    a.carcaca2 = ++numero_carcaca;
    // The mean goes to the draw as whole hundredths: 250.75 becomes 25075. Rounding is needed
    // because 1.15 * 100 is slightly below 115 in binary, and truncation would give 114.
    const qint64 media = qRound64(NumEdit2->value() * 100);
    const pesagem::Carcaca c = pesagem::SorteiaCarcaca(media, quantidade_cabecas);
    ValorRandomico = c.randomico2;
    // The drawn value is in thousandths, so 12500 is kept as 12.5.
    ValorCalculado = double(c.calculado2) / 1000;
    a.peso1 = pesagem::TextoPeso(c.peso1);
    a.peso2 = pesagem::TextoPeso(c.peso2);
    a.classe = classificacao(pesagem::TextoPeso(c.total()), NumEdit3->value());
    return a;
}

// Adds one new animal per head. The head count and the last carcass number used must be in place
// first; executa sets both.
void TF_GeraPesagemCarcaca::GeraPesagens()
{
    const QString lote = numero(idLote());
    const QString especie = numero(NumEdit3->value());
    for (int i = 0; i < quantidade_cabecas; ++i)
        insereAnimal(lote, especie);
}

void TF_GeraPesagemCarcaca::insereAnimal(const QString &lote, const QString &especie)
{
    const Animal a = sorteiaAnimal();
    // The id is taken from the sequence before the insert, so it can be noted for the undo as well
    // as bound.
    const double id = ProximoSequencial(QStringLiteral("KORVA_PEC.SQ_CARCACA_PESAGEM"));
    escritasNaExecucao_ << id;
    chama(QStringLiteral("CALL /*PRG# 3365*/ pkg_carcaca_pesagem.insere_pesagem_gerada(:ID, "
                         ":ID_LOTE_ABATE, :ID_ESPECIE_GADO, :ID_CLASSIFICACAO_PESAGEM, "
                         ":CARCACA1, :CARCACA2, :PESO1, :PESO2)"),
          {{QStringLiteral("ID"), numero(id)},
           {QStringLiteral("ID_LOTE_ABATE"), lote},
           {QStringLiteral("ID_ESPECIE_GADO"), especie},
           {QStringLiteral("ID_CLASSIFICACAO_PESAGEM"), a.classe.toString()},
           {QStringLiteral("CARCACA1"), QString::number(a.carcaca1)},
           {QStringLiteral("CARCACA2"), QString::number(a.carcaca2)},
           {QStringLiteral("PESO1"), a.peso1},
           {QStringLiteral("PESO2"), a.peso2}});
}

// Rewrites the rows in the order executa listed them, so that list must be loaded first. With 5
// heads and 3 rows, 3 are rewritten and 2 added; with 2 heads and 3 rows, the third row stays
// untouched.
void TF_GeraPesagemCarcaca::SobrepoeCarcacas()
{
    const QString especie = numero(NumEdit3->value());
    const int existentes = int(linhasSobrepor_.size());
    // Each existing row is overwritten once; heads beyond the lot's rows are added as new rows
    // that continue the numbering.
    const int sobrepor = std::min(quantidade_cabecas, existentes);
    for (int i = 0; i < sobrepor; ++i) {
        const Animal a = sorteiaAnimal();
        escritasNaExecucao_ << linhasSobrepor_.at(i);
        chama(QStringLiteral("CALL /*PRG# 3365*/ pkg_carcaca_pesagem.sobrepoe_pesagem(:ID, "
                             ":ID_ESPECIE_GADO, :ID_CLASSIFICACAO_PESAGEM, :CARCACA1, :CARCACA2, "
                             ":PESO1, :PESO2)"),
              {{QStringLiteral("ID"), numero(linhasSobrepor_.at(i))},
               {QStringLiteral("ID_ESPECIE_GADO"), especie},
               {QStringLiteral("ID_CLASSIFICACAO_PESAGEM"), a.classe.toString()},
               {QStringLiteral("CARCACA1"), QString::number(a.carcaca1)},
               {QStringLiteral("CARCACA2"), QString::number(a.carcaca2)},
               {QStringLiteral("PESO1"), a.peso1},
               {QStringLiteral("PESO2"), a.peso2}});
    }
    if (quantidade_cabecas > sobrepor) {
        const QString lote = numero(idLote());
        for (int i = sobrepor; i < quantidade_cabecas; ++i)
            insereAnimal(lote, especie);
    }
}

// Gives a quality to as many rows as 30% of the run's heads, starting from the lowest second
// weight. The rows are picked from the whole lot, so ones from earlier runs can be among them.
void TF_GeraPesagemCarcaca::UpdateCarcacas()
{
    // Integer division rounds down: 10 heads give 3 rows, while 3 heads give 90 / 100 = 0 and
    // nothing is updated.
    const int n = quantidade_cabecas * 30 / 100;
    if (n <= 0)
        return;
    std::unique_ptr<korva::Query> linhas = AbreConsulta(
        QStringLiteral("select /*PRG# 3365*/ id_carcaca_pesagem from korva_pec.carcaca_pesagem "
                       "where id_lote_abate = %1 order by peso2, id_carcaca_pesagem")
            .arg(numero(idLote())));
    std::unique_ptr<korva::Query> qualidades = AbreConsulta(
        QStringLiteral("select /*PRG# 3365*/ id_qualidade_carcaca from korva_pec.qualidade_carcaca "
                       "where id_qualidade_carcaca <> 24 order by id_qualidade_carcaca"));
    QStringList chaves;
    for (linhas->first(); !linhas->eof() && chaves.size() < n; linhas->next())
        chaves << linhas->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM"))->asString();
    QStringList lista;
    for (qualidades->first(); !qualidades->eof(); qualidades->next())
        lista << qualidades->fieldByName(QStringLiteral("ID_QUALIDADE_CARCACA"))->asString();
    if (lista.isEmpty())
        return;
    // Rows and qualities are paired by position, and the last quality repeats once the list runs
    // out: with 3 rows and 2 qualities, the rows get the first, the second and the second again.
    for (int i = 0; i < chaves.size(); ++i)
        chama(QStringLiteral("CALL /*PRG# 3365*/ pkg_carcaca_pesagem.atualiza_qualidade_gerada(:ID, "
                             ":ID_QUALIDADE_CARCACA)"),
              {{QStringLiteral("ID"), chaves.at(i)},
               {QStringLiteral("ID_QUALIDADE_CARCACA"), lista.at(std::min<qsizetype>(i, lista.size() - 1))}});
}

// Checks the fields, then runs the generation as a single transaction. The order matters: the
// checks come before the transaction opens, and the new undo list and the completion message wait
// for the commit.
void TF_GeraPesagemCarcaca::B_SairClick(QObject *)
{
    if (NumEdit1->value() == 0 || NumEdit2->value() == 0 || NumEdit3->value() == 0) {
        erro(tr("É necessário informar os parâmetros!"));
        return;
    }
    // Fewer than one head generates nothing: refused before any question, not reported as done.
    if (NumEdit1->value() < 1) {
        // A count of 0.5 passes the zero test above but would truncate to no heads; a negative
        // count also ends here.
        erro(tr("A Quantidade de Cabeças deve ser maior que zero!"));
        setActiveControl(NumEdit1);
        return;
    }
    // A start typed only in part, or not a date, is refused before anything is written.
    QDateTime inicio;
    // The parsed time is not used here, as executa reads the edit again when it writes the start.
    // Without a lot, this call aborts before the transaction opens.
    if (!inicioAbate(inicio)) {
        erro(tr("Data Abate inválida! Informe a data e a hora de início do abate no formato "
                "dd/mm/aaaa hh:mm."));
        setActiveControl(EdtDataAbate);
        return;
    }
    // One run is one unit of work: an error undoes every row it wrote and leaves "Desfazer" as
    // it was.
    korva::TransactionScope scope(*DataModule_Library->Database1);
    bool gerou = false;
    escritasNaExecucao_.clear();
    try {
        gerou = executa();
    } catch (...) {
        // The run was undone: there is nothing of it to undo.
        escritasDesfazer_.clear();
        SpeedButton2->setEnabled(false);
        throw;
    }
    // Also reached when executa returns false, since a declined question or a refused head count
    // is not an error.
    scope.commit();
    // Only a run that generated can be undone, and its undo removes that run's rows only.
    escritasDesfazer_ = gerou ? escritasNaExecucao_ : QList<double>();
    SpeedButton2->setEnabled(gerou);
    if (gerou)
        korva::dialogs().message(korva::MessageKind::Information,
                                 tr("Processamento Concluído com Sucesso! "));
}

// Has three outcomes: true with a valid time to write, true with an invalid one when there is
// nothing to write, and false when the text cannot be read. A caller must therefore test the time
// as well as the result before using it.
bool TF_GeraPesagemCarcaca::inicioAbate(QDateTime &inicio) const
{
    inicio = QDateTime();
    // Only a lot without a start takes the one typed here.
    idLote();
    if (lote_.iniciado)
        return true;
    const QString texto = EdtDataAbate->text().trimmed();
    // Text without a digit, such as separators alone, counts as no start given.
    if (!texto.contains(QRegularExpression(QStringLiteral("\\d"))))
        return true;
    inicio = QDateTime::fromString(texto, QStringLiteral("dd/MM/yyyy hh:mm"));
    return inicio.isValid();
}

// Does the run inside the caller's transaction and tells whether weighings were generated. False
// follows a declined question or too many heads; failures leave as exceptions, and those make the
// caller drop the work.
bool TF_GeraPesagemCarcaca::executa()
{
    ValorRandomico = 0;
    ValorCalculado = 0;
    quantidade_cabecas = int(std::trunc(NumEdit1->value()));
    const double media = NumEdit2->value();
    ValorPercentual = media * 20 / 100;
    peso_minimo = media - ValorPercentual;
    peso_maximo = media + ValorPercentual;
    const double idLoteAtual = idLote();
    const double prevista = quantidadePrevista();

    // An empty start edit leaves the lot's start as it is.
    QDateTime inicio;
    // The time is sent year first, so the cast does not depend on the server's day and month
    // order.
    if (inicioAbate(inicio) && inicio.isValid())
        chama(QStringLiteral("CALL /*PRG# 3365*/ pkg_carcaca_pesagem.inicia_abate_lote("
                             ":ID_LOTE_ABATE, CAST(:DATA_INICIO AS timestamp))"),
              {{QStringLiteral("ID_LOTE_ABATE"), numero(idLoteAtual)},
               {QStringLiteral("DATA_INICIO"),
                inicio.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))}});

    // The lot is locked for the run: a second run on it (another user's) waits until this one
    // ends and then counts what this one wrote, so together they never pass the planned heads.
    chama(QStringLiteral("select /*PRG# 3365*/ id_lote_abate from korva_pec.lote_abate "
                         "where id_lote_abate = CAST(:ID_LOTE_ABATE AS numeric) for update"),
          {{QStringLiteral("ID_LOTE_ABATE"), numero(idLoteAtual)}});
    Q_Carcacas.close();
    Q_Carcacas.paramByName(QStringLiteral("ID_LOTE_ABATE")).setAsFloat(idLoteAtual);
    Q_Carcacas.open();
    const int existentes = Q_Carcacas.fieldByName(QStringLiteral("QUANTIDADE"))->asInteger();
    const double primeira = Q_Carcacas.fieldByName(QStringLiteral("PRIMEIRA"))->asFloat();
    const double ultima = Q_Carcacas.fieldByName(QStringLiteral("ULTIMA"))->asFloat();
    const int maiorCarcaca1 = Q_Carcacas.fieldByName(QStringLiteral("CARCACA1"))->asInteger();
    const int maiorCarcaca2 = Q_Carcacas.fieldByName(QStringLiteral("CARCACA2"))->asInteger();
    Q_Carcacas.close();

    const QString gerar = tr("Deseja Gerar Pesagens para o Lote selecionado?");
    if (existentes == 0) {
        if (!pergunta(gerar))
            return false;
        if (quantidade_cabecas > prevista) {
            erro(kUltrapassa);
            setActiveControl(NumEdit1);
            return false;
        }
        // The draw adds before it uses the number, so 0 gives the first animal carcasses 1 and 2.
        numero_carcaca = 0;
        GeraPesagens();
    } else {
        if (!pergunta(gerar))
            return false;
        // Yes overwrites and no adds to what the lot has; declining here does not cancel the run.
        if (pergunta(tr("Já existem Pesagens para o Lote selecionado, deseja substituí-las?"))) {
            if (quantidade_cabecas + (quantidade_cabecas - existentes) > prevista) {
                erro(kUltrapassa);
                return false;
            }
            std::unique_ptr<korva::Query> linhas = AbreConsulta(
                QStringLiteral("select /*PRG# 3365*/ id_carcaca_pesagem, carcaca1, carcaca2 "
                               "from korva_pec.carcaca_pesagem where id_lote_abate = %1 "
                               "and id_carcaca_pesagem between %2 and %3 order by id_carcaca_pesagem")
                    .arg(numero(idLoteAtual), numero(primeira), numero(ultima)));
            linhasSobrepor_.clear();
            for (linhas->first(); !linhas->eof(); linhas->next())
                linhasSobrepor_ << linhas->fieldByName(QStringLiteral("ID_CARCACA_PESAGEM"))->asFloat();
            linhas->first();
            // Steps back one animal so the overwrite starts on the first row's own numbers: with
            // carcasses 1 and 2 there, max(1, 2) - 2 = 0, and the first draw gives 1 and 2 again.
            numero_carcaca = std::max(linhas->fieldByName(QStringLiteral("CARCACA1"))->asInteger(),
                                      linhas->fieldByName(QStringLiteral("CARCACA2"))->asInteger())
                             - 2;
            SobrepoeCarcacas();
        } else {
            // Rows already present count against the plan: with 30 present and 50 planned, 20 more
            // heads pass and 21 are refused.
            if (quantidade_cabecas + existentes > prevista) {
                erro(kUltrapassa);
                return false;
            }
            // New animals continue after the highest number in either column: 29 and 30 lead to 31
            // and 32.
            numero_carcaca = std::max(maiorCarcaca1, maiorCarcaca2);
            GeraPesagens();
        }
    }
    // The completion message follows the commit (B_SairClick), so it never announces work
    // that a failing commit undid.
    UpdateCarcacas();
    return true;
}

// Takes back the last run after a confirmation, in a transaction of its own, so a failure on one
// id leaves none of the deletions in effect.
void TF_GeraPesagemCarcaca::SpeedButton2Click(QObject *)
{
    if (!pergunta(tr("Deseja Desfazer o Processo? ")))
        return;
    // Exactly the rows the last run wrote, whatever the fields hold now; the routine deletes
    // only generated rows, so an overwritten captured weighing stays.
    korva::TransactionScope scope(*DataModule_Library->Database1);
    for (double id : escritasDesfazer_)
        chama(QStringLiteral("CALL /*PRG# 3365*/ pkg_carcaca_pesagem.exclui_pesagem_gerada(:ID)"),
              {{QStringLiteral("ID"), numero(id)}});
    scope.commit();
    // Cleared only after the commit, so a failed undo keeps its list and can be tried again.
    escritasDesfazer_.clear();
    korva::dialogs().message(korva::MessageKind::Information,
                             tr("Processamento Concluído com Sucesso! "));
    SpeedButton2->setEnabled(false);
}
