/*
 * Shows a lookup over the statement in parametrosPesquisa and returns the values of one column,
 * from the current row or from the rows marked in SEL. The caller fills parametrosPesquisa before
 * each Open, which clears it on the way out. Open opens the wrapped statement and builds the
 * column list and the grid from its fields; showing the dialog runs a first search through
 * B_LocalizaClick, which the two situation boxes use as well. Marks are posted to the query's
 * rows, and Open collects them after OK, before the query closes.
 */
#include "U_PesquisaGlobal5Report.h"

#include "platform/db/bookmark.h"
#include "platform/db/field.h"
#include "platform/ui/components.h"
#include "platform/ui/control_events.h"
#include "platform/ui/application.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/wait_cursor.h"

TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;

namespace {

const QString CampoSelecao = QStringLiteral("SEL");
constexpr int ColunasDados = 9;
constexpr int ColunaAtivo = 10;

} // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QObject *owner) : TF_PesquisaBase(owner)
{
    setupDesign(static_cast<Ui::TF_PesquisaGlobal5Report &>(*this));
    preparaDesign();
    Query.setUpdateObject(&UPD_Query);
    Query.setCachedUpdates(true);
    cxGrid1->onCustomDrawCell = [this](korva::DataSetModel::CellStyle &c) { pintaCelula(c); };
}

void TF_PesquisaGlobal5Report::FormCreate(QObject *)
{
    LimpaParametrosPesquisa();
}

void TF_PesquisaGlobal5Report::LimpaParametrosPesquisa()
{
    parametrosPesquisa = TParametrosPesquisa();
}

// The caller's statement becomes the subquery T, so conditions can name its result columns.
// Replacing all the lines also drops the condition of the search before.
void TF_PesquisaGlobal5Report::MontaSQLPesquisa()
{
    Query.close();
    Query.sql().setLines({QStringLiteral("SELECT T.*  FROM ("), parametrosPesquisa.Sql,
                          QStringLiteral(") T "), QStringLiteral("/* Clausula WHERE */"),
                          QStringLiteral("/* Clausula ORDER BY */")});
    Query.open();
}

void TF_PesquisaGlobal5Report::ligaColunas()
{
    const bool multipla = parametrosPesquisa.utilizaMultiplasSelecao;
    std::vector<korva::GridViewColumn> colunas(ColunaAtivo + 1);
    colunas[0].checkBox = true;
    colunas[0].caption = QStringLiteral(" "); // no caption over the marks
    colunas[0].width = 24;
    for (int i = 1; i <= ColunasDados; ++i)
        colunas[size_t(i)].editable = false;
    // With marks, field 0 fills the check box column 0 and field 1 goes to column 1; without them
    // field 0 goes to column 1. Fields past column 9 are not shown.
    const int deslocamento = multipla ? 0 : 1;
    for (int i = 0; i < Query.fieldCount(); ++i) {
        const int coluna = i + deslocamento;
        if (coluna > ColunasDados)
            break;
        colunas[size_t(coluna)].fieldName = Query.field(i)->fieldName();
        if (coluna > 0)
            colunas[size_t(coluna)].caption = Query.field(i)->fieldName();
    }
    colunas[ColunaAtivo].fieldName = parametrosPesquisa.nomeCampoAtivo; // grdAtivo
    for (auto &c : colunas) {
        if (c.fieldName.isEmpty())
            c.visible = false;
    }
    colunas[0].visible = multipla;
    colunas[ColunaAtivo].visible = false;
    cxGrid1->setColumns(colunas);
}

