/*
 * Runs a register window over the rows of one query. Showing the window stores the query's
 * statement, reads the user's rights and opens the rows, and destroying it closes them. The filter
 * and the title ordering both work by replacing the statement's text and opening the query again,
 * and they share the last ordering, so a new filter starts from the column last clicked. The
 * filter and the row refresh build on the statement stored at show, so they expect the show to
 * have run before them.
 */
#include "C_EntryGrid2.h"
#include "catalogo_framework.h"

#include "U_FiltroGlobal.h"
#include "U_Listagem.h"
#include "U_Listagem5.h"
#include "U_Preview.h"
#include "base_design.h"
#include "funcoes_globais.h"
#include "log_auditoria.h"

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/application.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/data/grid_view.h"
#include "platform/ui/wait_cursor.h"

#include <QScopeGuard>

#include <memory>

// Points at the filter dialog while filtra has one alive, and is null again once that dialog is
// freed.
TF_FiltroGlobal *F_FiltroGlobal = nullptr;

TF_EntryGrid2::TF_EntryGrid2(QObject *owner) : korva::Form(owner)
{
    RegistraCatalogoFramework();
    setupDesign(static_cast<Ui::TF_EntryGrid2 &>(*this));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // Lets the window see key presses before the focused control does, which FormKeyPress depends
    // on.
    setKeyPreview(true);
    setPosition(Position::ScreenCenter);
    setPopupMenu(PopupMenu1);
}

// ---- handlers -------------------------------------------------------------------------------

void TF_EntryGrid2::FormCreate(QObject *)
{
    AuditoriaHabilitada = true;
}

// The order matters: the statement is stored before any filter can change it, and the rights are
// applied to the buttons before the rows open.
void TF_EntryGrid2::FormShow(QObject *)
{
    // A subclass that called SetMaintableFiltro keeps its own query for the filter; otherwise the
    // filter works on MainTable.
    if (!MainTableFiltro)
        MainTableFiltro = MainTable;
    if (MainTableFiltro)
        SQL_INICIAL_Filtro = MainTableFiltro->sql().text();
    korva::Application::processMessages();
    const DireitosUsuario direitos = LeDireitosUsuario();
    NO_Insert = direitos.NO_Insert;
    NO_Update = direitos.NO_Update;
    NO_Delete = direitos.NO_Delete;
    korva::setEnabled(B_Novo, !NO_Insert);
    // Losing the update right does not disable the button. Only its text changes, because the row
    // may still be viewed.
    B_Altera->setText(NO_Update ? tr("&Visualiza") : tr("&Altera"));
    korva::setEnabled(B_Exclui, !NO_Delete);
    // The menu items copy the state of their buttons, so this has to come after the buttons are
    // set.
    korva::setEnabled(Novo1, korva::isEnabled(B_Novo));
    korva::setEnabled(Altera1, korva::isEnabled(B_Altera));
    korva::setEnabled(Exclui1, korva::isEnabled(B_Exclui));
    if (MainTable)
        MainTable->open();
}

void TF_EntryGrid2::FormDestroy(QObject *)
{
    if (MainTable)
        MainTable->close();
}

void TF_EntryGrid2::FormKeyPress(QObject *, QChar &key)
{
    // The older register moves on from every control, its grid included.
    TrataEnter(*this, key, ModoEnter::Sempre);
}

// The entry handlers are empty here and virtual: a subclass that edits rows overrides them.
void TF_EntryGrid2::B_NovoClick(QObject *) {}

void TF_EntryGrid2::B_AlteraClick(QObject *) {}

void TF_EntryGrid2::B_ExcluiClick(QObject *) {}

void TF_EntryGrid2::B_SairClick(QObject *)
{
    close();
}

// The menu items click their buttons instead of calling the handlers, so both ways in run the same
// code, a subclass's override included.
void TF_EntryGrid2::Novo1Click(QObject *)
{
    korva::click(B_Novo);
}

void TF_EntryGrid2::Altera1Click(QObject *)
{
    korva::click(B_Altera);
}

void TF_EntryGrid2::Exclui1Click(QObject *)
{
    korva::click(B_Exclui);
}

void TF_EntryGrid2::Filtro1Click(QObject *)
{
    korva::click(B_Filtro);
}

void TF_EntryGrid2::Imprime1Click(QObject *)
{
    korva::click(B_Print);
}

void TF_EntryGrid2::Sair1Click(QObject *)
{
    korva::click(B_Sair);
}

// ---- filter ---------------------------------------------------------------------------------

void TF_EntryGrid2::B_FiltroClick(QObject *)
{
    filtra(false, nullptr);
}

// Here the caller's condition replaces the kept one, while B_FiltroClick passes null and so reuses
// the condition kept from the last call.
void TF_EntryGrid2::AplicaFiltro(const QString &Condicao)
{
    filtra(true, &Condicao);
}