// An empty optional means the dialog was cancelled; an empty list means OK with no row marked or
// none found.
std::optional<QStringList> TF_PesquisaGlobal5Report::Open()
{
    std::optional<QStringList> lista;
    try {
        TParametrosPesquisa &p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->setVisible(multipla);
        // Without a given name, the text ATIVO anywhere in the statement, in either case, selects
        // a field of that name. This has to precede the panel's visibility and ligaColunas, which
        // depend on it.
        if (p.nomeCampoAtivo.isEmpty() && p.Sql.contains(QLatin1String("ATIVO"), Qt::CaseInsensitive))
            p.nomeCampoAtivo = QStringLiteral("ATIVO");
        pnlAtivo->setVisible(!p.nomeCampoAtivo.isEmpty());
        MontaSQLPesquisa();
        B_Localiza->setVisible(true);
        Panel1->setVisible(true);
        Pesquisar1->setEnabled(true);

        ComboBox1->clear();
        ComboBox1->addItems(Query.fieldNames());
        ligaColunas();
        const auto tiraEntrada = [this](const QString &nome) {
            for (int i = ComboBox1->count() - 1; i >= 0; --i) {
                if (!nome.isEmpty()
                    && ComboBox1->itemText(i).compare(nome, Qt::CaseInsensitive) == 0)
                    ComboBox1->removeItem(i);
            }
        };
        tiraEntrada(p.nomeCampoAtivo);
        // Counted after the active field is taken out but before SEL is: with marks, SEL and three
        // data fields make 4 and get best-fit widths, while three fields without marks share the
        // grid's width.
        if (ComboBox1->count() > 3) {
            cxGrid1->setColumnAutoWidth(false);
            cxGrid1->applyBestFit();
        } else {
            cxGrid1->setColumnAutoWidth(true);
        }
        if (multipla)
            tiraEntrada(CampoSelecao);
        ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
        ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);

        if (showModal() == korva::ModalResult::Ok) {
            // A mark still being edited is posted first, so the rows read below include it.
            if (Query.state() == korva::DataSetState::Edit)
                Query.post();
            QStringList valores;
            // With marks, ResultField is used as a 0-based index, so with SEL at 0 a value of 1 is
            // the first data field; without marks 1 is reduced to 0 and again means the first
            // field.
            const int resultado = p.ResultField.toInt();
            if (multipla) {
                korva::Field *sel = Query.fieldByName(CampoSelecao);
                korva::Field *campo = Query.field(resultado);
                // A single row is the answer even when it is not marked.
                if (Query.recordCount() == 1) {
                    valores << Query.valueAt(0, campo).toString();
                } else {
                    for (int row = 0; row < Query.recordCount(); ++row) {
                        if (Query.valueAt(row, sel).toString() == QLatin1String("1"))
                            valores << Query.valueAt(row, campo).toString();
                    }
                }
            } else if (!Query.isEmpty()) {
                valores << Query.field(resultado - 1)->asString();
            }
            lista = valores;
            LimpaParametrosPesquisa();
        } else {
            LimpaParametrosPesquisa();
        }
        Query.close();
    } catch (...) {
        // An error after lista was filled, such as one from closing the query, does not cost the
        // user the choice: the list is still returned. Earlier errors propagate.
        LimpaParametrosPesquisa();
        Query.close();
        if (!lista)
            throw;
    }
    return lista;
}

void TF_PesquisaGlobal5Report::FormShow(QObject *)
{
    if (korva::canFocus(Word_Search)) {
        setActiveControl(Word_Search);
        Word_Search->selectAll();
    }
    // mostrando_ keeps the two box changes from each starting a search. The one below runs with
    // both settled, and if it finds a single row it clicks OK straight away.
    mostrando_ = true;
    chkInativos->setChecked(false);
    chkAtivos->setChecked(true);
    mostrando_ = false;
    B_LocalizaClick(this);
}

void TF_PesquisaGlobal5Report::FormCloseQuery(QObject *, bool &canClose)
{
    canClose = true;
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject *)
{
    const bool filtraAtivo = !pnlAtivo->isHidden();
    if (filtraAtivo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        korva::dialogs().message(korva::MessageKind::Information,
                                 tr("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"),
                                 korva::MessageButtons::Ok);
        return;
    }
    MontaSQLPesquisa();
    {
        korva::WaitCursor ampulheta;
        PoeCondicaoPesquisa(Query, ComboBox1->currentText(), ComboBox2->currentText(), caixa(),
                            Word_Search->text());
        // Both boxes ticked need no condition. The line starts with AND, so it has to follow the
        // condition that PoeCondicaoPesquisa writes.
        if (filtraAtivo) {
            const QString &ativo = parametrosPesquisa.nomeCampoAtivo;
            QString linha;
            if (chkAtivos->isChecked() && !chkInativos->isChecked())
                linha = QStringLiteral(" AND ") + ativo + QStringLiteral(" = 1 ");
            else if (chkInativos->isChecked() && !chkAtivos->isChecked())
                linha = QStringLiteral(" AND ") + ativo + QStringLiteral(" = 0 ");
            Query.sql().add(linha);
        }
        Query.close();
        Query.open();
    }
    if (Query.recordCount() == 1)
        korva::click(B_OK);
    else if (Query.recordCount() > 1)
        Query.first();
}

void TF_PesquisaGlobal5Report::Word_SearchChange(QObject *)
{
    B_Localiza->setEnabled(!Word_Search->text().isEmpty());
}

void TF_PesquisaGlobal5Report::Localizar1Click(QObject *sender)
{
    B_LocalizaClick(sender);
}

void TF_PesquisaGlobal5Report::Pesquisar1Click(QObject *)
{
    korva::userClick(B_Localiza);
}

void TF_PesquisaGlobal5Report::chkAtivosClick(QObject *sender)
{
    if (!mostrando_)
        B_LocalizaClick(sender);
}

void TF_PesquisaGlobal5Report::chkInativosClick(QObject *sender)
{
    if (!mostrando_)
        B_LocalizaClick(sender);
}

// Walks every row with the controls disabled, so the grid does not follow the cursor, then returns
// to the row the user was on. enableControls is called on both ways out, since a missed call would
// leave the controls disabled.
void TF_PesquisaGlobal5Report::marca(Marca como)
{
    if (!Query.isActive() || Query.isEmpty())
        return;
    korva::Field *sel = Query.fieldByName(CampoSelecao);
    const korva::Bookmark atual = Query.bookmark();
    Query.disableControls();
    try {
        Query.first();
        while (!Query.eof()) {
            Query.edit();
            const bool marcado = sel->asString() == QLatin1String("1");
            // A value other than 1, an empty one included, counts as unmarked, so Inverte turns it
            // into 1.
            const bool novo = como == Marca::Todos || (como == Marca::Inverte && !marcado);
            sel->setAsString(novo ? QStringLiteral("1") : QStringLiteral("0"));
            Query.post();
            Query.next();
        }
        Query.gotoBookmark(atual);
    } catch (...) {
        Query.enableControls();
        throw;
    }
    Query.enableControls();
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject *)
{
    marca(Marca::Todos);
}

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject *)
{
    marca(Marca::Nenhum);
}

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject *)
{
    marca(Marca::Inverte);
}

void TF_PesquisaGlobal5Report::cxGrid1DblClick(QObject *)
{
    // The current row is marked before OK, as Open returns only marked rows when there are
    // several.
    if (parametrosPesquisa.utilizaMultiplasSelecao && Query.isActive() && !Query.isEmpty()) {
        Query.edit();
        Query.fieldByName(CampoSelecao)->setAsString(QStringLiteral("1"));
        Query.post();
    }
    korva::userClick(B_OK);
}

void TF_PesquisaGlobal5Report::pintaCelula(korva::DataSetModel::CellStyle &celula) const
{
    if (celula.selected) {
        celula.textColor = Qt::white;
        celula.background = QColor(10, 36, 106); // TColor 6956042
        return;
    }
    celula.textColor = Qt::black;
    if (pnlAtivo->isHidden() || parametrosPesquisa.nomeCampoAtivo.isEmpty())
        return;
    const korva::Field *ativo = Query.findField(parametrosPesquisa.nomeCampoAtivo);
    // A value other than 1, null included, paints the cell's text red.
    if (ativo && celula.row >= 0 && Query.valueAt(celula.row, ativo).toString() != QLatin1String("1"))
        celula.textColor = Qt::red;
}