// Gets the new statement from the dialog, shown or hidden, and opens it. The kept criterion,
// ordering and condition change together with the statement, and all of them return to their
// former values if the open fails. MainTableFiltro must not be null.
void TF_EntryGrid2::filtra(bool oculto, const QString *condicao)
{
    korva::Query &tabela = *MainTableFiltro;
    const QString anterior = tabela.sql().text();

    std::vector<TParametroFiltro> parametros;
    QString criterio;
    QString ordem;
    QString extra;
    QString comando;
    {
        // The dialog lives only inside this block, so its results are copied to the locals above
        // before the guard frees it. The guard also runs when Filtro raises.
        TF_FiltroGlobal *dialogo = nullptr;
        korva::createForm(dialogo, &korva::Application::current());
        F_FiltroGlobal = dialogo;
        const auto libera = qScopeGuard([&] {
            dialogo->free();
            F_FiltroGlobal = nullptr;
        });
        dialogo->SQL_MAINTABLE = SQL_INICIAL_Filtro;
        dialogo->MemoWhere->setPlainText(ULTIMO_CRITERIO_Filtro);
        dialogo->CONDICAO_EXTRA = condicao ? *condicao : ULTIMA_CONDICAO_EXTRA;
        dialogo->setOrdemCommaText(ULTIMO_ORDER_BY_Filtro);
        comando = dialogo->Filtro(tabela, oculto);
        parametros = dialogo->ParametersValues;
        criterio = dialogo->MemoWhere->toPlainText();
        ordem = dialogo->ordemCommaText();
        extra = dialogo->CONDICAO_EXTRA;
    }
    // The kept text ends with the line break the statement's lines add: compared without it,
    // the same filter twice does not reopen the register.
    if (comando.trimmed().compare(anterior.trimmed(), Qt::CaseInsensitive) == 0)
        return;

    // What the register showed, to come back to when the new statement fails to open.
    const QString criterioAnterior = ULTIMO_CRITERIO_Filtro;
    const QString ordemAnterior = ULTIMO_ORDER_BY_Filtro;
    const QString extraAnterior = ULTIMA_CONDICAO_EXTRA;
    const bool leituraAnterior = tabela.readOnly();
    // The parameters are copied by value before the text is replaced, since the new statement may
    // carry a different set of them.
    std::vector<korva::Param> valoresAnteriores;
    for (int i = 0; i < tabela.paramCount(); ++i)
        valoresAnteriores.push_back(tabela.params().at(i));
    const bool estavaAberta = tabela.isActive();

    ULTIMO_CRITERIO_Filtro = criterio;
    ULTIMO_ORDER_BY_Filtro = ordem;
    // A filter made in the dialog leaves the kept extra condition as it was; only AplicaFiltro
    // changes it.
    if (condicao)
        ULTIMA_CONDICAO_EXTRA = extra;
    korva::WaitCursor ampulheta;
    tabela.sql().setText(comando);
    for (const TParametroFiltro &p : parametros) {
        // A parameter the new statement does not name is skipped.
        if (korva::Param *param = tabela.params().find(p.Nome)) {
            param->setDataType(p.Tipo);
            param->setValue(p.Valor);
        }
    }
    // A statement carrying typed text opens read-only.
    tabela.setReadOnly(!criterio.trimmed().isEmpty());
    try {
        tabela.open();
    } catch (...) {
        ULTIMO_CRITERIO_Filtro = criterioAnterior;
        ULTIMO_ORDER_BY_Filtro = ordemAnterior;
        ULTIMA_CONDICAO_EXTRA = extraAnterior;
        tabela.sql().setText(anterior);
        // Values return by name once the old text is back, because the parameters belong to the
        // text then in place.
        for (const korva::Param &salvo : valoresAnteriores) {
            if (korva::Param *p = tabela.params().find(salvo.name()))
                *p = salvo;
        }
        tabela.setReadOnly(leituraAnterior);
        // A query that was closed before the filter stays closed after a failure.
        if (estavaAberta) {
            try {
                tabela.open();
            } catch (...) {
                // the first error is the one the user must see
            }
        }
        throw;
    }
}

// ---- title ordering -------------------------------------------------------------------------

void TF_EntryGrid2::OnCliqueTitulo(korva::DBGrid *grade, int coluna)
{
    korva::WaitCursor ampulheta;
    auto *q = dynamic_cast<korva::Query *>(grade ? grade->dataSet() : nullptr);
    if (!q)
        return;
    QString campo = grade->column(coluna).fieldName;
    // Doubling the quotes keeps the name a single quoted identifier: a"b becomes "a""b".
    campo.replace(QLatin1Char('"'), QLatin1String("\"\""));
    const QString f = QLatin1Char('"') + campo + QLatin1Char('"');
    const QString asc = QStringLiteral(" ASC /* ORDER ASC */");
    QString texto = q->sql().text();
    // The trailing comment is part of the searched text, so only an ordering written by this
    // method counts as ascending.
    const QString direcao = texto.contains(QStringLiteral("ORDER BY ") + f + asc)
                                ? QStringLiteral(" DESC /* ORDER DESC */")
                                : asc;
    const QString marca = QStringLiteral("/* Clausula ORDER BY */");
    const int pos = int(texto.indexOf(marca));
    if (pos >= 0)
        texto = texto.left(pos);
    else
        texto = QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X");
    if (!texto.endsWith(QLatin1Char('\n')))
        texto += QLatin1Char('\n');
    texto += marca + QLatin1Char('\n') + QStringLiteral("ORDER BY ") + f + direcao;
    q->sql().setText(texto);
    q->open();
    // Only the column is kept, without its direction, and only when the ordered query is the one
    // the filter works on.
    if (q == MainTableFiltro)
        ULTIMO_ORDER_BY_Filtro = f;
}

// ---- listing --------------------------------------------------------------------------------

void TF_EntryGrid2::B_PrintClick(QObject *)
{
    // With no grid set there is nothing to list. When several are set, Grid comes first, then
    // cxGridTV, then cxGridBandTV.
    if (!Grid && !cxGridTV && !cxGridBandTV)
        return;
    std::unique_ptr<TF_Relatorio_Default> listagem;
    std::unique_ptr<TF_Listagem5> listagem5;
    const auto limpa = qScopeGuard([] {
        F_Listagem = nullptr;
        F_Listagem5 = nullptr;
    });
    korva::createForm(F_Preview, &korva::Application::current());
    // Guards run in reverse order of declaration, so the preview is freed first, then the global
    // pointers are cleared, and the listing the preview was showing is destroyed last.
    const auto libera = qScopeGuard([] {
        if (F_Preview)
            F_Preview->free();
        F_Preview = nullptr;
    });
    if (Grid) {
        auto *l = new TF_Listagem;
        listagem.reset(F_Listagem = l);
        l->CriaRelatorio(Grid.data());
        l->QRLabel1->caption = tr("Listagem ") + caption();
        F_Preview->Execute(*l);
        return;
    }
    listagem5.reset(F_Listagem5 = new TF_Listagem5);
    if (cxGridTV)
        listagem5->CriaRelatorio(cxGridTV.data());
    else
        listagem5->CriaRelatorio(cxGridBandTV.data());
    listagem5->QRLabel1->caption = tr("Listagem ") + caption();
    F_Preview->Execute(*listagem5);
}

// ---- row refresh ----------------------------------------------------------------------------

void TF_EntryGrid2::AtualizaValueFields(const QString &pChaveUnica)
{
    korva::UpdateSql *atualiza = MainTable->updateObject();
    const QStringList modifica = atualiza ? atualiza->modifySql().lines() : QStringList();
    const auto restaura = qScopeGuard([&] {
        if (atualiza)
            atualiza->modifySql().setLines(modifica);
    });
    korva::Query q;
    q.setDatabaseName(QStringLiteral("Data_Base"));
    // PostgreSQL wants the sub-select named.
    q.sql().setLines({QStringLiteral("SELECT * FROM ( ") + SQL_INICIAL_Filtro
                          + QStringLiteral(" ) X"),
                      QStringLiteral(" WHERE ") + pChaveUnica + QStringLiteral(" = :pChaveUnica")});
    // Parameters are matched by position, which relies on the wrapped statement listing them in
    // MainTable's order. With two of them, indexes 0 and 1 take MainTable's values and index 2 is
    // pChaveUnica, filled from the current row's key.
    for (int i = 0; i < q.paramCount(); ++i) {
        korva::Param &p = q.params().at(i);
        if (p.name().compare(QStringLiteral("pChaveUnica"), Qt::CaseInsensitive) == 0) {
            const korva::Field *chave = MainTable->fieldByName(pChaveUnica);
            p.setDataType(chave->dataType());
            p.setValue(chave->value());
        } else if (i < MainTable->paramCount()) {
            p.setDataType(MainTable->params().at(i).dataType());
            p.setValue(MainTable->params().at(i).value());
        }
    }
    q.open();
    // When the key finds no row, MainTable keeps the values it shows.
    if (q.isEmpty())
        return;
    // A comment runs as nothing: applying the copied values writes nothing.
    if (atualiza)
        atualiza->modifySql().setLines({QStringLiteral("/* atualiza somente a tela */")});
    MainTable->edit();
    // Fields are paired by position up to the shorter of the two lists, so both statements must
    // return their columns in the same order.
    for (int i = 0; i < q.fieldCount() && i < MainTable->fieldCount(); ++i)
        MainTable->field(i)->setValue(q.field(i)->value());
    MainTable->post();
    // Applying and committing at once keeps the copied values from staying pending as if the user
    // had edited them.
    MainTable->applyUpdates();
    MainTable->commitUpdates();
}
